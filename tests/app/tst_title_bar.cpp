// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The title-bar buttons a desktop may offer on any window, pressed as the
// window manager or Qt's own Wayland title bar presses them: maximise and
// minimise requests on every window of the program, then Quit. The program
// must outlive each, keep each window at its designed size where the design
// has no such button, and bring a minimised window back when it shows it
// again. Run offscreen, under the X11 window managers and under weston.

#include "tests/support/desktop_test.h"

#include "catalogue/tables.h"

#include <QPointer>
#include <QWindow>

using namespace vornix;
using namespace vornix::guitest;

namespace {

// The desktop has answered the request, and the program the desktop, as far
// as the window shows it: a window whose title bar has the buttons takes the
// state as the desktop has it (put back, it is at its designed size again);
// one without is back at its designed size, neither maximised nor minimised.
// A desktop that refuses the request silently gives the second at once.
bool answered(WindowId form, QWidget &window, Qt::WindowState request, QSize designed)
{
    QWindow &handle = *window.windowHandle();
    const auto shows = [&] {
        if (!minimisable(form))
            return !(handle.windowStates() & (Qt::WindowMaximized | Qt::WindowMinimized)) && window.size() == designed;
        switch (request) {
        // Where no minimising is reported, nothing shows it.
        case Qt::WindowMinimized: return !windowingSystem().reportsMinimised || !inViewOnTheDesktop(window);
        case Qt::WindowMaximized: return maximisedOnTheDesktop(window);
        default: return !maximisedOnTheDesktop(window) && window.size() == designed;
        }
    };
    return QTest::qWaitFor(shows);
}

} // namespace

class TestTitleBar : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void closeRequests_data();
    void closeRequests();
};

void TestTitleBar::requests_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<Qt::WindowState>("request");
    for (WindowId form : editionWindows) {
        for (auto [request, name] : {std::pair{Qt::WindowMaximized, " maximised"}, {Qt::WindowMinimized, " minimised"}})
            QTest::newRow((std::string(designName(form)) + name).c_str()) << form << request;
    }
}

void TestTitleBar::requests()
{
    QFETCH(WindowId, form);
    QFETCH(Qt::WindowState, request);
    ProgramRun run;
    openThroughProgram(run.program(), form);
    QWidget *window = windowOf(form);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize designed = window->size();

    window->windowHandle()->setWindowStates(request);
    QVERIFY2(answered(form, *window, request, designed), "the request was not carried out, or not undone");
    QCOMPARE(run.ended.count(), 0);
    QVERIFY(window->isVisible());

    // A maximised window is put back; a minimised one stays so, until the
    // program shows it again, when it is back on the screen.
    if (request != Qt::WindowMinimized) {
        window->windowHandle()->setWindowStates(Qt::WindowNoState);
        QVERIFY2(answered(form, *window, Qt::WindowNoState, designed),
                 "the second request was not carried out, or not undone");
    }
    openThroughProgram(run.program(), form);
    QTRY_VERIFY(!(window->windowHandle()->windowStates() & Qt::WindowMinimized));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(run.ended.count(), 0);

    run.program().quitSequence();
    if (form == WindowId::Help)
        run.program().okButton(WindowId::Help);
    QCOMPARE(run.ended.count(), 1);
}

void TestTitleBar::closeRequests_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : editionWindows)
        QTest::newRow(designName(form).data()) << form;
}

// Asked by the desktop from outside, a window closes as its OK does: it goes,
// the picture window's brings About back, and the program runs on. A
// catalogue window's runs the quit sequence.
void TestTitleBar::closeRequests()
{
    QFETCH(WindowId, form);
    ProgramRun run;
    openThroughProgram(run.program(), form);
    QPointer<QWidget> window = windowOf(form);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!editionRow(form)->closeBox && windowManagerName() == "KWin")
        QSKIP("KWin offers no way to close a window whose title bar has no close box");
    if (!closeAsTheDesktop(*window))
        QSKIP("Nothing outside the program can ask headless weston to close a window");
    if (QTest::currentTestFailed())
        return;

    if (isCatalogueWindow(form)) {
        QTRY_COMPARE(run.ended.count(), 1);
        return;
    }
    QTRY_VERIFY(!run.set().loaded(form));
    QVERIFY(!windowOf(form)); // hidden and deleted, as it goes
    QCOMPARE(run.ended.count(), 0);
    if (form == WindowId::Picture)
        QVERIFY(windowOf(WindowId::About) && windowOf(WindowId::About)->isVisible());
    expectWindowsMatch(run.set());
    run.program().quitSequence();
    QCOMPARE(run.ended.count(), 1);
}

VORNIX_GUI_TEST_MAIN(TestTitleBar)
#include "tst_title_bar.moc"
