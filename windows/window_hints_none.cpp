// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Platforms without X11: their taskbars take no hint from the program, and
// their minimised windows come back through Qt alone.

#include "windows/window_frame.h"

namespace vornix {

void keepOutOfTaskbar(QWidget &) {}

void mapIconic(QWidget &) {}

} // namespace vornix
