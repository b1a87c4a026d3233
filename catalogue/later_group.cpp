// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dolvane, Vennick's later group: its albums in order of year, with the
// singles that came out between and after them.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

namespace {

// Ashfall Country (1994).
constexpr Entry ashfallCountry[] = {
    {{"AC", "ac"}, "Ashfall Country", "Ashfall Country - 1994", alone, alone},
    {{"S", "s"}, "Sextant", "Ashfall Country - 1994", alone, alone},
    {{"DITW", "ditw"}, "Dogs In The Wheat (7th Mar '94)", "Ashfall Country - 1994", alone, alone},
    {{"G", "g"}, "Gravel / Gossamer", "Ashfall Country (1994) / also on Brightwater EP (1995)", alone, alone},
    {{"RTTM", "rttm"}, "Road To The Mill", "Ashfall Country - 1994", alone, alone},
    {{"HL", "hl"}, "Hinterland Lights", "Ashfall Country - 1994", alone, alone},
    {{"B", "b"}, "Bracken", "Ashfall Country - 1994", alone, alone},
    {{"BP", "bp"}, "Burnt Paper (16th May '94)", "Ashfall Country - 1994", alone, alone},
    {{"SOTS", "sots"}, "Sign Of The Swallow", "Ashfall Country - 1994", alone, alone},
    {{"WGH", "wgh"}, "Weir Gate Hymn", "Ashfall Country - 1994", alone, alone},
    {{"WR", "wr"}, "Weathervane Road", "Ashfall Country - 1994", alone, alone},
    {{"RL", "rl"}, "Rust Lane", "Ashfall Country (Japanese Edition) - 1994", alone, alone},
    {{"LFV", "lfv"}, "Last Ferry Vesper", "Ashfall Country (Japanese Edition) - 1994", alone, alone},
};

// Northern Glass (1997).
// clang-format off
constexpr Entry northernGlass[] = {
    {{"NG", "ng"}, "", "Northern Glass - 1997", alone, alone},
    {{"W", "w"}, "Wintermoth", "Northern Glass - 1997", alone, alone},
    {{"NWTRR", "nwtrr"}, "Nobody Walks The River Road", "Northern Glass - 1997", alone, alone},
    {{"DITW (AVE)", "ditw (ave)"},
        "Dogs In The Wheat (A Village Edit)", "Northern Glass - 1997", alone, alone},
    {{"HL (A)", "hl (a)"}, "Hinterland Lights (Acoustic)", "Northern Glass - 1997", alone, alone},
    {{"SOS", "sos"}, "Sister Of Sparrows", "Northern Glass - 1997", alone, alone},
    {{"BAC", "bac"}, "Bells And Cinders (2nd Sep '97)", "Northern Glass - 1997", alone, alone},
    {{"BOTM", "botm"}, "Brine On The Mooring", "Northern Glass - 1997", alone, alone},
    {{"UTG", "utg"}, "Under The Gantry", "Northern Glass - 1997", alone, alone},
    {{"EB", "eb"}, "Empty Barrow", "Northern Glass - 1997", alone, alone},
    {{"JTT", "jtt"}, "Jackdaw Town Tonight", "Northern Glass - 1997", alone, alone},
    {{"MH", "mh"}, "Millstone Heart", "Northern Glass - 1997", alone, alone},
    {{"ZLB", "zlb"}, "Zinc Lantern Blues", "Northern Glass - 1997", alone, alone},
};
// clang-format on

// The Lighthouse Tax, a single between Northern Glass and Kite Weather.
constexpr Entry lighthouseTax[] = {
    {{"TLT", "tlt"}, "The Lighthouse Tax (14th Dec '98)", "Non-album single", alone, alone},
};

// Kite Weather (2000).
// clang-format off
constexpr Entry kiteWeather[] = {
    {{"KW", "kw"}, "", "Kite Weather - 2000", alone, alone},
    {{"R", "r"}, "Rookery", "Kite Weather - 2000", alone, alone},
    {{"ELBITIR (RE)", "elbitir (re)"},
        "Every Little Bell In Town Is Ringing (Radio Edit)", "Kite Weather - 2000", alone, alone},
    {{"ELBITIR", "elbitir"},
        "Every Little Bell In Town Is Ringing (Radio Edit)", "Kite Weather - 2000", alone, alone},
    {{"VOS", "vos"}, "Vane Of Salt", "Kite Weather - 2000", alone, alone},
    {{"ATRGTS", "atrgts"}, "All The Rivers Go To Sea", "Kite Weather - 2000", alone, alone},
    {{"POTQS", "potqs"}, "Pilots On The Quiet Sea", "Kite Weather - 2000", alone, alone},
    {{"MAG", "mag"}, "Magpie And Gallows", "Kite Weather - 2000", alone, alone},
    {{"SS", "ss"}, "Sorrel Street (5th Jun '00)", "Kite Weather - 2000", alone, alone},
    {{"RA", "ra"}, "Rowan Ashes (? Oct '00)", "Kite Weather - 2000", alone, alone},
};
// clang-format on

// Half A Tide, a fan club single after Kite Weather.
constexpr Entry halfATide[] = {
    {{"HAT", "hat"}, "Half A Tide (? Nov '00)", "Fan club single", alone, alone},
};

// Holds the one list through which the tables above leave this unnamed namespace, so a new table
// stays out of the catalogue until it is added here. The dated singles fix their places: Dec '98
// falls between the 1997 and 2000 albums, and Nov '00 follows Kite Weather. No code occurs in two
// of the five tables. Another take of a song carries a suffix instead, so DITW is the 1994 Dogs In
// The Wheat and DITW (AVE) the 1997 edit. Songs that would share a code are joined in one entry,
// as G is for Gravel / Gossamer. Keep both habits when adding entries.
constexpr Section sections[] = {
    {ashfallCountry}, {northernGlass}, {lighthouseTax}, {kiteWeather}, {halfATide},
};

} // namespace

// The array itself converts to the returned Catalogue, so no count has to be kept in step when a
// section is added or removed. It lives at namespace scope and therefore lasts as long as the
// program; keep it there, since a local array would end with the call and leave any view of it
// dangling. Codes are distinct only inside one catalogue: B is Bracken here but Bellwether /
// Brimstone in solo(), and S is Sextant here but Sandpiper there. A caller must therefore settle
// which catalogue it wants before a code means one particular song.
Catalogue laterGroup() { return sections; }

} // namespace vornix::catalogue
