// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/desktop_test.h"

#include "windows/secondary_layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QtGui/private/qtx11extras_p.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vornix::guitest {

namespace {

QAction *find(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *a : actions) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

bool onX11() { return QGuiApplication::platformName() == "xcb"; }

// A real click or key press tells Qt the X server's time of the user's input,
// and a window manager grants the activation that input asks for only when
// the request is no older than its own last focus change. A synthesized
// event carries no time; without this, the request bears whatever X event
// came last and may be refused as stealing the focus.
void stampAsUserInput()
{
    if (!onX11())
        return;
    const quint32 now = QX11Info::getTimestamp();
    QX11Info::setAppTime(now);
    QX11Info::setAppUserTime(now);
}

} // namespace

void click(QWidget &control, QPoint at)
{
    stampAsUserInput();
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

void type(QWidget &control, const QString &keys)
{
    stampAsUserInput();
    QTest::keyClicks(&control, keys);
}

QMenuBar *menuBarOf(QWidget &window) { return window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly); }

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
    if (!onWayland() && window.isVisible() && QApplication::activeWindow() != &window) {
        activateAsTheUser(window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("%s did not become active", qPrintable(window.objectName()));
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
    QVERIFY2(!open || !open->isVisible(), qPrintable(item + " left its menu open"));
}

QPoint standInPosition(WindowId form) { return {40 + 20 * static_cast<int>(form), 300}; }

bool requestClose(QWidget &window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&window, &event); // sendEvent() would make it the program's own
    return event.isAccepted();
}

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

PropertyReply property(xcb_connection_t *connection, xcb_window_t window, const char *name, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, window, atom(connection, name), type, 0, 64);
    return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
}

// A window manager announces itself through a check window on the root; none when there is none.
xcb_window_t windowManagerCheck(xcb_connection_t *connection)
{
    const PropertyReply check =
        property(connection, QX11Info::appRootWindow(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (!check || xcb_get_property_value_length(check.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(check.get()));
}

} // namespace

QString windowManagerName()
{
    if (!onX11())
        return {};
    xcb_connection_t *connection = QX11Info::connection();
    const xcb_window_t check = windowManagerCheck(connection);
    if (check == XCB_WINDOW_NONE)
        return {};
    const PropertyReply name = property(connection, check, "_NET_WM_NAME", atom(connection, "UTF8_STRING"));
    if (!name)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

bool closeAsTheDesktop(QWidget &window)
{
    if (onX11()) {
        // A taskbar asks the window manager, which asks the window; with no
        // window manager, the request goes to the window as a window manager's would.
        xcb_connection_t *connection = QX11Info::connection();
        const bool managed = windowManagerCheck(connection) != XCB_WINDOW_NONE;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window.winId());
        if (managed) {
            message.type = atom(connection, "_NET_CLOSE_WINDOW");
            message.data.data32[0] = XCB_CURRENT_TIME;
            message.data.data32[1] = 2; // from a pager or taskbar, that is from the user
        } else {
            message.type = atom(connection, "WM_PROTOCOLS");
            message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
            message.data.data32[1] = XCB_CURRENT_TIME;
        }
        xcb_send_event(connection, false, managed ? QX11Info::appRootWindow() : message.window,
                       managed ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                               : XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
        return true;
    }
    if (onWayland()) {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            return false;
        // The key goes to the active window, which the compositor activates in its own time.
        if (!QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 5000))
            QTest::qFail("the compositor did not activate the window", __FILE__, __LINE__);
        else if (QProcess::execute("xdotool", {"key", "alt+F4"}) != 0)
            QTest::qFail("xdotool could not press Alt+F4", __FILE__, __LINE__);
        return true;
    }
    requestClose(window);
    return true;
}

std::unique_ptr<SecondaryWindow> secondaryWindow(WindowId form, Program &program, Launcher &launcher)
{
    std::unique_ptr<SecondaryWindow> window = createSecondaryWindow(form, launcher);
    connectSecondary(*window, program, form);
    return window;
}

void openThroughProgram(Program &program, WindowId form)
{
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
    const int status = QProcess::execute("xdotool", {"windowactivate", QString::number(window.winId())});
    QVERIFY2(status == 0, "xdotool could not ask the window manager to activate the window");
}

void minimiseAsTheUser(QWidget &window)
{
    if (!onX11()) {
        window.showMinimized();
        return;
    }
    const int status = QProcess::execute("xdotool", {"windowminimize", QString::number(window.winId())});
    QVERIFY2(status == 0, "xdotool could not ask the window manager to minimise the window");
}

namespace {

// A plain window, placed and hinted on the desktop as the program's own are.
std::unique_ptr<SecondaryWindow> standIn(WindowId form)
{
    auto window = std::make_unique<SecondaryWindow>(Qt::Window, standInPosition(form), true, true);
    window->setObjectName(QString::fromLatin1(designName(form)));
    auto *ok = new QPushButton(QStringLiteral("OK"), window.get());
    ok->setObjectName(QStringLiteral("Command1"));
    QObject::connect(ok, &QPushButton::clicked, window.get(), &SecondaryWindow::okClicked);
    return window;
}

} // namespace

Desk::Desk()
{
    host.carryOut = [this](HostStep step, WindowId form) {
        if (step == HostStep::Load && std::ranges::find(secondaryWindows, form) != secondaryWindows.end())
            windows[form] = secondaryWindow(form, program, launcher);
        QWidget *w = window(form);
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
        case HostStep::Unload: windows.erase(form); break;
        }
    };
    program.start();
    host.log.clear();
}

QWidget *Desk::window(WindowId form) const
{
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
    if (w && !QTest::qWaitForWindowActive(w))
        qWarning("%s did not become active", designName(form).data());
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
    if (QWidget *band = windowOf(WindowId::Band); band && !onWayland() && !QTest::qWaitForWindowActive(band))
        qWarning("the band window did not become active");
}

void deletePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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
        QVERIFY2(bool(w) == set.loaded(form), name);
        if (w)
            QVERIFY2(w->isVisible() == (set.state(form) == WindowState::Shown), name);
    }
}

} // namespace vornix::guitest
