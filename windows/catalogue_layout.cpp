// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue windows' layout. Rows in stacking order, the first on top;
// positions and sizes in twips.

#include "windows/catalogue_layout.h"

#include "editions/edition.h"
#include "editions/release.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vornix {

namespace {

using namespace layout;

constexpr Rgb black = rgb(0, 0, 0);
constexpr Rgb white = rgb(255, 255, 255);
constexpr Rgb yellow = rgb(255, 255, 0);

constexpr Look outputBox(Align align) { return {yellow, black, false, align, std::nullopt}; }
constexpr Look codeBox{std::nullopt, std::nullopt, false, Align::Centre, DesignFont{9.75, false}};
constexpr Look caption(Align align, std::optional<Rgb> text = std::nullopt)
{
    return {text, std::nullopt, false, align, DesignFont{8.25, true}};
}
constexpr Look banner(Rgb text, bool transparent)
{
    return {text, std::nullopt, transparent, Align::Centre, DesignFont{8.25, true}};
}

constexpr Rgb grey = rgb(128, 128, 128);

// The banner in the lower right corner names the window's group. The band
// window's white caption lies over a grey one, one pixel lower: a shadow.
// Spaced-out letters are read as the word they spell.
//                                    left, top   width × height
constexpr Control bandBanner[] = {
    spoken("Tavro", "", label("Label7", {5355, 1260, 1035, 225}, "T A V R O", banner(white, true))),
    spoken("Tavro", "", label("Label6", {5355, 1245, 1050, 210}, "T A V R O", banner(grey, false))),
};
constexpr Control soloBanner[] = {
    spoken("Solo", "", label("Label6", {5355, 1260, 1050, 210}, "S O L O", banner(rgb(255, 0, 255), false))),
};
constexpr Control precursorBanner[] = {
    label("Label6", {5445, 1260, 750, 210}, "KESTO", banner(rgb(255, 0, 0), false)),
};
constexpr Control collaborationsBanner[] = {
    label("Label6", {4965, 1260, 1740, 210}, "COLLABORATIONS", banner(rgb(192, 0, 0), false)),
};
constexpr Control laterGroupBanner[] = {
    label("Label6", {5370, 1260, 960, 210}, "DOLVANE", banner(rgb(0, 0, 128), false)),
};

// The 2002 edition's band window has its code box one pixel higher.
constexpr int bandCodeTop = edition2002 ? 1530 : 1545;

//   window          caption           left, top     client  Command2 txtCode txtCode      banner                Clear
//   gives   load
//                                                   width   top      left    top                                the
//                                                   focus     action
// clang-format off
constexpr CatalogueDesign allDesigns[] = {
    {WindowId::Band, release::caption, {3585, 1740}, 6780,   1545,    1410,   bandCodeTop, bandBanner,           true,         true},
    {WindowId::Solo, " VORNIX",        {3585, 1740}, 6780,   1560,    1410,   1545,        soloBanner,           true,         false},
    {WindowId::Precursor, " VORNIX",        {3585, 1740}, 6780,   1560,    1410,   1545,        precursorBanner,      false,        false},
    {WindowId::Collaborations, " VORNIX",        {3600, 1740}, 6765,   1560,    1410,   1545,        collaborationsBanner, true,         false},
    {WindowId::LaterGroup, " VORNIX",        {3585, 1740}, 6780,   1560,    1425,   1545,        laterGroupBanner,     true,         false},
};
// clang-format on

// The rows of the edition's catalogue windows; only these reach its program.
constexpr auto designs = [] {
    std::array<CatalogueDesign, catalogueWindows.size()> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = *std::find_if(std::begin(allDesigns), std::end(allDesigns),
                                [form = catalogueWindows[i]](const CatalogueDesign &d) { return d.form == form; });
    return kept;
}();

constexpr std::array<std::string_view, 7> tabOrder{
    "txtCode", "txtTitle", "Command2", "Command3", "txtAlbumTitle", "txtTime", "txtAuthor",
};

} // namespace

const CatalogueDesign &catalogueDesign(WindowId form)
{
    const auto it =
        std::find_if(designs.begin(), designs.end(), [form](const CatalogueDesign &d) { return d.form == form; });
    if (it == designs.end())
        std::abort(); // not a catalogue window: a programming error
    return *it;
}

std::vector<Control> catalogueControls(const CatalogueDesign &d)
{
    // Stacking order, the first on top. Boxes give the name a screen reader
    // announces; buttons and labels their caption.
    // clang-format off
    //                                left,        top         width × height
    std::vector<Control> controls{
        textBox("txtAuthor",     {4950,        855,        1785, 375}, "Author(s)",  outputBox(Align::Centre)),
        textBox("txtTime",       {4950,        255,        1755, 375}, "Time",       outputBox(Align::Centre)),
        textBox("txtAlbumTitle", {75,          855,        4755, 360}, "Album",      outputBox(Align::Left)),
        button("Command3",       {4980,        1560,       1740, 375}, "Clear"),
        button("Command2",       {120,         d.quitTop,  1155, 375}, "Quit"),
        textBox("txtTitle",      {75,          270,        4770, 360}, "Song title", outputBox(Align::Left)),
        textBox("txtCode",       {d.codeLeft,  d.codeTop,  3480, 375}, "Code",       codeBox),
    };
    controls.insert(controls.end(), d.banner.begin(), d.banner.end());
    controls.insert(controls.end(), {
        line("Line1",            {-15, 0}, {6780, 0}, white), // along the top edge
        label("Label5",          {4920,        60,         885,  270}, "Time",        caption(Align::Left, black)),
        label("Label4",          {4935,        675,        1410, 255}, "Author(s)",   caption(Align::Left)),
        label("Label1",          {90,          660,        885,  255}, "Album",       caption(Align::Left)),
        label("Label3",          {75,          60,         1065, 255}, "Song Title",  caption(Align::Left)),
        label("Label2",          {2565,        1290,       1245, 255}, "Abreviation", caption(Align::Centre)),
        line("Line2",            {75, 1365}, {6780, 1365}, white), // between the outputs and the entry row
    });
    // clang-format on
    return controls;
}

std::span<const std::string_view> catalogueTabOrder() { return tabOrder; }

} // namespace vornix
