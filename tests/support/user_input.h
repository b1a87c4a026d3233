// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What makes a synthesized click or key count as the user's on the desktop
// the suites run on: one file per platform (user_input_x11.cpp,
// user_input_plain.cpp), chosen by the build.

namespace vornix::guitest {

// Called before each synthesized click or key press.
void stampAsUserInput();

} // namespace vornix::guitest
