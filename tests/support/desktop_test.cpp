// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/desktop_test.h"

#include "tests/support/user_input.h"

#include "windows/secondary_layout.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSpontaneKeyEvent>

#include <algorithm>
#include <memory>

namespace vornix::guitest {

namespace {

// Compares object names, not the visible text of the items. Yields nullptr when none matches, so
// callers check the result before using it.
QAction *find(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *a : actions) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

// The program's windows on the screen, menus left out.
QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMenu *>(w))
            shown << w;
    }
    return shown;
}

// A window that did not become active, failing the test, with the windows
// that have the keyboard: the desktop's and Qt's, which now and then differ
// (openMenu).
void failNotActive(const QString &window, const char *file, int line)
{
    const QWidget *qts = QApplication::activeWindow();
    QTest::qFail(
        qPrintable(QString("%1 did not become active (active: %2; Qt's: %3)")
                       .arg(window, activeWindowOnTheDesktop(), qts ? qts->objectName() : QStringLiteral("none"))),
        file, line);
}

} // namespace

void click(QWidget &control, QPoint at)
{
    stampAsUserInput();
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
    letWaitingHidesThrough();
}

// Unlike click(), this sends the keys straight to the control instead of through its window.
void type(QWidget &control, const QString &keys)
{
    stampAsUserInput();
    QTest::keyClicks(&control, keys);
}

// Looks among direct children only, so a menu bar inside a nested widget is not taken for the
// window's own.
QMenuBar *menuBarOf(QWidget &window) { return window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly); }

QString activeWindowOnTheDesktop()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && activeOnTheDesktop(*w))
            return w->objectName();
    }
    return QStringLiteral("none");
}

bool activateAsTheUserUntil(QWidget &window, const std::function<bool()> &active, int ms)
{
    constexpr int userPatienceMs = 2000;
    const QDeadlineTimer deadline(ms);
    for (bool again = false;; again = true) {
        if (again)
            qWarning("%s was not activated; asking again", qPrintable(window.objectName()));
        activateAsTheUser(window);
        if (QTest::qWaitFor(active, int(std::min<qint64>(userPatienceMs, deadline.remainingTime()))))
            return true;
        if (deadline.hasExpired())
            return false;
    }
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
        QTest::qFail(qPrintable(window.objectName() + " has no menu " + menu), __FILE__, __LINE__);
        return nullptr;
    }
    // The window manager activates a window that the user clicks into. (The
    // suites also use the menus of a hidden window, as the program's commands.)
    // A window the desktop has just mapped or restored may still take the
    // focus it is given on mapping after that (xfwm4, on a loaded machine).
    // The desktop's focus is what counts: on two busy cores Qt now and then
    // keeps another window of the program for the active one after the X
    // server has moved the focus (xfwm4, mutter; Qt 6.8).
    if (windowingSystem().programActivates && window.isVisible() && !activeOnTheDesktop(window) &&
        !activateAsTheUserUntil(window, [&window] { return activeOnTheDesktop(window); }, desktopAnswerMs)) {
        failNotActive(window.objectName(), __FILE__, __LINE__);
        return nullptr;
    }
    // Under KWin a click into a menu bar now and then opens nothing (about one
    // run of the menu-bar suite in a hundred, on a loaded machine); the user
    // clicks again, and so does the suite, saying so.
    const auto opens = [&] {
        click(*bar, bar->actionGeometry(found->menuAction()).center());
        return QTest::qWaitFor([found] { return found->isVisible(); }, 2000);
    };
    if (!opens()) {
        qWarning("menu %s did not open at the first click", qPrintable(menu));
        if (!opens())
            QTest::qFail(qPrintable("menu " + menu + " did not open"), __FILE__, __LINE__);
    }
    return found;
}

void clickItem(QMenu &menu, const QString &item)
{
    QAction *action = find(menu.actions(), item);
    // A hidden item has no useful geometry to click at. Whether the item is enabled is left to
    // choose(). A failure returns from this function only, so the caller has to check for it.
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
    const QWidgetList before = visibleWindows();
    clickItem(*open, item);
    QVERIFY2(!open || !open->isVisible(), qPrintable(item + " left its menu open"));
    // The user goes on once what the item showed is on the screen: Qt asks for
    // a window's activation only then, and a request made by the user before
    // it would be overtaken.
    for (QWidget *w : visibleWindows()) {
        if (!before.contains(w))
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(w->objectName() + " did not come on the screen"));
    }
}

// Each identifier gets a place 20 pixels right of the one before: value 3 gives x = 40 + 60 = 100,
// with y always 300.
QPoint standInPosition(WindowId form) { return {40 + 20 * static_cast<int>(form), 300}; }

bool requestClose(QWidget &window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&window, &event); // sendEvent() would make it the program's own
    letWaitingHidesThrough();
    return event.isAccepted();
}

std::unique_ptr<SecondaryWindow> secondaryWindow(WindowId form, Program &program, Launcher &launcher)
{
    std::unique_ptr<SecondaryWindow> window = createSecondaryWindow(form, launcher);
    connectSecondary(*window, program, form);
    return window;
}

