// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's twelve windows, in the order of their designs' names.

#include <array>
#include <string_view>

namespace vornix {

enum class WindowId {
    Band = 1, About, Statistics, Info, Solo, Precursor, Collaborations, Lyrics, LaterGroup, Picture, Notice, Help,
};

inline constexpr std::array<WindowId, 12> allWindows{
    WindowId::Band,      WindowId::About,          WindowId::Statistics, WindowId::Info,
    WindowId::Solo,      WindowId::Precursor,      WindowId::Collaborations, WindowId::Lyrics,
    WindowId::LaterGroup, WindowId::Picture,       WindowId::Notice,     WindowId::Help,
};

// The name the window's design gives it: its object name and its name in the table dump.
constexpr std::string_view designName(WindowId id)
{
    constexpr std::array<std::string_view, 12> names{"Form1", "Form2", "Form3",  "Form4",
                                                     "Form5", "Form6", "Form7",  "Form8",
                                                     "Form9", "Form10", "Form11", "Form12"};
    return names[static_cast<int>(id) - 1];
}

} // namespace vornix
