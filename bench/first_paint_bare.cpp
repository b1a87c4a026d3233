// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program can show: an empty window of the size given
// as its two arguments, ended at its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitOnFirstPaint exitOnFirstPaint;
    app.installEventFilter(&exitOnFirstPaint);

    const QStringList arguments = QCoreApplication::arguments();
    QWidget window;
    window.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    window.show();
    return QApplication::exec();
}
