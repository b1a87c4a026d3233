// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"

#include "app/desktop.h"
#include "platform/platform.h"
#include "windows/desktop_launcher.h"
#include "windows/fonts.h"
#include "windows/secondary_windows.h"

#include <QApplication>
#include <QWidget>

namespace vornix {

int runProgram(QApplication &app)
{
    substituteDesignFamily();

    DesktopLauncher launcher;
    Desktop desktop([&launcher](WindowId form) { return createSecondaryWindow(form, launcher); });
    QObject::connect(&desktop, &Desktop::programEnded, &app, [] {
        windowingSystem().programEnded();
        QCoreApplication::exit(0);
    });
    desktop.program().start();
    return QApplication::exec();
}

} // namespace vornix
