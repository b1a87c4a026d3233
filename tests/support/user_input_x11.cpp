// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// X11: the user's time and a taskbar's activation request. On the other Qt
// platforms of an X11 build (offscreen, Wayland), Qt alone.

#include "tests/support/desktop_test.h"
#include "tests/support/user_input.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtGui/private/qtx11extras_p.h>

namespace vornix::guitest {

namespace {

bool onX11() { return QGuiApplication::platformName() == "xcb"; }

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

void activateAsTheUser(QWidget &window)
{
    if (!onX11()) {
        window.activateWindow();
        return;
    }
    const int status = QProcess::execute("xdotool", {"windowactivate", QString::number(window.winId())});
    QVERIFY2(status == 0, "xdotool could not ask the window manager to activate the window");
}

} // namespace vornix::guitest
