// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/window_frame.h"

#include "windows/platform.h"

#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vornix {

namespace {

constexpr Qt::WindowStates resized = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char *minimisedOnWayland = "vornixMinimisedOnWayland";

// Under Wayland a maximised window must draw at the size the compositor gives
// it, or the compositor ends the connection: a fixed-size window is let
// grow until it is back at its own size, then fixed again.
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
    // A Wayland compositor reports no minimising, and Qt may forget it.
    if ((state & Qt::WindowMinimized) && onWayland())
        window.setProperty(minimisedOnWayland, true);
    if (minimisable)
        return;
    if (state & resized) {
        if (onWayland() && handle->maximumSize() == handle->minimumSize())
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

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
// Qt's Wayland client before 6.4.3 destroys a hidden window's pending frame
// callback on the GUI thread (QWaylandWindow::reset()) while its frame thread
// may be destroying the same callback: the program aborted in wl_proxy_unref,
// or crashed, now and then at Quit. Fixed by qtwayland's commits 551a788f
// (6.4.3) and eaa7c263 (6.5.0). Until then a window is hidden only between
// two of its frames.

namespace {

constexpr const char *hidingName = "vornixHidingBetweenFrames";

// Waits, as a child of its window, for the moment to hide it. The window is
// out of the program's model meanwhile: it takes no input, and no close
// request from the desktop.
class HidingBetweenFrames : public QObject {
public:
    HidingBetweenFrames(QWidget &window, std::function<void()> hidden)
        : QObject(&window), window_(window), hidden_(std::move(hidden))
    {
        setObjectName(QLatin1StringView(hidingName));
        QWindow *handle = window.windowHandle();
        // What is left to draw is drawn now, and nothing after it: only the
        // first request can be one handed on from before a newer frame.
        QEvent drawNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(handle, &drawNow);
        window.setUpdatesEnabled(false);
        handle->installEventFilter(this);
        handle->requestUpdate();
        QTimer::singleShot(500, this, [this] { hide(); });
    }

    void replace(std::function<void()> hidden) { hidden_ = std::move(hidden); }

    // Ends the wait, and this object, with the window shown.
    void callOff()
    {
        window_.setUpdatesEnabled(true);
        delete this;
    }

    void hide()
    {
        QWidget &window = window_;
        const std::function<void()> hidden = std::move(hidden_);
        delete this;
        window.hide();
        window.setUpdatesEnabled(true);
        if (hidden)
            hidden();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->isInputEvent() || event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (++requestsThrough == 2)
            hide();
        else
            window_.windowHandle()->requestUpdate();
        return false;
    }

private:
    QWidget &window_;
    std::function<void()> hidden_;
    int requestsThrough = 0;
};

HidingBetweenFrames *waitingHide(const QWidget &window)
{
    return static_cast<HidingBetweenFrames *>(
        window.findChild<QObject *>(QLatin1StringView(hidingName), Qt::FindDirectChildrenOnly));
}

} // namespace

void hideWindow(QWidget &window, std::function<void()> hidden)
{
    if (HidingBetweenFrames *waiting = waitingHide(window)) {
        waiting->replace(std::move(hidden));
        return;
    }
    if (!onWayland() || !window.isVisible() || !window.windowHandle()) {
        window.hide();
        if (hidden)
            hidden();
        return;
    }
    new HidingBetweenFrames(window, std::move(hidden));
}

void callOffHide(QWidget &window)
{
    if (HidingBetweenFrames *waiting = waitingHide(window))
        waiting->callOff();
}

void letWaitingHidesThrough()
{
    const auto waiting = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return waitingHide(*w); });
    };
    while (waiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

#else
void hideWindow(QWidget &window, std::function<void()> hidden)
{
    window.hide();
    if (hidden)
        hidden();
}

void callOffHide(QWidget &) {}

void letWaitingHidesThrough() {}
#endif

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")); }

int endOfProcess(int exitCode)
{
    if (!onWayland())
        return exitCode;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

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
        keepOutOfTaskbar(window);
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
    const bool wayland = window.property(minimisedOnWayland).toBool();
    if (!handle || !(wayland || (handle->windowStates() & Qt::WindowMinimized)))
        return;
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    // Qt asks for the window back only when its own record of the state says
    // minimised, and under KWin that record now and then lags: ask anyway.
    if (window.isVisible())
        mapIconic(window);
    // Still minimised until the new surface is up: a showing that calls the
    // hide off brings the window back anew.
    if (wayland && window.isVisible()) {
        hideWindow(window, [&window] {
            window.setProperty(minimisedOnWayland, false);
            window.show();
        });
        return;
    }
    window.setProperty(minimisedOnWayland, false);
}

} // namespace vornix
