// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The members' own records: three performer groups, each with its albums in
// order of year, then recordings outside those albums. The 2002 edition adds
// one record between the first two groups.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

namespace {

// Kerrow: Quiet Engines (1984), also issued as Lanterns & Lace.
// clang-format off
constexpr Entry quietEngines[] = {
    {{"QE", "qe"}, "", "Quiet Engines - 1984", alone, alone},
    {{"L&L", "l&l"}, "", "Lanterns & Lace - 1984", "", ""},
    {{"L & L", "l & l"}, "", "Lanterns & Lace - 1984", "", ""},
    {{"L+L", "l+l"}, "", "Lanterns & Lace - 1984", "", ""},
    {{"L + L", "l + l"}, "", "Lanterns + Lace - 1984", "", ""},
    {{"W", "w"},
        "Wayfarer / Whitewater / Wickerwork / Wintering", "Quiet Engines / Paper Moths / Glasswork / Wire Orchard", "", ""},
    {{"ERL", "erl"}, "Engine Room Lullaby", "Quiet Engines aka Lanterns & Lace - 1984", "", "Kerrow"},
    {{"LCM", "lcm"},
        "Lace Curtain Morning (2nd Jul '84)", "Quiet Engines aka Lanterns & Lace - 1984", "", "Kerrow/Brannock"},
};
// clang-format on

// Kerrow: Paper Moths (1987).
// clang-format off
constexpr Entry paperMoths[] = {
    {{"PM", "pm"}, "Paper Moths (9th Feb '87)", "Paper Moths - 1987", "", "Kerrow"},
    {{"HTM", "htm"}, "Halfway To Morning (18th May '87)", "Paper Moths - 1987", "", "Kerrow/Osterlo"},
    {{"SHR", "shr"}, "Small Hours Radio", "Paper Moths - 1987", "", "Kerrow"},
    {{"B", "b"},
        "Bellwether / Brimstone", "Paper Moths (1987) / Glasswork (1990)", "", "Kerrow / Kerrow/Vell"},
    {{"ATRAC", "atrac"}, "All The Rooms Are Cold", "Paper Moths - 1987", "", "Kerrow"},
    {{"RB", "rb"}, "Rope Bridge", "Paper Moths - 1987", "", "Kerrow/Osterlo"},
    {{"NA", "na"}, "November Again (14th Nov '87)", "Paper Moths - 1987", "", "Kerrow"},
    {{"COS (ET)", "cos (et)"}, "Crow Over Stonehill (Early Take)", "Paper Moths - 1987", "", "Kerrow"},
    {{"COS", "cos"}, "Crow Over Stonehill (Early Take)", "Paper Moths - 1987", "", "Kerrow"},
    {{"TMS", "tms"}, "Tell Me Slowly", "Paper Moths - 1987", "", "Kerrow/Tessary"},
    {{"UL", "ul"}, "Under Lamplight", "Paper Moths - 1987", "", "Kerrow"},
    {{"D", "d"}, "Doorways", "Paper Moths - 1987", "", "JK/AV"},
};
// clang-format on

// Kerrow: Glasswork (1990).
constexpr Entry glasswork[] = {
    {{"G", "g"}, "Glasswork (3rd Apr '90)", "Glasswork - 1990", "", ""},
    {{"FITV", "fitv"}, "Fever In The Valley", "Glasswork - 1990", "", ""},
    {{"KB", "kb"}, "Kingfisher Blue (? Aug '90)", "Glasswork - 1990", "", ""},
    {{"LL", "ll"}, "Lately Lonesome", "Glasswork - 1990", "", ""},
    {{"HNH", "hnh"}, "Hush Now Hannah", "Glasswork - 1990", "", ""},
    {{"P", "p"}, "Pilgrim / Pennywhistle", "Glasswork (1990) / Wire Orchard (1995)", "", ""},
    {{"RR", "rr"}, "Rainwater Road", "Glasswork (1990)", "", ""},
    {{"OTRK", "otrk"}, "Only The River Knows (22nd Jun '90)", "Glasswork - 1990", "", ""},
    {{"MITH", "mith"}, "Mirrors In The Hall", "Glasswork - 1990", "", ""},
    {{"ACOMW", "acomw"}, "A Coat Of Many Winters", "Glasswork - 1990", "", ""},
    {{"NH", "nh"}, "Nearly Home", "Glasswork - 1990", "", ""},
    {{"SAS", "sas"}, "Stone And Salt", "Glasswork - 1990", "", ""},
};

// Kerrow: Wire Orchard (1995).
// clang-format off
constexpr Entry wireOrchard[] = {
    {{"WO", "wo"}, "Wire Orchard (6th Mar '95)", "Wire Orchard - 1995", alone, "Kerrow"},
    {{"LTL", "ltl"}, "Last Train Leaving", "Wire Orchard - 1995", "", ""},
    {{"T", "t"},
        "Tinder / Thimble / *Tallow / Tangent / Thistledown",
        "Wire Orchard (95) / *Paper Moths (87) / Glasswork (90)",
        "",
        ""},
    {{"H", "h"}, "Hailstone / Hearthside", "Wire Orchard - 1995", "", ""},
    {{"R", "r"}, "Riverine / Ropewalk", "Wire Orchard (1995) / Paper Moths (1987)", "", ""},
    {{"F", "f"},
        "Foxglove / Firebrand / Flintlock", "Wire Orchard (95) / Glasswork (90) / Quiet Engines (84)", "", ""},
    {{"OG", "og"}, "Orchard Gate", "Wire Orchard - 1995", "", ""},
    {{"SBL", "sbl"}, "Slow Burning Lamp", "Wire Orchard - 1995", "", ""},
    {{"CKM", "ckm"}, "Copper Kettle Morning", "Wire Orchard - 1995", "", ""},
    {{"NB", "nb"}, "Northbound Blues", "Wire Orchard - 1995", "", ""},
    {{"YWTW", "ywtw"}, "You Were The Weather (1st May '95)", "Wire Orchard - 1995", "", ""},
    {{"DID", "did"}, "Drowning In Daylight", "Wire Orchard - 1995", "", ""},
    {{"ATF", "atf"}, "Ask The Ferryman", "Wire Orchard - 1995", "", ""},
    {{"VR", "vr"}, "Velvet Ruin", "Wire Orchard - 1995", "", ""},
    {{"CIH", "cih"}, "Cold Iron Hymn", "Wire Orchard - 1995", "", ""},
    {{"SA", "sa"}, "Salt Air", "Wire Orchard - 1995", "", ""},
    {{"MHT", "mht"}, "Morning Has Teeth", "Wire Orchard - 1995", "", ""},
    {{"GBC", "gbc"}, "Gone By Candlemas", "Wire Orchard - 1995", "", ""},
};
// clang-format on

#if VORNIX_EDITION_2002
// Kerrow and Vennick: Duets At The Harbour Inn (1997), dated to the day.
constexpr Entry duetsAtTheHarbourInn[] = {
    {{"DATHI", "dathi"}, "", "Duets At The Harbour Inn - 14 Jun '97", "", "Kerrow / Vennick"},
};
#endif

// Vennick: Open Tuning (1986).
constexpr Entry openTuning[] = {
    {{"OT", "ot"}, "Open Tuning (1st Oct '86)", "Open Tuning - 1986", "", "Vennick"},
    {{"BS", "bs"}, "Bottleneck Sunday (12th Jan '87)", "Open Tuning - 1986", "", "Vennick"},
    {{"EHM", "ehm"}, "Eleven Hundred Miles", "Open Tuning - 1986", "", "Vennick/Orrin"},
    {{"DI", "di"}, "Drover's Inn", "Open Tuning - 1986", "", "Vennick"},
    {{"T - M", "t - m"}, "Tollgate - Marrowby", "Open Tuning - 1986", "", "Vennick"},
    {{"TM", "tm"}, "Tollgate - Marrowby", "Open Tuning - 1986", "", "Vennick/Orrin"},
    {{"A", "a"}, "Amberline", "Open Tuning - 1986", "", "Vennick"},
    {{"GC", "gc"}, "Ghost Chords", "Open Tuning - 1986", "", "Vennick"},
    {{"NTT", "ntt"}, "Night Train Tuning", "Open Tuning - 1986", "", "Vennick"},
    {{"RS", "rs"}, "Rosewood Stomp", "Open Tuning - 1986", "", "AV/TH"},
    {{"LD", "ld"}, "Lowland Drifter", "Open Tuning - 1986", "", "Vennick"},
};

// Vennick: Steel And Cedar (1989).
constexpr Entry steelAndCedar[] = {
    {{"SAC", "sac"}, "Steel And Cedar", "Steel And Cedar - 1989", "4.12", "Vennick"},
    {{"HRR", "hrr"}, "High Ridge Rag", "Steel And Cedar - 1989", "3.05", "Vennick"},
    {{"C", "c"}, "Cinderwood", "Steel And Cedar - 1989", "5.40", "Vennick"},
    {{"BTR", "btr"}, "Back To Rellick", "Steel And Cedar - 1989", "3.47", "Vennick/Orrin"},
    {{"QW", "qw"}, "Quarry Waltz", "Steel And Cedar - 1989", "2.58", "Vennick"},
    {{"LLOD", "llod"}, "Last Light Over Durran", "Steel And Cedar - 1989", "6.31", "Vennick"},
};

// Vennick: Copper Line (1993).
// clang-format off
constexpr Entry copperLine[] = {
    {{"CL", "cl"}, "Copper Line (2nd Jun '93)", "Copper Line - 1993", "", "Vennick"},
    {{"M", "m"},
        "Meridian / Marrowbone", "Copper Line (1993) / Open Tuning (1986)", "", "Vennick / Vennick/Orrin"},
    {{"SWFTFTCI", "swftftci"},
        "Still Waiting For The Ferry To Come In", "Copper Line - 1993", "", "Vennick/Kerrow"},
    {{"IF", "if"}, "Iron Filings", "Copper Line - 1993", "", "Vennick"},
};
// clang-format on

// Hathlow: Low Road Parade (1987).
// clang-format off
constexpr Entry lowRoadParade[] = {
    {{"LRP", "lrp"}, "", "Low Road Parade - 1987", "", ""},
    {{"BT", "bt"}, "Boat Train", "Low Road Parade - 1987", "", "Hathlow"},
    {{"ATWBT 1977", "atwbt 1977"}, "All The Way Back To 1977", "Low Road Parade - 1987", "", "Hathlow"},
    {{"N", "n"}, "Nightjar (11th Sep '87)", "Low Road Parade - 1987", "", "Hathlow"},
    {{"DTS", "dts"}, "Down To Sixpence", "Low Road Parade - 1987", "", "Hathlow/Drayle"},
    {{"TMDTTWOM", "tmdttwom"},
        "Take Me Down To The Water Once More", "Low Road Parade - 1987", "", "Hathlow"},
    {{"KITD", "kitd"}, "Keeper In The Dark", "Low Road Parade - 1987", "", "Hathlow"},
    {{"RT", "rt"}, "Rivet Town", "Low Road Parade - 1987", "", "TH/MD"},
    {{"HOTH", "hoth"}, "Heart Of The Hull", "Low Road Parade - 1987", "", "Hathlow"},
};
// clang-format on

// Hathlow: Slow Tide Letters (1991).
// clang-format off
constexpr Entry slowTideLetters[] = {
    {{"STL", "stl"}, "Slow Tide Letters (25th Feb '91)", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"C-A-MW", "c-a-mw"}, "Cat-and-Mouse Waltz", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"C-&-MW", "c-&-mw"}, "Cat-and-Mouse Waltz", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"CAMW", "camw"}, "Cat-and-Mouse Waltz", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"O", "o"}, "Oxbow", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"BAH", "bah"}, "Brass And Heather", "Slow Tide Letters - 1991", "", "Hathlow/Pruett"},
    {{"DIS", "dis"}, "Dust In September", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"WWCTLWIG", "wwctlwig"},
        "Who Will Carry The Lantern When I'm Gone", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"PT", "pt"}, "Pier Town (?? '91)", "Slow Tide Letters - 1991", "", "Hathlow"},
    {{"GAH", "gah"}, "Gull And Heron", "Slow Tide Letters - 1991", "", "Hathlow"},
};
// clang-format on