void openThroughProgram(Program &program, WindowId form)
{
    // The menu search below gives its commands to the band window, so another current catalogue
    // window is left first.
    if (const auto current = program.windows().currentCatalogue(); current && *current != WindowId::Band)
        program.choose(*current, MenuItem::Tavro);
    if (form == WindowId::Info)
        return program.infoRequested();
    if (form == WindowId::Picture) {
        program.choose(WindowId::Band, MenuItem::About);
        return program.aboutPictureClicked();
    }
    if (form == WindowId::Band)
        return;
    // Searches the menu design for the first item that is present, enabled and shows or switches
    // to this window. A greyed item is passed over, so a later one with the same target can still
    // be used.
    for (const MenuDesign &menu : menuBar()) {
        for (const MenuItemDesign &item : menu.items) {
            const MenuCell cell = menuCell(WindowId::Band, item.item);
            const bool shows = cell.command.kind == Command::Kind::Show || cell.command.kind == Command::Kind::Switch;
            if (cell.present && cell.enabled && shows && cell.command.show == form)
                return program.choose(WindowId::Band, item.item);
        }
    }
    QFAIL(qPrintable(QString("no command of the band window opens ") + designName(form).data()));
}

namespace {

// A plain window, placed and hinted on the desktop as the program's own are.
std::unique_ptr<SecondaryWindow> standIn(WindowId form)
{
    auto window = std::make_unique<SecondaryWindow>(Qt::Window, standInPosition(form), true, true);
    window->setObjectName(QString::fromLatin1(designName(form)));
    // The window is the button's parent and deletes it.
    auto *ok = new QPushButton(QStringLiteral("OK"), window.get());
    ok->setObjectName(QStringLiteral("Command1"));
    QObject::connect(ok, &QPushButton::clicked, window.get(), &SecondaryWindow::okClicked);
    return window;
}

} // namespace

Desk::Desk()
{
    // Set before start(), so that the steps of the start-up are carried out too. Only secondary
    // windows are ever built here.
    host.carryOut = [this](HostStep step, WindowId form) {
        if (step == HostStep::Load && std::ranges::find(secondaryWindows, form) != secondaryWindows.end())
            windows[form] = secondaryWindow(form, program, launcher);
        QWidget *w = window(form);
        // Catalogue windows have no widget in the map, so their steps end here.
        if (!w)
            return;
        switch (step) {
        case HostStep::Load: break;
        case HostStep::Show:
        case HostStep::ShowAgain:
            w->show();
            w->activateWindow();
            break;
        case HostStep::Front:
            w->raise();
            w->activateWindow();
            break;
        case HostStep::Hide: w->hide(); break;
        // Erasing destroys the window at once and leaves `w` dangling, so nothing after the switch
        // may use it.
        case HostStep::Unload: windows.erase(form); break;
        }
    };
    program.start();
    host.log.clear();
}

QWidget *Desk::window(WindowId form) const
{
    // find() rather than operator[], so that asking for a window never adds an empty entry. Desk
    // keeps ownership; the pointer lasts until the window's unload.
    const auto it = windows.find(form);
    return it == windows.end() ? nullptr : it->second.get();
}

QStringList Desk::log() const
{
    QStringList steps;
    for (const std::string &s : host.log)
        steps << QString::fromStdString(s);
    return steps;
}

QWidget *Desk::open(WindowId form)
{
    openThroughProgram(program, form);
    QWidget *w = window(form);
    // The desktop activates a window that comes on the screen; now and then
    // xfwm4 leaves one without the focus (one scaling suite in a CI run; the
    // cause is not known). The user, about to use it, clicks it, and so does
    // this, saying so, where the program can ask for activation.
    if (w && windowingSystem().activatesNewWindows && !waitUntilActive(*w)) {
        qWarning("%s was not activated on coming on the screen", qPrintable(w->objectName()));
        const auto active = [w] { return QApplication::activeWindow() == w; };
        if (!windowingSystem().programActivates || !activateAsTheUserUntil(*w, active, desktopAnswerMs))
            failNotActive(w->objectName(), __FILE__, __LINE__);
    }
    host.log.clear();
    return w;
}

ProgramRun::ProgramRun(Secondary secondary)
    : desktop([this, secondary](WindowId form) {
          built.push_back(form);
          return secondary == StandIns ? standIn(form) : createSecondaryWindow(form, launcher);
      })
{
    desktop.program().start();
    // The user goes on once the band window is up and active: a window manager
    // still activating it would take the activation back from what opens next.
    if (QWidget *band = windowOf(WindowId::Band); band && windowingSystem().programActivates && !waitUntilActive(*band))
        failNotActive(QStringLiteral("the band window"), __FILE__, __LINE__);
}

void deletePending()
{
    letWaitingHidesThrough();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The catalogue test comes first, so secondaryDesign() is asked about secondary windows only.
bool minimisable(WindowId form) { return !isCatalogueWindow(form) && secondaryDesign(form).titleBar == TitleBar::Full; }

QList<QWidget *> windowsNamed(WindowId form)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1StringView(designName(form)))
            found << w;
    }
    return found;
}

QWidget *windowOf(WindowId form)
{
    // Without this, a window already given up with deleteLater() would still be found and could
    // count as a second one. Hidden windows count too.
    deletePending();
    const QList<QWidget *> found = windowsNamed(form);
    if (found.size() > 1)
        QTest::qFail(qPrintable(found.first()->objectName() + " is on the screen twice"), __FILE__, __LINE__);
    return found.value(0);
}

void expectWindowsMatch(const WindowSet &set)
{
    for (WindowId form : allWindows) {
        QWidget *w = windowOf(form);
        const char *name = designName(form).data();
        // A loaded but hidden window must exist and be invisible; one that is not loaded must not
        // exist at all. The first mismatch ends the comparison, with the window's identifier as
        // the message.
        QVERIFY2(bool(w) == set.loaded(form), name);
        if (w)
            QVERIFY2(w->isVisible() == (set.state(form) == WindowState::Shown), name);
    }
}

} // namespace vornix::guitest
