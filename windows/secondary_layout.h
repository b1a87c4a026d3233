// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The secondary windows' designs: the window itself, its controls, its tab
// order, its load action and what its clicks do. Each window's table is in a
// file of its own.

#include "editions/edition.h"
#include "editions/release.h"
#include "editions/windows.h"
#include "windows/control_table.h"

#include <optional>
#include <span>
#include <string_view>

namespace vornix {

enum class TitleBar {
    Bare, // caption only: no system menu, no close box
    Full, // system menu, minimise, maximise and close
};

enum class ClickAction {
    Ok,          // the window's OK button
    ShowPicture, // the About window's picture
    Mail,        // a label showing an e-mail address, quoted or not
    Web,         // a label showing a web address, quoted or not
};

struct Click {
    std::string_view control;
    ClickAction action;
};

// What a window's load action writes into one of its text boxes.
struct LoadWrite {
    std::string_view control;
    std::string_view text;
};

// The usual OK button: the one control that takes the focus, and its click.
inline constexpr std::string_view okTabOrder[] = {"Command1"};
inline constexpr Click okClick[] = {{"Command1", ClickAction::Ok}};

// The members with a value are what most windows have; a design names them
// only where it differs. Whether the taskbar lists the window is in the
// edition's table (editions/windows.h).
struct SecondaryDesign {
    WindowId form;
    std::string_view caption;
    layout::Point position; // of the window's outer frame on the screen, twips
    int clientWidth, clientHeight;
    bool sizable;      // false: a fixed single border
    TitleBar titleBar; // Full exactly where the edition's table gives the window a close box
    std::optional<layout::Rgb> background = std::nullopt; // absent: the desktop's window colour
    layout::DesignFont font = {8.25, false};              // the window's default font
    std::string_view icon = ":/icons/secondary";          // resource, without the size
    std::span<const layout::Control> controls;
    // The first control here that can take the focus has it when the window opens.
    std::span<const std::string_view> tabOrder = okTabOrder;
    std::span<const Click> clicks = okClick;
    std::optional<LoadWrite> load = std::nullopt;
};

namespace secondary {
// Each window's design, defined in the window's own layout file. Each
// specialisation is declared before its use, as the language requires.
template <WindowId form>
const SecondaryDesign &designOf();
template <>
const SecondaryDesign &designOf<WindowId::About>();
template <>
const SecondaryDesign &designOf<WindowId::Statistics>();
template <>
const SecondaryDesign &designOf<WindowId::Info>();
template <>
const SecondaryDesign &designOf<WindowId::Lyrics>();
template <>
const SecondaryDesign &designOf<WindowId::Picture>();
template <>
const SecondaryDesign &designOf<WindowId::Notice>();
template <>
const SecondaryDesign &designOf<WindowId::Help>();
} // namespace secondary

// Only for the forms of secondaryWindows.
const SecondaryDesign &secondaryDesign(WindowId form);

} // namespace vornix
