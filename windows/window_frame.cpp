// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/window_frame.h"

#include "platform/platform.h"
#include "platform/workarounds.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace vornix {

namespace {

constexpr Qt::WindowStates resized = Qt::WindowMaximized | Qt::WindowFullScreen;
// Minimised where the windowing system does not say so.
constexpr const char *minimisedUnreported = "vornixMinimisedUnreported";

// Where a maximised window must draw at the size it is given, a fixed-size
// window is let grow until it is back at its own size, then fixed again.
void letGrowUntilRestored(QWindow &handle)
{
    const QSize fixed = handle.maximumSize();
    handle.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    auto restored = std::make_shared<QMetaObject::Connection>();
    auto refix = [&handle, fixed, restored] {
        if (handle.size() == fixed && !(handle.windowStates() & resized)) {
            handle.setMaximumSize(fixed);
            QObject::disconnect(*restored);
        }
    };
    *restored = QObject::connect(&handle, &QWindow::heightChanged, &handle, refix);
}

// The title bar offers no minimise or maximise button, yet a window manager or
// Qt's own Wayland title bar may. Asked for (the state changes at once): a
// fixed window may grow under Wayland, a minimised one comes back as soon as
// the request is through.
void requested(QWidget &window, Qt::WindowState state, bool minimisable)
{
    QWindow *handle = window.windowHandle();
    const WindowingSystem &system = windowingSystem();
    // Qt may forget a minimising that nobody reports.
    if ((state & Qt::WindowMinimized) && !system.reportsMinimised)
        window.setProperty(minimisedUnreported, true);
    if (minimisable)
        return;
    if (state & resized) {
        if (system.maximisedTakesTheSize && handle->maximumSize() == handle->minimumSize())
            letGrowUntilRestored(*handle);
        // An X11 window manager refuses to maximise a fixed window, silently.
        QMetaObject::invokeMethod(
            handle, [handle] { handle->setWindowStates(handle->windowStates() & ~resized); }, Qt::QueuedConnection);
    }
    if (state & Qt::WindowMinimized)
        QMetaObject::invokeMethod(&window, [&window] { bringBack(window); }, Qt::QueuedConnection);
}

// Granted by the desktop: a maximised window is put back.
class MaximisedPutBack : public QObject {
public:
    explicit MaximisedPutBack(QWindow &handle) : QObject(&handle), handle_(handle) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && (handle_.windowStates() & resized)) {
            QMetaObject::invokeMethod(
                this, [this] { handle_.setWindowStates(handle_.windowStates() & ~resized); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWindow &handle_;
};

} // namespace

// A spontaneous hiding and showing is the window manager's minimising and
// restoring, which leaves the window where it is: the place is the program's
// to keep and restore only around its own hiding and showing. mutter 48 even
// has every window it maps iconic for a moment, while it frames it, when the
// place the program asked for may not yet be the window's.
void WindowFrame::showing(QWidget &window, const QShowEvent &event)
{
    if (event.spontaneous())
        return;
    if (!inTaskbar_)
        windowingSystem().keepOutOfTaskbar(window);
    // Only now has the window its final size.
    // At a fractional scale factor Qt asks X11 window managers for sizes in
    // steps of one scaled pixel, rounded (two device pixels at 1.5), counted
    // from the base size: the designed size must be such a step. A base size
    // stands in for a missing minimum, so a sizable window gets a minimum.
    if (!placed_) {
        window.setBaseSize(window.size());
        if (window.minimumSize().isEmpty())
            window.setMinimumSize(1, 1);
    }
    // The native window takes its size before the frame's place: a place given
    // before a resize would be taken for the client area's, a title bar away
    // from the frame's. A window shown again goes back where the user left it.
    QWindow *handle = window.windowHandle();
    handle->resize(window.size());
    handle->setFramePosition(placed_ ? leftAt_ : designedPosition_);
    if (placed_)
        return;
    placed_ = true;
    QObject::connect(
        handle, &QWindow::windowStateChanged, &window,
        [&window, minimisable = minimisable_](Qt::WindowState state) { requested(window, state, minimisable); });
    if (!minimisable_)
        handle->installEventFilter(new MaximisedPutBack(*handle));
}

void WindowFrame::hiding(const QWidget &window, const QHideEvent &event)
{
    if (!event.spontaneous())
        leftAt_ = window.pos();
}

void bringBack(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    const bool unreported = window.property(minimisedUnreported).toBool();
    if (!handle || !(unreported || (handle->windowStates() & Qt::WindowMinimized)))
        return;
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    // Qt asks for the window back only when its own record of the state says
    // minimised, and under KWin that record now and then lags; a map request
    // is what asks an X11 window manager for an iconic window back.
    if (window.isVisible())
        windowingSystem().mapIconic(window);
    // Where no minimised window comes back, a new surface does: the window is
    // still minimised until it is up, and a showing that calls the hide off
    // brings the window back anew.
    if (unreported && window.isVisible()) {
        hideWindow(window, [&window] {
            window.setProperty(minimisedUnreported, false);
            window.show();
        });
        return;
    }
    window.setProperty(minimisedUnreported, false);
}

} // namespace vornix