// Hathlow: Saltmarsh Radio (1996).
// clang-format off
constexpr Entry saltmarshRadio[] = {
    {{"SR", "sr"}, "Saltmarsh Radio", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"DOTROR", "dotror"}, "Dancing On The Roof Of Ruin", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"HHT", "hht"}, "Hollow Hill Tavern", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"S", "s"}, "Sandpiper (3rd Jun '96)", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"NTMTLWGOSS", "ntmtlwgoss"},
        "Nobody Told Me The Lights Would Go Out So Soon", "Saltmarsh Radio - 1996", "", "Hathlow"},
    // Shares its code with Last Train Leaving (Wire Orchard), so it lists both songs.
    {{"LTL", "ltl"},
        "Last Train Leaving / Lamps Turned Low", "Wire Orchard (1995) / Saltmarsh Radio (1996)", "", "Kerrow / Hathlow"},
    {{"MF", "mf"}, "Marsh Fire", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"TAG", "tag"}, "Tin And Gravel", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"ED", "ed"}, "Estuary Dawn", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"GTS", "gts"}, "Gone To Seed", "Saltmarsh Radio - 1996", "", "Hathlow"},
    {{"PWH", "pwh"}, "Pale Winter Hymn", "Saltmarsh Radio - 1996", "", "Hathlow"},
};
// clang-format on

