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

// What main() returns once the program has ended. Under Wayland the process
// ends here instead, before the application object's teardown, in which Qt
// stops its Wayland event threads and may wait for ever for one left
// reading from the compositor.
int endOfProcess(int exitCode);

} // namespace vornix
