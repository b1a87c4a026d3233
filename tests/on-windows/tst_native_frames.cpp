// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every window of the program as Windows itself holds it: the title-bar
// buttons and border it draws, whether the taskbar lists it, and where its
// outer frame lies. Read from the native window, so that a Qt flag that does
// not reach Windows, or reaches it as another style, fails here.

#include "tests/support/desktop_test.h"

#include <QWindow>

#include <dwmapi.h>
#include <qt_windows.h>

using namespace vornix;
using namespace vornix::guitest;

namespace {

struct NativeDesign {
    WindowId form;
    bool systemMenu; // and the close box
    bool minMax;     // the minimise and maximise buttons
    bool sizable;
    bool inTaskbar;
};

using W = WindowId;
// clang-format off
constexpr NativeDesign designs[] = {
    //  window             system  min    sizable  in
    //                     menu    max             taskbar
    {W::Band,              true,   false, false,   false},
    {W::About,             false,  false, false,   true},
    {W::Statistics,        false,  false, false,   false},
    {W::Info,              false,  false, false,   false},
    {W::Solo,              true,   false, false,   false},
    {W::Precursor,         true,   false, false,   false},
    {W::Collaborations,    true,   false, false,   false},
    {W::Lyrics,            false,  false, true,    true},
    {W::LaterGroup,        true,   false, false,   false},
    {W::Picture,           false,  false, true,    true},
    {W::Notice,            true,   true,  true,    true},
    {W::Help,              true,   true,  true,    true},
};
// clang-format on

} // namespace

class TestNativeFrames : public QObject {
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
};

void TestNativeFrames::frame_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(designs)); ++row) {
        if (inEdition(designs[row].form))
            QTest::newRow(designName(designs[row].form).data()) << row;
    }
}

void TestNativeFrames::frame()
{
    QFETCH(int, row);
    const NativeDesign &design = designs[row];
    ProgramRun run;
    openThroughProgram(run.program(), design.form);
    QWidget *window = windowOf(design.form);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto hwnd = reinterpret_cast<HWND>(window->winId());

    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    QVERIFY(style & WS_CAPTION);
    QCOMPARE(bool(style & WS_SYSMENU), design.systemMenu);
    QCOMPARE(bool(style & WS_MINIMIZEBOX), design.minMax);
    QCOMPARE(bool(style & WS_MAXIMIZEBOX), design.minMax);
    QCOMPARE(bool(style & WS_THICKFRAME), design.sizable);

    // Out of the taskbar through an owner, with the title bar of a plain
    // window: a tool window's would be smaller and would lose its icon.
    QVERIFY(!(exStyle & WS_EX_TOOLWINDOW));
    QVERIFY(!(exStyle & WS_EX_APPWINDOW));
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    QCOMPARE(owner == nullptr, design.inTaskbar);
    if (owner)
        QVERIFY(!IsWindowVisible(owner));

    // The place Qt reports is that of the outer frame as the user sees it:
    // the desktop compositor's frame bounds, without the invisible borders
    // that Windows 10 and later add around them. Wine draws no such borders,
    // yet Qt leaves them out there too: the place is checked where the frame
    // bounds lie within the window. Wine 8 has no compositor; Wine 10's gives
    // the whole window as the frame bounds.
    BOOL composed = FALSE;
    RECT frame;
    RECT whole;
    if (SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed &&
        SUCCEEDED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)) &&
        GetWindowRect(hwnd, &whole) && !EqualRect(&frame, &whole)) {
        const qreal scale = window->devicePixelRatioF();
        QCOMPARE(QPoint(frame.left, frame.top), window->pos() * scale);
    } else {
        qInfo("no invisible borders around the frame: its place is not checked");
    }
    QTRY_COMPARE(GetForegroundWindow(), hwnd);

    run.program().quitSequence();
    if (design.form == WindowId::Help)
        run.program().okButton(WindowId::Help);
    QCOMPARE(run.ended.count(), 1);
}

VORNIX_GUI_TEST_MAIN(TestNativeFrames)
#include "tst_native_frames.moc"
