// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wayland: the compositor alone places and activates the windows, and tells
// the program neither where they are nor that one was minimised; it gives no
// minimised window back to its client, so that only a new surface, made by
// hiding and showing the window, comes on the screen. A maximised window must
// draw at the size it is given. No protocol keeps a window out of a taskbar.
// A compositor nested in an X server (mutter's and KWin's nested sessions)
// has that server's seat; headless weston has none, and activates nothing.
// Addresses go to the desktop's opener through Qt.

#include "platform/platform.h"

namespace vornix {

const WindowingSystem waylandSystem{
    .kind = WindowingSystem::Wayland,
    .programPlaces = false,
    .programActivates = false,
    .activatesNewWindows = qEnvironmentVariableIsSet("DISPLAY"),
    .reportsMinimised = false,
    .maximisedTakesTheSize = true,
};

} // namespace vornix
