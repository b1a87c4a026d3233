// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktops without X11, Windows among them: a synthesized event needs no
// stamp, and the program that has the foreground may hand activation to its
// own windows.

#include "tests/support/desktop_test.h"
#include "tests/support/user_input.h"

namespace vornix::guitest {

void stampAsUserInput() {}

void activateAsTheUser(QWidget &window) { window.activateWindow(); }

void minimiseAsTheUser(QWidget &window) { window.showMinimized(); }

bool closeAsTheDesktop(QWidget &window) { return requestClose(window), true; }

QString windowManagerName() { return {}; }

bool inViewOnTheDesktop(QWidget &window) { return window.isVisible() && !window.isMinimized(); }

bool maximisedOnTheDesktop(QWidget &window) { return window.isMaximized(); }

bool activeOnTheDesktop(QWidget &window) { return QApplication::activeWindow() == &window; }

} // namespace vornix::guitest
