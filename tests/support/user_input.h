// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What makes a synthesized click or key count as the user's on the desktop
// the suites run on: one file per platform (user_input_x11.cpp,
// user_input_plain.cpp), chosen by the build.

namespace vornix::guitest {

// Called before each synthesized click or key press.
void stampAsUserInput();

// Called before a menu is clicked open again. A Wayland compositor maps a
// menu only when its grab bears the serial of real input that the
// compositor still counts (mutter 48: the press of a key held, or of the key
// released last until the next key event, or the last button press). A
// synthesized click carries none, so Qt's grab bears the last real key
// press's, and once that no longer counts (after the walk's Alt+F4) mutter
// 48 takes the menu down at once. Where an X server feeds the compositor, a
// real key that the program ignores (Shift) is pressed, until the program
// has one: a test failure when none arrives. (Pressed before every menu, it
// has nested mutter 43 grant grabs that it otherwise refuses, and then keep
// the keyboard on the menu's window when the menu has opened another.)
void stampAsMenuClick();

} // namespace vornix::guitest
