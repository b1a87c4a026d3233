// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menus.h"

#include "catalogue/tables.h"
#include "editions/edition.h"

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

using F = FormId;
constexpr MenuCell nothing{};
constexpr MenuCell absent{false, false, {}};
constexpr MenuCell quit{true, true, {Command::Kind::QuitSequence}};
constexpr MenuCell show(F form) { return {true, true, {Command::Kind::Show, F::Form1, form}}; }
constexpr MenuCell hideShow(F hidden, F shown) { return {true, true, {Command::Kind::Switch, hidden, shown}}; }
constexpr MenuCell disabled(MenuCell cell) { return {true, false, cell.command}; }

// The first edition's menus: one row an item, one column a window: Form1,
// Form5, Form6, Form7, Form9.
constexpr std::array<F, 5> columns{F::Form1, F::Form5, F::Form6, F::Form7, F::Form9};
constexpr MenuCell cells[menuItemCount][5] = {
    /* Print          */ {show(F::Form11), nothing, nothing, nothing, nothing},
    /* Quit           */ {quit, quit, quit, quit, quit},
    /* Statistics     */ {show(F::Form3), nothing, nothing, disabled(show(F::Form3)), nothing},
    /* Lyrics         */ {show(F::Form8), show(F::Form8), show(F::Form8), disabled(show(F::Form8)), show(F::Form8)},
    /* TourDates      */ {show(F::Form11), nothing, nothing, disabled(nothing), nothing},
    /* Bootlegs       */ {show(F::Form11), absent, absent, absent, absent},
    /* Tavro          */ {nothing, hideShow(F::Form5, F::Form1), hideShow(F::Form6, F::Form1), hideShow(F::Form7, F::Form1), hideShow(F::Form9, F::Form1)},
    /* Kesto          */ {hideShow(F::Form1, F::Form6), hideShow(F::Form5, F::Form6), nothing, hideShow(F::Form7, F::Form6), hideShow(F::Form9, F::Form6)},
    /* TheDolvane     */ {hideShow(F::Form1, F::Form9), hideShow(F::Form5, F::Form9), hideShow(F::Form6, F::Form9), hideShow(F::Form7, F::Form9), nothing},
    /* Solo           */ {hideShow(F::Form1, F::Form5), hideShow(F::Form1, F::Form5), hideShow(F::Form6, F::Form5), hideShow(F::Form7, F::Form5), hideShow(F::Form9, F::Form5)},
    /* Collaborations */ {hideShow(F::Form1, F::Form7), hideShow(F::Form5, F::Form7), hideShow(F::Form6, F::Form7), hideShow(F::Form7, F::Form1), hideShow(F::Form9, F::Form7)},
    /* HelpMe         */ {show(F::Form12), nothing, nothing, nothing, nothing},
    /* About          */ {show(F::Form2), show(F::Form2), show(F::Form2), show(F::Form2), show(F::Form2)},
};

// The 2002 edition keeps every item. Those that led to the windows it lacks
// cannot be chosen, and Help > Help shows the Help window from every
// catalogue window.
constexpr MenuCell in2002(MenuItem item, MenuCell first)
{
    switch (item) {
    case MenuItem::Print:
    case MenuItem::Lyrics:
    case MenuItem::TourDates:
    case MenuItem::Bootlegs:
    case MenuItem::Collaborations: return {first.present, false, {}};
    case MenuItem::HelpMe: return show(F::Form12);
    default: return first;
    }
}

// Each window's own item in the Artists menu.
constexpr MenuItem checkedItems[5] = {MenuItem::Tavro, MenuItem::Solo, MenuItem::Kesto,
                                      MenuItem::Collaborations, MenuItem::TheDolvane};

int column(F window)
{
    for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[i] == window && isCatalogueForm(window))
            return i;
    }
    std::abort(); // only the edition's catalogue windows have menus
}

} // namespace

std::span<const MenuDesign> menuBar() { return menus; }

MenuCell menuCell(FormId window, MenuItem item)
{
    const MenuCell designed = cells[static_cast<int>(item)][column(window)];
    return edition2002 ? in2002(item, designed) : designed;
}

bool isChecked(FormId window, MenuItem item) { return checkedItems[column(window)] == item; }

} // namespace vornix
