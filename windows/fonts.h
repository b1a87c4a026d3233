// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The designs name one font family, "MS Sans Serif", which most desktops
// outside Windows lack, and which Windows has as a bitmap face in a few sizes
// only. One installed family stands in for it, chosen once at
// start-up; every design font is then built on that family by name, so that
// Qt is never asked for the missing one (a miss makes some platforms read the
// aliases of every installed font, which can take seconds).

#include "windows/control_table.h"

#include <QFont>

namespace vornix {

// Call once after the QApplication exists and before any window is built.
void substituteDesignFamily();

QFont designFont(layout::DesignFont font);

} // namespace vornix
