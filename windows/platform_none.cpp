// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Platforms without X11 or Windows: their taskbars take no hint from the
// program, their minimised windows come back through Qt alone, and Qt knows
// how to open an address there.

#include "windows/platform.h"

#include <QDesktopServices>
#include <QUrl>

namespace vornix {

void keepOutOfTaskbar(QWidget &) {}

void mapIconic(QWidget &) {}

void openWithDesktop(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

void programEnded() {}

} // namespace vornix
