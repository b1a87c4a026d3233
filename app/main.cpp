// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"
#include "editions/release.h"
#include "windows/qt_text.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A Wayland compositor finds the window's name and icon in this entry.
    QGuiApplication::setDesktopFileName(vornix::qText(vornix::release::desktopId));
    return vornix::runProgram(app);
}
