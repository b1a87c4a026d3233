// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds.h"

#include "platform/platform.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

// The versions that have each bug, once: the table and the code both ask.
#define VORNIX_WAYLAND_FRAME_RACE (QT_VERSION < QT_VERSION_CHECK(6, 4, 3))
#define VORNIX_WAYLAND_TEARDOWN_HANG (QT_VERSION < QT_VERSION_CHECK(6, 9, 0))
#if defined(Q_OS_WASM)
#define VORNIX_BROWSER_FRAME_PLACE (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
#else
// Defined as 0 rather than left undefined, because the table below uses the name as a bool value
// and not only in #if.
#define VORNIX_BROWSER_FRAME_PLACE 0
#endif

#if VORNIX_BROWSER_FRAME_PLACE
#include <QtGui/private/qwindow_p.h>
#endif

namespace vornix {

namespace {

// Rows stay in the table even when their bug is not compiled for, with compiled set to false. With
// Qt 6.8.2 on Wayland, for example, the frame race row holds false and the teardown row true.
constexpr WorkaroundFacts table[] = {
    {Workaround::WaylandFrameRace, "wayland-frame-race",
     "Qt's Wayland client destroys a hidden window's pending frame callback on the GUI thread "
     "(QWaylandWindow::reset()) while its frame thread may be destroying the same callback: the program "
     "aborts in wl_proxy_unref, or crashes, now and then at Quit. Windows are hidden only between frames.",
     "Qt before 6.4.3; fixed by qtwayland's commits 551a788f (6.4.3) and eaa7c263 (6.5.0)", VORNIX_WAYLAND_FRAME_RACE},
    {Workaround::WaylandTeardownHang, "wayland-teardown-hang",
     "In the application object's teardown Qt stops its Wayland event threads, and the frame thread may "
     "wait for ever in wl_display_read_events for a read that the GUI thread prepared for the display's "
     "event thread, which quit without cancelling it. The process ends before the teardown.",
     "seen with Qt 6.4.2 and 6.8.2; no qtwayland release up to 6.8 cancels that read", VORNIX_WAYLAND_TEARDOWN_HANG},
    {Workaround::BrowserFramePlace, "browser-frame-place",
     "Qt for the web makes a window's frame of the page's own elements and measures it only once they are "
     "shown; QWasmWindow::setGeometry() takes no heed of the position's policy, so a window given its "
     "frame's place before has its client area put there, a border and a title bar away. Such a window, "
     "once shown, is moved by its frame.",
     "Qt for the web from 6.5 on, still in 6.8.2", VORNIX_BROWSER_FRAME_PLACE},
};

// Names are compared whole and case-sensitively, and spaces around a comma are not trimmed, so "a,
// b" switches off "a" but not "b". The variable is read afresh on each call.
bool switchedOff(std::string_view name)
{
    const QStringList off = qEnvironmentVariable("VORNIX_WORKAROUNDS_OFF").split(QLatin1Char(','));
    return off.contains(QLatin1StringView(name));
}

} // namespace

// The span views a constant of static storage, so it stays valid for the whole run.
std::span<const WorkaroundFacts> workarounds() { return table; }

bool workaroundActs(Workaround workaround)
{
    // The result is used without a check against the end, so each enumerator must have its row in
    // the table.
    const auto *facts = std::find_if(std::begin(table), std::end(table),
                                     [workaround](const WorkaroundFacts &f) { return f.workaround == workaround; });
    if (!facts->compiled || switchedOff(facts->name))
        return false;
    // The Wayland cases go through windowingSystem(), which settles its answer at the first call,
    // so they may be asked only once the application object exists. The browser case does not need
    // it.
    switch (workaround) {
    case Workaround::WaylandFrameRace:
    case Workaround::WaylandTeardownHang: return windowingSystem().kind == WindowingSystem::Wayland;
    case Workaround::BrowserFramePlace: return true; // built for the browser alone
    }
    return false;
}

#if VORNIX_WAYLAND_FRAME_RACE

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
        // The name is how waitingHide() finds this object again among the window's children.
        setObjectName(QLatin1StringView(hidingName));
        QWindow *handle = window.windowHandle();
        // What is left to draw is drawn now, and nothing after it: only the
        // first request can be one handed on from before a newer frame.
        QEvent drawNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(handle, &drawNow);
        window.setUpdatesEnabled(false);
        // Installed only after the drawing above, so that the request sent by hand is not counted
        // as one of the two.
        handle->installEventFilter(this);
        handle->requestUpdate();
        // With this object as its context, the timer is dropped when the object is deleted, so a
        // hide done earlier or called off is not repeated.
        QTimer::singleShot(500, this, [this] { hide(); });
    }

    // The earlier callback is dropped uncalled; the count of requests and the timer run on.
    void replace(std::function<void()> hidden) { hidden_ = std::move(hidden); }

    // Ends the wait, and this object, with the window shown.
    void callOff()
    {
        window_.setUpdatesEnabled(true);
        delete this;
    }

    void hide()
    {
        // Both members are taken into locals because the object is deleted before the window is
        // hidden. By the time the callback runs, the filter is gone and waitingHide() finds
        // nothing, so the callback may itself call hideWindow() on this window.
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
        // The constructor asked for the first request. When it arrives the count is 1 and another
        // is asked for; at the second the count is 2 and the window is hidden. That hide() deletes
        // this object, so no member may be touched after it.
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
    // The class has no Q_OBJECT, so findChild() cannot look for it by type. The cast holds only as
    // long as no other child of a window bears this name.
    return static_cast<HidingBetweenFrames *>(
        window.findChild<QObject *>(QLatin1StringView(hidingName), Qt::FindDirectChildrenOnly));
}

} // namespace

