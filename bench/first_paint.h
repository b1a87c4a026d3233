// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the start-up benchmark's two programs: at the first paint of anything
// on the screen, prints the size of the window it belongs to and leaves the
// event loop. The paint itself runs to its end first: the loop ends only
// once the event that carries it (the window's first expose) is handled.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

class ExitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()) {
            painted_ = true;
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            std::printf("painted %dx%d\n", window->width(), window->height());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    bool painted_ = false;
};
