// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VORNIX developers

#include "windows/window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vornix {

namespace {

constexpr Qt::WindowStates resized = Qt::WindowMaximized | Qt::WindowFullScreen;

// A Wayland compositor gives no minimised window back to its client; only a
// new surface, made by hiding and showing the window, comes on the screen.
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")); }

// The title bar offers no minimise or maximise button, yet a window manager or
// Qt's own Wayland title bar may: a maximised window is put back at once, in
// the same round of requests, so that it never draws at a size the compositor
// did not configure; a minimised one comes back as soon as the request is through.
void keepDesignedState(QWidget &window, Qt::WindowState state)
{
    QWindow *handle = window.windowHandle();
    if (state & resized)
        handle->setWindowStates(handle->windowStates() & ~resized);
    if (state & Qt::WindowMinimized)
        QMetaObject::invokeMethod(&window, [&window] { bringBack(window); }, Qt::QueuedConnection);
}

} // namespace

void WindowFrame::showing(QWidget &window)
{
    if (!inTaskbar_)
        keepOutOfTaskbar(window);
    // Only now has the window its final size. The native window takes it
    // before the frame's place: a place given before a resize would be taken
    // for the client area's, a title bar away from the frame's. A window shown
    // again goes back where the user left it.
    QWindow *handle = window.windowHandle();
    handle->resize(window.size());
    handle->setFramePosition(placed_ ? leftAt_ : designedPosition_);
    if (placed_)
        return;
    placed_ = true;
    if (!minimisable_) {
        QObject::connect(handle, &QWindow::windowStateChanged, &window,
                         [&window](Qt::WindowState state) { keepDesignedState(window, state); });
    }
}

void WindowFrame::hiding(const QWidget &window) { leftAt_ = window.pos(); }

void bringBack(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle || !(handle->windowStates() & Qt::WindowMinimized))
        return;
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    if (onWayland() && window.isVisible()) {
        window.hide();
        window.show();
    }
}

} // namespace vornix
