// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// X11: the user's time, and a taskbar's activation, minimise and close
// requests. On the other Qt platforms of an X11 build (offscreen, Wayland), Qt
// alone, but for a nested compositor's close key.

#include "tests/support/desktop_test.h"
#include "tests/support/user_input.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtGui/private/qtx11extras_p.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace vornix::guitest {

namespace {

bool onX11() { return windowingSystem().kind == WindowingSystem::X11; }

} // namespace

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

void sendToTheWindowManager(xcb_connection_t *connection, xcb_client_message_event_t message)
{
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    xcb_send_event(connection, false, QX11Info::appRootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

void activateAsTheUser(QWidget &window)
{
    // With no window manager the program's own request sets the focus.
    if (!onX11() || windowManagerCheck(QX11Info::connection()) == XCB_WINDOW_NONE) {
        window.activateWindow();
        return;
    }
    // As a taskbar asks, with the time of the user's click: a request without
    // a time (xdotool's) is given the window manager's last known one, which
    // may be older than the focus it would move (xfwm4), and the X server
    // then ignores it.
    xcb_connection_t *connection = QX11Info::connection();
    xcb_client_message_event_t message{};
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // from a pager or taskbar, that is from the user
    message.data.data32[1] = QX11Info::getTimestamp();
    sendToTheWindowManager(connection, message);
}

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
        // Sent on the program's own connection, which stays open: a request
        // from a client that closes its connection at once was now and then
        // never delivered on a loaded machine.
        xcb_connection_t *connection = QX11Info::connection();
        xcb_client_message_event_t message{};
        message.window = static_cast<xcb_window_t>(window.winId());
        if (windowManagerCheck(connection) != XCB_WINDOW_NONE) {
            message.type = atom(connection, "_NET_CLOSE_WINDOW");
            message.data.data32[0] = XCB_CURRENT_TIME;
            message.data.data32[1] = 2; // from a pager or taskbar, that is from the user
            sendToTheWindowManager(connection, message);
            return true;
        }
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.type = atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, false, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
        return true;
    }
    if (windowingSystem().kind == WindowingSystem::Wayland) {
        // A nested compositor takes real keys from its X server; on-display names its close key.
        const QString closeKey = qEnvironmentVariable("VORNIX_CLOSE_KEY");
        if (closeKey.isEmpty())
            return false;
        // The key goes to the active window, which the compositor activates in its own time.
        if (!QTest::qWaitFor([&window] { return window.isActiveWindow(); }, desktopAnswerMs))
            QTest::qFail("the compositor did not activate the window", __FILE__, __LINE__);
        else if (QProcess::execute("xdotool", {"key", closeKey}) != 0)
            QTest::qFail(qPrintable("xdotool could not press " + closeKey), __FILE__, __LINE__);
        return true;
    }
    requestClose(window);
    return true;
}

bool inViewOnTheDesktop(QWidget &window)
{
    if (!onX11())
        return window.isVisible() && !window.isMinimized();
    if (!window.isVisible())
        return false;
    // Qt's record of the state lags some window managers', and mutter keeps
    // minimised windows mapped: the window manager's ICCCM state says.
    xcb_connection_t *connection = QX11Info::connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr), &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    const xcb_atom_t wmState = atom(connection, "WM_STATE");
    const PropertyReply state = property(connection, id, "WM_STATE", wmState);
    constexpr quint32 iconic = 3;
    // No state at all: no window manager, and a mapped window is in view.
    return !state || xcb_get_property_value_length(state.get()) < 4 ||
           *static_cast<const quint32 *>(xcb_get_property_value(state.get())) != iconic;
}

bool maximisedOnTheDesktop(QWidget &window)
{
    if (!onX11())
        return window.isMaximized();
    xcb_connection_t *connection = QX11Info::connection();
    const PropertyReply state =
        property(connection, static_cast<xcb_window_t>(window.winId()), "_NET_WM_STATE", XCB_ATOM_ATOM);
    if (!state || state->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get()));
    const std::span held(atoms, std::size_t(xcb_get_property_value_length(state.get()) / 4));
    const auto has = [&](const char *name) { return std::ranges::find(held, atom(connection, name)) != held.end(); };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool activeOnTheDesktop(QWidget &window)
{
    if (!onX11())
        return QApplication::activeWindow() == &window;
    xcb_connection_t *connection = QX11Info::connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return focus && focus->focus == static_cast<xcb_window_t>(window.winId());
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

} // namespace vornix::guitest
