// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menus.h"

#include <algorithm>
#include <cstdlib>

namespace vornix {

namespace {

constexpr MenuItemDesign fileItems[] = {
    {MenuItem::Print, "Print", "Print"},
    {MenuItem::Quit, "Quit", "Quit"},
};
constexpr MenuItemDesign viewItems[] = {
    {MenuItem::Statistics, "Statistics", "Statistics"},
    {MenuItem::Lyrics, "Lyrics", "Lyrics"},
    {MenuItem::TourDates, "TourDates", "Tour Dates"},
    {MenuItem::Bootlegs, "Bootlegs", "Bootlegs"},
};
constexpr MenuItemDesign artistsItems[] = {
    {MenuItem::Tavro, "Tavro", "Tavro"},
    {MenuItem::Kesto, "Kesto", "Kesto"},
    {MenuItem::TheDolvane, "TheDolvane", "The Dolvane"},
    {MenuItem::Solo, "Solo", "Solo"},
    {MenuItem::Collaborations, "Collaborations", "Collaborations"},
};
constexpr MenuItemDesign helpItems[] = {
    {MenuItem::HelpMe, "HelpMe", "Help"},
    {MenuItem::About, "About", "About VORNIX"},
};
constexpr MenuDesign menus[] = {
    {"File", "File", fileItems},
    {"View", "View", viewItems},
    {"Artists", "Artists", artistsItems},
    {"help", "Help", helpItems},
};

using W = WindowId;
constexpr MenuCell nothing{};
constexpr MenuCell absent{false, false, {}};
constexpr MenuCell quit{true, true, {Command::Kind::QuitSequence}};
constexpr MenuCell show(W form) { return {true, true, {Command::Kind::Show, W::Band, form}}; }
constexpr MenuCell hideShow(W hidden, W shown) { return {true, true, {Command::Kind::Switch, hidden, shown}}; }
constexpr MenuCell disabled(MenuCell cell) { return {true, false, cell.command}; }

// The first edition's menus: one row an item, in the order of MenuItem, one
// column a window: band, solo, precursor, collaborations, later group (each
// window's menuColumn).
struct MenuRow {
    MenuItem item;
    MenuCell in[5];
};
// clang-format off
constexpr MenuRow rows[] = {
    {MenuItem::Print,          {show(W::Notice), nothing, nothing, nothing, nothing}},
    {MenuItem::Quit,           {quit, quit, quit, quit, quit}},
    {MenuItem::Statistics,     {show(W::Statistics), nothing, nothing, disabled(show(W::Statistics)), nothing}},
    {MenuItem::Lyrics,         {show(W::Lyrics), show(W::Lyrics), show(W::Lyrics), disabled(show(W::Lyrics)), show(W::Lyrics)}},
    {MenuItem::TourDates,      {show(W::Notice), nothing, nothing, disabled(nothing), nothing}},
    {MenuItem::Bootlegs,       {show(W::Notice), absent, absent, absent, absent}},
    {MenuItem::Tavro,          {nothing, hideShow(W::Solo, W::Band), hideShow(W::Precursor, W::Band), hideShow(W::Collaborations, W::Band), hideShow(W::LaterGroup, W::Band)}},
    {MenuItem::Kesto,          {hideShow(W::Band, W::Precursor), hideShow(W::Solo, W::Precursor), nothing, hideShow(W::Collaborations, W::Precursor), hideShow(W::LaterGroup, W::Precursor)}},
    {MenuItem::TheDolvane,     {hideShow(W::Band, W::LaterGroup), hideShow(W::Solo, W::LaterGroup), hideShow(W::Precursor, W::LaterGroup), hideShow(W::Collaborations, W::LaterGroup), nothing}},
    {MenuItem::Solo,           {hideShow(W::Band, W::Solo), hideShow(W::Band, W::Solo), hideShow(W::Precursor, W::Solo), hideShow(W::Collaborations, W::Solo), hideShow(W::LaterGroup, W::Solo)}},
    {MenuItem::Collaborations, {hideShow(W::Band, W::Collaborations), hideShow(W::Solo, W::Collaborations), hideShow(W::Precursor, W::Collaborations), hideShow(W::Collaborations, W::Band), hideShow(W::LaterGroup, W::Collaborations)}},
    {MenuItem::HelpMe,         {show(W::Help), nothing, nothing, nothing, nothing}},
    {MenuItem::About,          {show(W::About), show(W::About), show(W::About), show(W::About), show(W::About)}},
};
// clang-format on

// Every item of the menu bar has its row, in its place, and there is no other.
static_assert([] {
    std::size_t items = 0;
    for (const MenuDesign &menu : menus) {
        for (const MenuItemDesign &design : menu.items) {
            const auto at = static_cast<std::size_t>(design.item);
            if (at >= std::size(rows) || rows[at].item != design.item)
                return false;
            ++items;
        }
    }
    return items == std::size(rows);
}());

// The 2002 edition keeps every item. Those that led to the windows it lacks
// cannot be chosen, and Help > Help shows the Help window from every
// catalogue window. Every item is named, so that a new one is decided on here.
constexpr MenuCell in2002(MenuItem item, MenuCell first)
{
    switch (item) {
    case MenuItem::Print:
    case MenuItem::Lyrics:
    case MenuItem::TourDates:
    case MenuItem::Bootlegs:
    case MenuItem::Collaborations: return {first.present, false, {}};
    case MenuItem::HelpMe: return show(W::Help);
    case MenuItem::Quit:
    case MenuItem::Statistics:
    case MenuItem::Tavro:
    case MenuItem::Kesto:
    case MenuItem::TheDolvane:
    case MenuItem::Solo:
    case MenuItem::About: return first;
    }
    return first;
}

// The edition's table gives each catalogue window a column of these, and no other window one.
static_assert(std::all_of(editionTable.begin(), editionTable.end(), [](const EditionWindow &w) {
    return (w.kind == WindowKind::Catalogue) == (w.menuColumn >= 0 && w.menuColumn < int(std::size(rows[0].in)));
}));

// Each window's own item in the Artists menu.
constexpr MenuItem checkedItems[5] = {MenuItem::Tavro, MenuItem::Solo, MenuItem::Kesto, MenuItem::Collaborations,
                                      MenuItem::TheDolvane};

int column(W window)
{
    const EditionWindow *row = editionRow(window);
    if (!row || row->menuColumn == noMenu)
        std::abort(); // only the edition's catalogue windows have menus
    return row->menuColumn;
}

} // namespace

std::span<const MenuDesign> menuBar() { return menus; }

MenuCell menuCell(WindowId window, MenuItem item)
{
    const MenuCell designed = rows[static_cast<int>(item)].in[column(window)];
    return edition2002 ? in2002(item, designed) : designed;
}

bool isChecked(WindowId window, MenuItem item) { return checkedItems[column(window)] == item; }

} // namespace vornix
