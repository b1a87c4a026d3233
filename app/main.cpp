// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/process_end.h"
#include "app/run.h"
#include "editions/release.h"
#include "windows/qt_text.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt's X11 and Wayland platforms stop a program started without a display
// with a core dump and advice to reinstall; a Qt that has them is told by
// its xcb feature. Naming the platform with QT_QPA_PLATFORM leaves it to Qt.
bool displayMissing()
{
    return QT_CONFIG(xcb) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fprintf(stderr, "%s: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                     argc > 0 ? argv[0] : "vornix");
        return 1;
    }
    QApplication app(argc, argv);
    // A Wayland compositor finds the window's name and icon in this entry.
    QGuiApplication::setDesktopFileName(vornix::qText(vornix::release::desktopId));
    return vornix::endOfProcess(vornix::runProgram(app));
}