void hideWindow(QWidget &window, std::function<void()> hidden)
{
    // Asked first, so that a second request joins the running wait instead of starting another
    // object with its own filter and timer.
    if (HidingBetweenFrames *waiting = waitingHide(window)) {
        waiting->replace(std::move(hidden));
        return;
    }
    // A window that is not visible, or has no native handle yet, has no frame to wait for. The
    // callback still runs, before this function returns.
    if (!workaroundActs(Workaround::WaylandFrameRace) || !window.isVisible() || !window.windowHandle()) {
        window.hide();
        if (hidden)
            hidden();
        return;
    }
    // Owned by the window as its child, unless it deletes itself first in hide() or callOff().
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
    // Each pass may block until an event comes; the timer of each waiting hide makes sure one
    // does.
    while (waiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

#else
// The same contract without the wait: the callback has always run when this returns.
void hideWindow(QWidget &window, std::function<void()> hidden)
{
    window.hide();
    if (hidden)
        hidden();
}

void callOffHide(QWidget &) {}

void letWaitingHidesThrough() {}
#endif

#if VORNIX_BROWSER_FRAME_PLACE

namespace {

// Moves each window, once exposed, by its frame, where its place was asked
// for the frame.
class FramePlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(object) : nullptr;
        if (window && window->isExposed() &&
            qt_window_private(window)->positionPolicy == QWindowPrivate::WindowFrameInclusive) {
            const QMargins frame = window->frameMargins();
            // The position so far is where the client area was put, so it is shifted by the frame:
            // asked for (100, 50) with a frame 4 wide at the left and 30 high at the top, the
            // client area goes to (104, 80) and the frame starts at (100, 50). setPosition() also
            // makes the policy exclude the frame, so a later expose does not shift the window
            // again.
            window->setPosition(window->position() + QPoint(frame.left(), frame.top()));
        }
        return false;
    }
};

// Installed on the application object, the filter sees the events of the windows without being
// added to each; the application owns it.
void placeFramesWhereAsked()
{
    if (workaroundActs(Workaround::BrowserFramePlace))
        QCoreApplication::instance()->installEventFilter(new FramePlacer(QCoreApplication::instance()));
}

} // namespace

// Run as the application object is constructed, which comes before the first window can be made.
Q_COREAPP_STARTUP_FUNCTION(placeFramesWhereAsked)
#endif

} // namespace vornix
