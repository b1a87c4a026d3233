// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program asks of the desktop beyond Qt: one file per platform
// (platform_xcb.cpp, platform_win.cpp, platform_wasm.cpp, platform_none.cpp),
// chosen by the build.

#include <QString>
#include <QWidget>

namespace vornix {

// Keeps the window out of the taskbar (and the pager, where there is one).
// Called before every showing.
void keepOutOfTaskbar(QWidget &window);

// X11: maps the window, which asks the window manager to take it out of the
// iconic state; a window already mapped is left as it is. Elsewhere nothing.
void mapIconic(QWidget &window);

// Hands a mailto: or web address to the desktop, which opens the mail client
// or browser. The address goes as one argument, never through a shell, and
// nobody waits for what it starts or hears whether it could.
void openWithDesktop(const QString &address);

// The last window is unloaded and the program ends. On a desktop Qt's event
// loop returns and the process ends: nothing more to do. In a browser the
// loop never returns and the page would keep a dead canvas: the page is told.
void programEnded();

} // namespace vornix
