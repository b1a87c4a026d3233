// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's whole run once its application object exists: the design
// font's stand-in, the window set on the desktop, the band window shown, the
// event loop until the last window is unloaded. main() adds only the name of
// the edition's desktop entry; the start-up benchmark calls it too, watching
// the first paint from outside through an event filter of its own.

class QApplication;

namespace vornix {

// Returns the program's exit code.
int runProgram(QApplication &app);

} // namespace vornix
