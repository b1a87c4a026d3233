// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt platform with no desktop of its own (offscreen), or an X11 build
// without the taskbar hints: Qt alone places, activates and minimises the
// windows, its taskbar (where there is one) takes no hint from the program,
// and Qt knows how to open an address.

#include "platform/platform.h"

#include <QDesktopServices>
#include <QUrl>

namespace vornix {

void openWithQt(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

const WindowingSystem plainSystem{
    .kind = WindowingSystem::Plain,
    .name = "Qt alone",
    .programPlaces = true,
    .programActivates = true,
    .activatesNewWindows = true,
    .reportsMinimised = true,
    .maximisedTakesTheSize = false,
    .keepOutOfTaskbar = [](QWidget &) {},
    .mapIconic = [](QWidget &) {},
    .openWithDesktop = openWithQt,
    .programEnded = [] {},
};

} // namespace vornix