// Hathlow: Wreckers' Moon (1999).
// clang-format off
constexpr Entry wreckersMoon[] = {
    {{"WM", "wm"}, "", "Wreckers' Moon - 1999", "", "Hathlow/Drayle"},
    {{"BTPS (LIB)", "btps (lib)"},
        "Burn The Paper Sky (Live In Brannock)", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"BTPS", "btps"}, "Burn The Paper Sky (Live In Brannock)", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"L", "l"}, "Lamplighter 2", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"AWB", "awb"}, "At Wrecker's Bay", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"SFTG", "sftg"}, "Song For The Gannets (22nd Mar '99)", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"HAW", "haw"}, "Halyard And Wheel", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"MITM", "mitm"}, "Moon In The Mast", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"DW", "dw"}, "Dogger Watch", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"RAR", "rar"}, "Rope And Reel", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"ESL", "esl"}, "East Shore Lights", "Wreckers' Moon - 1999", "", "Hathlow"},
    {{"HTLATW", "htlatw"}, "Hold The Light Above The Water", "Wreckers' Moon - 1999", "", "Hathlow"},
};
// clang-format on

// Recordings outside those albums: singles, B-sides, soundtracks, demos.
// clang-format off
constexpr Entry outsideTheAlbums[] = {
    {{"JFTR", "jftr"}, "Just For The Record (3rd Jun '88)", alone, "", "Kerrow"},
    {{"YCGHN", "ycghn"},
        "You Can Go Home Now (21st Sep '89)", "B-side of 'Rope Bridge'", "", "Kerrow/Osterlo"},
    {{"IBL", "ibl"}, "Island Bell Lament (? Mar '91)", "", "", "Vennick"},
    {{"KOTF", "kotf"}, "Kettle On The Fire (12th Dec '92)", alone, "", "Kerrow"},
    {{"DOTROR (PV)", "dotror (pv)"},
        "Dancing On The Roof Of Ruin (Piano Version) (?? '97)", " B-side of Saltmarsh Radio", "", "Hathlow"},
    {{"JB", "jb"}, "Jetty Blues (30th Aug '86)", alone, "", "Vennick"},
    {{"YL", "yl"}, "Yellow Lamps (11th Oct '93)", "Single only", "", "Kerrow"},
    {{"VH", "vh"}, "Velvet Hours (? ? '94)", "", "", "Vennick/Orrin"},
    {{"UW", "uw"}, "Unquiet Water (2nd Feb '88)", "Film soundtrack, The Long Marsh", "", "Hathlow"},
    {{"KF", "kf"}, "Kiln Fire (23rd Jan '90 & 5th Mar '90)", alone, "", "Hathlow/Drayle"},
    {{"IG", "ig"}, "Iron Gull (13th Jul '92 - demo)", "", "", "Hathlow"},
    {{"EOTF", "eotf"},
        "Easy On The Ferryman (4th Sep '96)", "Charity album, Songs For The Lifeboats", "", "Kerrow"},
    {{"IISR", "iisr"}, "Is It Still Raining (?? '98)", alone, "", "Kerrow/Brannock"},
    {{"JWDTTQ", "jwdttq"}, "Jenny Went Down To The Quay (17th May '85)", "", "", "Hathlow"},
    {{"KOTLGC", "kotlgc"}, "Kings Of The Low Grey Coast (8th Nov '97)", "B-side of Sandpiper", "", "Hathlow"},
    {{"QITRHT", "qitrht"}, "Quiet Is The Road Home Tonight (31st Dec '99)", alone, "", "Vennick"},
};
// clang-format on

// clang-format off
constexpr Section sections[] = {
    {quietEngines},   {paperMoths},      {glasswork},      {wireOrchard},  // Kerrow
#if VORNIX_EDITION_2002
    {duetsAtTheHarbourInn},                                                // Kerrow and Vennick
#endif
    {openTuning},     {steelAndCedar},   {copperLine},                     // Vennick
    {lowRoadParade},  {slowTideLetters}, {saltmarshRadio}, {wreckersMoon}, // Hathlow
    {outsideTheAlbums},
};
// clang-format on

} // namespace

// The result has thirteen sections when VORNIX_EDITION_2002 is nonzero and twelve otherwise,
// because the same condition guards both the duets table and its place in the list; change the two
// guards together, or one build names a missing table. Position in the list can matter: LTL is the
// one code held by two tables, first in wireOrchard with Last Train Leaving alone, then in
// saltmarshRadio with both songs, so swapping those sections changes which entry a front-to-back
// scan meets first. Spelling variants are separate entries, such as CAMW, C-A-MW and C-&-MW, so a
// correction to one must be repeated in the others.
Catalogue solo() { return sections; }

} // namespace vornix::catalogue
