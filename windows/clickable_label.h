// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label or picture that answers a click: the left button pressed and
// released over it.

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace vornix::layout {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // An opaque label that paints its background over this part of itself only.
    void setBackgroundArea(const QRegion &area)
    {
        backgroundArea_ = area;
        setAutoFillBackground(false);
    }
    const QRegion &backgroundArea() const { return backgroundArea_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!backgroundArea_.isEmpty()) {
            QPainter p(this);
            for (const QRect &r : backgroundArea_)
                p.fillRect(r, palette().color(backgroundRole()));
        }
        QLabel::paintEvent(event);
    }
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

private:
    QRegion backgroundArea_;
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
