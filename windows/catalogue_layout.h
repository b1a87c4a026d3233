// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogue windows' design: one layout for all five, and one row per
// window for what differs between them.

#include "editions/windows.h"
#include "windows/control_table.h"

#include <span>
#include <string_view>
#include <vector>

namespace vornix {

struct CatalogueDesign {
    WindowId form;
    std::string_view caption;
    layout::Point position; // of the window's outer frame on the screen, twips
    int clientWidth;        // twips; the height is the same for all
    int quitTop;            // Command2
    int codeLeft;           // txtCode
    int codeTop;            // txtCode
    std::span<const layout::Control> banner;
    bool clearFocusesCode; // the Clear action's last step
    bool hasLoadAction;
};

// The client area's height below the menu bar, in twips.
inline constexpr int catalogueClientHeight = 2025;

// Only for the forms of catalogueWindows.
const CatalogueDesign &catalogueDesign(WindowId form);

std::vector<layout::Control> catalogueControls(const CatalogueDesign &design);

std::span<const std::string_view> catalogueTabOrder();

} // namespace vornix
