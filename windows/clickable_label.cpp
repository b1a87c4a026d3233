// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/clickable_label.h"

#include "windows/accessible_role.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vornix::layout {

// Adds keyboard use to a clickable label: keys emit the same signal as the mouse, and a frame
// painted over the finished label shows the focus.
LinkLabel::LinkLabel(const QString &text, QWidget *parent) : ClickableLabel(parent)
{
    presentAs(*this, QAccessible::Link);
    setText(text);
    // A click leaves the focus where it was, as the mouse always did.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key clicks once; its repeats are still accepted, so they don't travel on to the
        // parent.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default: ClickableLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    ClickableLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    const QRect shown = style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), isEnabled(), text());
    // Text 40 wide at x 10 gets a frame 42 wide at x 9; the intersection keeps the frame inside a
    // label that its text fills.
    option.rect = shown.adjusted(-1, 0, 1, 0) & rect();
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace vornix::layout
