// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, ended at the band window's first paint.

#include "app/run.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitOnFirstPaint exitOnFirstPaint;
    app.installEventFilter(&exitOnFirstPaint);
    return vornix::runProgram(app);
}
