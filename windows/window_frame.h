// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window meets the desktop beyond Qt's own flags: where its frame
// lands, whether the taskbar lists it, and the states its title bar does not
// offer. The same for every window of the program.

#include <QPoint>
#include <QWidget>

#include <functional>

namespace vornix {

class WindowFrame {
public:
    // designedPosition: of the outer frame, in pixels. minimisable: the title
    // bar has minimise and maximise buttons.
    WindowFrame(QPoint designedPosition, bool inTaskbar, bool minimisable)
        : designedPosition_(designedPosition), inTaskbar_(inTaskbar), minimisable_(minimisable)
    {
    }

    QPoint designedPosition() const { return designedPosition_; }

    // From the window's showEvent, before the desktop maps it: the first
    // showing puts the frame at its designed place, a later one where it was
    // hidden; every showing renews the taskbar hints, which a window manager
    // drops when a window is hidden.
    void showing(QWidget &window, const QShowEvent &event);
    // From the window's hideEvent: where its frame was.
    void hiding(const QWidget &window, const QHideEvent &event);

private:
    QPoint designedPosition_;
    bool inTaskbar_;
    bool minimisable_;
    bool placed_ = false;
    QPoint leftAt_;
};

// A plain top-level window with such a frame, at its designed place before
// it is first shown.
class FramedWidget : public QWidget {
public:
    FramedWidget(Qt::WindowFlags flags, QPoint designedPosition, bool inTaskbar, bool minimisable)
        : QWidget(nullptr, flags), frame_(designedPosition, inTaskbar, minimisable)
    {
        move(designedPosition);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        frame_.showing(*this, *event);
        QWidget::showEvent(event);
    }

    void hideEvent(QHideEvent *event) override
    {
        frame_.hiding(*this, *event);
        QWidget::hideEvent(event);
    }

private:
    WindowFrame frame_;
};

// Hides the window, then calls hidden. Under Wayland, with a Qt whose frame
// thread and a hiding window both destroy the frame callback that the window
// waits for, and may do so at the same moment (window_frame.cpp), not at once:
// the window is hidden only between frames, once it has stopped drawing and two
// update requests have come through (Qt lets one through only while no frame
// is pending, but may hand on one asked for before a newer frame), or after
// half a second without (a minimised window gets no frames). A hide asked for
// again while one waits replaces it.
void hideWindow(QWidget &window, std::function<void()> hidden = {});

// A hide still waiting for its moment is called off: the window stays shown.
void callOffHide(QWidget &window);

// Runs the event loop, but for the user's input, until no window waits to be
// hidden: half a second at the most.
void letWaitingHidesThrough();

// A minimised window back on the screen, as it was. A Wayland compositor gives
// no minimised window back to its client: there only a new surface, made by
// hiding and showing the window, comes on the screen.
void bringBack(QWidget &window);

// Under Wayland the compositor alone places and activates windows.
bool onWayland();

// What main() returns once the program has ended. Under Wayland the process
// ends here instead, before the application object's teardown, in which Qt
// stops its Wayland event threads and may wait for ever for one left
// reading from the compositor: the GUI thread may have prepared a read for
// the display's event thread, which then quits without cancelling it, and the
// frame thread waits in wl_display_read_events for that reader. Seen with
// Qt 6.4.2 and 6.8.2; no qtwayland release up to 6.8 cancels that read.
int endOfProcess(int exitCode);

} // namespace vornix
