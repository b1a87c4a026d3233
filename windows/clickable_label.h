// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label or picture that answers a click: the left button pressed and
// released over it.

#include <QLabel>
#include <QMouseEvent>

namespace vornix::layout {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            event->accept();
        else
            QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
        else
            QLabel::mouseReleaseEvent(event);
    }
};

// A label that answers a click, as a link: the Tab key reaches it, it shows
// a focus frame round its text while it has the focus, and Enter or Space
// act as a click. Screen readers meet it as a link that can be pressed.
class LinkLabel : public ClickableLabel {
public:
    LinkLabel(const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vornix::layout
