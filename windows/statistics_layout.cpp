// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Statistics window: how many songs of each of the band's albums each
// member wrote, with totals. The figures are fixed texts. Positions and
// sizes in twips; the rows' labels in frame coordinates.

#include "windows/secondary_layout.h"

#include <array>

namespace vornix::secondary {

namespace {

using namespace layout;

constexpr Rgb red = rgb(255, 0, 0);

constexpr Look bold(Align align, std::optional<Rgb> text = std::nullopt)
{
    return {text, std::nullopt, false, align, DesignFont{8.25, true}};
}
constexpr Look plain(Align align) { return {std::nullopt, std::nullopt, false, align, std::nullopt}; }

struct Row {
    std::string_view name;                 // the same in every frame
    std::string_view album;                // number and title
    Rect albumLabel, figureLabel;          // in the frame
    std::array<std::string_view, 4> songs; // Jory, Ansel, Tobin, Marek
};

// The band's albums but its covers album, number 12.
//      name     album                          album label            figure label            songs
// clang-format off
constexpr Row rows[] = {
    {"Row1",  "1 - Tavro",                {105, 165,  750,  330}, {240, 180,  420, 240}, {"8",  "7",  "1", "1"}},
    {"Row2",  "2 - Tavro II",             {105, 375,  1020, 330}, {195, 390,  510, 210}, {"9",  "7",  "1", "1"}},
    {"Row3",  "3 - Paper Cathedrals",     {105, 570,  1665, 330}, {210, 585,  525, 240}, {"11", "8",  "2", "2"}},
    {"Row4",  "4 - The Glass Harbour",    {105, 780,  1710, 330}, {225, 795,  480, 240}, {"7",  "6",  "2", "1"}},
    {"Row5",  "5 - Northern Tongues",     {105, 990,  1710, 330}, {165, 1005, 600, 225}, {"8",  "7",  "1", "2"}},
    {"Row6",  "6 - Foundry Hymns",        {105, 1215, 1710, 330}, {180, 1200, 585, 240}, {"6",  "5",  "2", "2"}},
    {"Row7",  "7 - Tidewater",            {105, 1425, 1290, 330}, {165, 1425, 600, 210}, {"3",  "6",  "1", "1"}},
    {"Row8",  "8 - Black Lantern Parade", {105, 1635, 1275, 270}, {195, 1635, 540, 240}, {"7",  "5",  "2", "3"}},
    {"Row9",  "9 - Meridian Suite",       {105, 1860, 1230, 225}, {240, 1845, 450, 225}, {"9",  "12", "5", "3"}},
    {"Row10", "10 - Kingfisher Road",     {105, 2070, 1110, 240}, {270, 2055, 405, 255}, {"6",  "7",  "3", "2"}},
    {"Row11", "11 - Harrowgate Fair",     {105, 2265, 1290, 225}, {165, 2265, 615, 210}, {"8",  "6",  "2", "3"}},
    {"Row12", "13 - Wolf Season",         {105, 2475, 1470, 270}, {210, 2475, 480, 225}, {"7",  "5",  "2", "2"}},
    {"Row13", "14 - Tallow and Wick",     {90,  2685, 1200, 285}, {210, 2670, 525, 240}, {"6",  "6",  "3", "3"}},
    {"Row14", "15 - Quiet Engines",       {105, 2895, 1200, 225}, {225, 2895, 480, 270}, {"5",  "4",  "2", "3"}},
    {"Row15", "16 - The Long Road Back",  {105, 3120, 1695, 255}, {240, 3135, 495, 255}, {"6",  "5",  "3", "4"}},
};
// clang-format on

struct Member {
    Control frame;
    std::string_view redRow; // the member's highest figure, shown red and bold
    // Under the frame: total, average and UK singles.
    std::array<std::string_view, 3> names;
    std::array<std::string_view, 3> figures;
    std::array<Point, 3> places;
};

constexpr DesignFont heading{8.25, true};

//                                                left, top  width × height
// clang-format off
constexpr Member members[] = {
    {frame("Frame2", {2160, 270, 915, 3450}, "Jory", heading),  "Row3",
     {"Total2", "Average2", "Singles2"}, {"106", "7.07", "14"}, {{{2160, 3780}, {2190, 4005}, {2175, 4230}}}},
    {frame("Frame3", {3210, 255, 915, 3465}, "Ansel", heading), "Row9",
     {"Total3", "Average3", "Singles3"}, {"96", "6.4", "9"},    {{{3195, 3765}, {3225, 4005}, {3210, 4245}}}},
    {frame("Frame4", {4290, 240, 915, 3480}, "Tobin", heading), "Row9",
     {"Total4", "Average4", "Singles4"}, {"32", "2.13", "2"},   {{{4290, 3750}, {4320, 4005}, {4305, 4245}}}},
    {frame("Frame5", {5325, 240, 915, 3465}, "Marek", heading), "Row15",
     {"Total5", "Average5", "Singles5"}, {"33", "2.2", "3"},    {{{5325, 3780}, {5340, 4005}, {5325, 4245}}}},
};
// clang-format on
constexpr int totalsWidth = 885, totalsHeight = 270;
// The captions of the totals' rows, in the order of a member's names.
constexpr std::string_view totalsRows[] = {"Total :", "Average :", "UK Singles :"};

// A screen reader reads a figure alone, without the row and column that
// the eye finds it in: each is named with both ("Album 3, Jory: 11"), and
// what the red says is told in words. The texts are built here, once.
struct SpokenText {
    std::array<char, 48> chars{};
    std::size_t size = 0;

