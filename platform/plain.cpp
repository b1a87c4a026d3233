// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt platform with no desktop of its own (offscreen): Qt alone places,
// activates and minimises the windows, and opens the addresses.

#include "platform/platform.h"

#include <QDesktopServices>
#include <QUrl>

namespace vornix {

void openWithQt(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

const WindowingSystem plainSystem{.kind = WindowingSystem::Plain};

} // namespace vornix
