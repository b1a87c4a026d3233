// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window meets the desktop beyond Qt's own flags: where its frame
// lands, whether the taskbar lists it, and the states its title bar does not
// offer. The same for every window of the program.

#include <QPoint>
#include <QWidget>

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

// A minimised window back on the screen, as it was. A Wayland compositor gives
// no minimised window back to its client: there only a new surface, made by
// hiding and showing the window, comes on the screen.
void bringBack(QWidget &window);

} // namespace vornix
