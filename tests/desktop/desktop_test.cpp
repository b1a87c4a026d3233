// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_test.h"

#include "windows/window_frame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

namespace vornix::desktoptest {

namespace {

// Matches object names, not visible texts, among the given actions only; entries of a submenu are
// not searched.
QAction *find(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *a : actions) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

bool onX11() { return QGuiApplication::platformName() == "xcb"; }

} // namespace

// The point is in the control's coordinates and is mapped to its window's, because the event goes
// to the native window, which must already exist or windowHandle() is null. For an open menu,
// window() is the menu itself, so clickItem() can use this too.
void click(QWidget &control, QPoint at)
{
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

QMenuBar *menuBarOf(QWidget &window)
{
    return window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

QMenu *openMenu(QWidget &window, const QString &menu)
{
    QMenuBar *bar = menuBarOf(window);
    QMenu *found = nullptr;
    for (QAction *a : bar ? bar->actions() : QList<QAction *>()) {
        if (a->menu() && a->menu()->objectName() == menu)
            found = a->menu();
    }
    if (!found) {
        // QFAIL would return without a value, which this return type forbids, so the failure is
        // recorded and the return written out.
        QTest::qFail(qPrintable(window.objectName() + " has no menu " + menu), __FILE__, __LINE__);
        return nullptr;
    }
    click(*bar, bar->actionGeometry(found->menuAction()).center());
    // Waiting runs the event loop. After a timeout the menu is still returned, so a caller must
    // ask currentTestFailed() as well as test for null.
    if (!QTest::qWaitFor([found] { return found->isVisible(); }))
        QTest::qFail(qPrintable("menu " + menu + " did not open"), __FILE__, __LINE__);
    return found;
}

void clickItem(QMenu &menu, const QString &item)
{
    QAction *action = find(menu.actions(), item);
    QVERIFY2(action && action->isVisible(), qPrintable(menu.objectName() + " has no item " + item));
    click(menu, menu.actionGeometry(action).center());
}

void choose(QWidget &window, const QString &menu, const QString &item)
{
    // The item may end the window and its menus with it.
    QPointer<QMenu> open = openMenu(window, menu);
    if (!open || QTest::currentTestFailed())
        return;
    QAction *action = find(open->actions(), item);
    QVERIFY2(action, qPrintable(window.objectName() + ": no item " + item));
    QVERIFY2(action->isEnabled(), qPrintable(window.objectName() + ": " + item + " is greyed"));
    clickItem(*open, item);
    // An item that ends the window destroys the menu and clears the pointer, which counts as
    // closed. The message names only the item because the window may be gone too.
    QVERIFY2(!open || !open->isVisible(), qPrintable(item + " left its menu open"));
}

// A form of value 3 lands at (100, 300) and one of value 4 at (120, 300), so a window's place
// tells which form it is.
QPoint standInPosition(WindowId form) { return {40 + 20 * static_cast<int>(form), 300}; }

void RecordingLauncher::openMail(std::string_view address) { launched.push_back("mail " + std::string(address)); }
void RecordingLauncher::openWeb(std::string_view address) { launched.push_back("web " + std::string(address)); }

void openThroughProgram(Program &program, WindowId form)
{
    // The search below reads the band window's menu, so another catalogue window first goes back
    // through its Tavro item.
    if (const auto current = program.windows().currentCatalogue(); current && *current != WindowId::Band)
        program.choose(*current, MenuItem::Tavro);
#if !VORNIX_EDITION_2002
    if (form == WindowId::Info)
        return program.infoRequested();
    if (form == WindowId::Picture) {
        program.choose(WindowId::Band, MenuItem::About);
        return program.aboutPictureClicked();
    }
#endif
    if (form == WindowId::Band)
        return;
    for (int i = 0; i < menuItemCount; ++i) {
        const auto item = static_cast<MenuItem>(i);
        const MenuCell cell = menuCell(WindowId::Band, item);
        const bool shows = cell.command.kind == Command::Kind::Show || cell.command.kind == Command::Kind::Switch;
        // An item that is absent, greyed or bound to another kind of command is passed over; the
        // first that fits is chosen.
        if (cell.present && cell.enabled && shows && cell.command.show == form)
            return program.choose(WindowId::Band, item);
    }
    QFAIL(qPrintable(QString("no command of the band window opens ") + designName(form).data()));
}

void activateAsTheUser(QWidget &window)
{
    if (!onX11()) {
        window.activateWindow();
        return;
    }
    // A missing xdotool gives a negative status, so that fails the test too.
    const int status = QProcess::execute("xdotool", {"windowactivate", QString::number(window.winId())});
    QVERIFY2(status == 0, "xdotool could not ask the window manager to activate the window");
}

// The lambda holds this, so the StandIns must stay in place and outlive the Desktop that calls it.
// Each call is recorded in built, which gives tests the order and number of builds.
Desktop::SecondaryFactory StandIns::factory()
{
    return [this](WindowId form) {
        built.push_back(form);
        // A plain window, placed and hinted on the desktop as the program's own are.
        auto window = std::make_unique<SecondaryWindow>(Qt::Window, standInPosition(form), true, true);
        window->setObjectName(QString::fromLatin1(designName(form)));
        auto *ok = new QPushButton(QStringLiteral("OK"), window.get());
        ok->setObjectName(QStringLiteral("Command1"));
        QObject::connect(ok, &QPushButton::clicked, window.get(), &SecondaryWindow::okClicked);
        return window;
    };
}

// Deletions asked for with deleteLater() normally wait for the event loop; sending just these
// events completes them at once and leaves other posted events queued.
void deletePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QWidget *windowOf(WindowId form)
{
    // A closed window awaiting deletion would otherwise still be found, or count as a second one
    // beside its fresh successor.
    deletePending();
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1StringView(designName(form)))
            found << w;
    }
    if (found.size() > 1)
        QTest::qFail(qPrintable(found.first()->objectName() + " is on the screen twice"), __FILE__, __LINE__);
    return found.value(0);
}

void expectWindowsMatch(const WindowSet &set)
{
    for (WindowId form : allWindows) {
        QWidget *w = windowOf(form);
        const char *name = designName(form).data();
        // Hidden windows are among the top-level widgets too, so one that is loaded but hidden
        // must be found here and then be invisible.
        QVERIFY2(bool(w) == set.loaded(form), name);
        if (w)
            QVERIFY2(w->isVisible() == (set.state(form) == WindowState::Shown), name);
    }
}

} // namespace vornix::desktoptest
