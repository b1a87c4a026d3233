// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A catalogue window's menu bar on the desktop, built from the menus' data:
// the same four menus in every window, the window's own items, check mark and
// greyed items.

#include "app/menus.h"
#include "editions/windows.h"

#include <functional>

class QMenuBar;

namespace vornix {

// Choosing an enabled item calls choose with it; greyed items cannot be chosen.
// The caller takes ownership (QMainWindow::setMenuBar does).
QMenuBar *createMenuBar(WindowId window, std::function<void(MenuItem)> choose);

} // namespace vornix
