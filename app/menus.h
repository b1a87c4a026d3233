// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogue windows' menu bars and what each item does in each window.

#include "editions/windows.h"

#include <array>
#include <span>
#include <string_view>

namespace vornix {

enum class MenuItem {
    Print,
    Quit,
    Statistics,
    Lyrics,
    TourDates,
    Bootlegs,
    Tavro,
    Kesto,
    TheDolvane,
    Solo,
    Collaborations,
    HelpMe,
    About,
};

struct MenuItemDesign {
    MenuItem item;
    std::string_view control;
    std::string_view caption;
};

struct MenuDesign {
    std::string_view control;
    std::string_view caption;
    std::span<const MenuItemDesign> items;
};

// File, View, Artists, Help, with every item any window has, each once.
std::span<const MenuDesign> menuBar();

// What choosing an item does: nothing, show a window, run the quit
// sequence, or hide one window and show another.
struct Command {
    enum class Kind { Nothing, Show, QuitSequence, Switch };
    Kind kind = Kind::Nothing;
    WindowId hide = WindowId::Band; // Switch only
    WindowId show = WindowId::Band; // Show and Switch
    friend constexpr bool operator==(const Command &, const Command &) = default;
};

struct MenuCell {
    bool present = true;
    bool enabled = true;
    Command command;
};

// The item as it stands in a catalogue window's menu bar.
MenuCell menuCell(WindowId window, MenuItem item);
bool isChecked(WindowId window, MenuItem item);

} // namespace vornix