    constexpr SpokenText &operator<<(std::string_view part)
    {
        for (char c : part)
            chars[size++] = c; // a text too long for chars does not compile
        return *this;
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr std::string_view memberName(const Member &m) { return m.frame.caption; }

constexpr auto figureNames = [] {
    std::array<std::array<SpokenText, std::size(members)>, std::size(rows)> out{};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const std::string_view album = rows[r].album;
        for (std::size_t m = 0; m < std::size(members); ++m)
            out[r][m] << "Album " << album.substr(0, album.find(" - ")) << ", " << memberName(members[m]) << ": "
                      << rows[r].songs[m];
    }
    return out;
}();

constexpr auto totalsNames = [] {
    std::array<std::array<SpokenText, 3>, std::size(members)> out{};
    for (std::size_t m = 0; m < std::size(members); ++m) {
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string_view row = totalsRows[i];
            out[m][i] << row.substr(0, row.find(" :")) << ", " << memberName(members[m]) << ": "
                      << members[m].figures[i];
        }
    }
    return out;
}();

// A member column's name says what it holds; the red figure's description
// says why it is red.
constexpr auto columnNames = [] {
    std::array<SpokenText, std::size(members)> out{};
    for (std::size_t m = 0; m < std::size(members); ++m)
        out[m] << "Songs by " << memberName(members[m]);
    return out;
}();
constexpr auto highestDescriptions = [] {
    std::array<SpokenText, std::size(members)> out{};
    for (std::size_t m = 0; m < std::size(members); ++m)
        out[m] << "Highest of " << memberName(members[m]) << ", shown in red";
    return out;
}();

// A figure label that stands off its row's place in one frame.
struct MovedFigure {
    std::string_view frame, row;
    int top;
};
constexpr std::optional<MovedFigure> movedFigure =
    ofEdition<std::optional<MovedFigure>>(std::nullopt, MovedFigure{"Frame4", "Row1", 195});

//                                                left, top   width × height
// clang-format off
constexpr Control captions[] = {
    label("Label3",                              {195,  45,   ofEdition(2835, 2865), 285},
          ofEdition<std::string_view>("Songs per album.", "Songs per album by member."), bold(Align::Left, red)),
    label("SinglesCaption",                      {480,  4215, 1575, 225},  totalsRows[2],      bold(Align::Right)),
    label("AverageCaption",                      {1065, 3975, 990,  225},  totalsRows[1],      bold(Align::Right)),
    label("TotalCaption",                        {1320, 3765, 735,  225},  totalsRows[0],      bold(Align::Right)),
    // Covers the lines' right ends.
    label("Label4",                              {6135, 405,  300,  3375}, "",                 plain(Align::Left)),
};
// clang-format on

// Marks between the rows, showing in the gaps between the frames.
constexpr int lineTops[] = {555, 765, 945, 1170, 1380, 1590, 1800, 2010, 2220, 2430, 2640, 2850, 3045, 3255, 3495};
constexpr std::string_view lineNames[] = {"Line1", "Line2",  "Line3",  "Line4",  "Line5",  "Line6",  "Line7", "Line8",
                                          "Line9", "Line10", "Line11", "Line12", "Line13", "Line14", "Line15"};
constexpr int lineLeft = 240, lineRight = 6300;

constexpr Control albumFrame = spoken("Albums", "", frame("Frame1", {180, 285, 1860, 3435}, "Album", heading));
constexpr Control ok = button("OK", {5355, 4470, 900, 375}, "OK");

constexpr std::size_t controlCount =
    std::size(captions) + std::size(lineTops) + 2 + std::size(members) * 4 + std::size(rows) * 5;

// Stacking order, the first on top. Each row, of the albums as of the
// totals, lies over the one above it, whose labels reach down into it.
constexpr std::array<Control, controlCount> controls = [] {
    std::array<Control, controlCount> out{};
    std::size_t n = 0;
    for (const Control &c : captions)
        out[n++] = c;
    for (std::size_t i = 0; i < std::size(lineTops); ++i)
        out[n++] = line(lineNames[i], {lineLeft, lineTops[i]}, {lineRight, lineTops[i]});
    out[n++] = ok;
    out[n++] = albumFrame;
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const Member &m = members[i];
        out[n++] = spoken(columnNames[i].view(), "", m.frame);
        for (std::size_t t = 3; t-- > 0;)
            out[n++] = spoken(totalsNames[i][t].view(), "",
                              label(m.names[t], {m.places[t].x, m.places[t].y, totalsWidth, totalsHeight}, m.figures[t],
                                    bold(Align::Centre)));
    }
    for (std::size_t r = std::size(rows); r-- > 0;) {
        const Row &row = rows[r];
        out[n++] = in(albumFrame.name, label(row.name, row.albumLabel, row.album, plain(Align::Left)));
        for (std::size_t i = 0; i < std::size(members); ++i) {
            const Member &m = members[i];
            const bool highest = row.name == m.redRow;
            Rect place = row.figureLabel;
            if (movedFigure && movedFigure->frame == m.frame.name && movedFigure->row == row.name)
                place.top = movedFigure->top;
            out[n++] = in(m.frame.name, spoken(figureNames[r][i].view(), highest ? highestDescriptions[i].view() : "",
                                               label(row.name, place, row.songs[i],
                                                     highest ? bold(Align::Centre, red) : plain(Align::Centre))));
        }
    }
    if (n != controlCount)
        throw "the Statistics window's control count is wrong"; // a compile error
    return out;
}();

constexpr std::string_view tabOrder[] = {"OK"};

constexpr Click clicks[] = {
    {"OK", ClickAction::Ok},
};

} // namespace

const SecondaryDesign statisticsWindow{
    .form = WindowId::Statistics,
    .caption = "VORNIX Statistics",
    .position = {ofEdition(3765, 3720), 4275},
    .clientWidth = 6465,
    .clientHeight = 4920,
    .sizable = false,
    .titleBar = TitleBar::Bare,
    .background = rgb(192, 192, 192),
    .font = {6.75, false},
    .controls = controls,
    .tabOrder = tabOrder,
    .clicks = clicks,
};

template <>
const SecondaryDesign &designOf<WindowId::Statistics>()
{
    return statisticsWindow;
}

} // namespace vornix::secondary
