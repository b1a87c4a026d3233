// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tavro: the band's albums in order of year, then one recording outside them.
//
// One line an entry: codes (capitals first, then small letters), title,
// album, time, writers; `alone` leaves a field untouched, "" empties it. Only
// the entries that open a section carry the album's year.
//
// Adding a forgotten song: put one line into its album's section, with a
// code that begins with no other code (so not with a letter that has a
// one-letter code), that begins no other code and that begins with no
// guard-list code; then the prefix figures and the typing paths stay as they
// are. The catalogue suites then fail, naming what moved, and their expected
// numbers need the new song counted in: in tests/catalogue/tst_catalogue_figures.cpp
// the band's row (entries, codes, the code's length, times, credits, field
// usage); in tests/catalogue/tst_band_catalogue.cpp the section's row
// (entries; times in sections 1, 3 and 9) and the text counts it touches
// (titles, release dates, times written empty or left alone, whole-band
// credits).
//
// The 2002 edition keeps every entry and code, gives most songs of sections
// 1 to 8 their playing times, mends a few titles and adds one recording at
// the end. An entry it corrects holds both texts in its line:
// ofEdition<Write>(first edition's, 2002 edition's); each program keeps only
// its own.

#include "catalogue/catalogues.h"
#include "editions/edition.h"

namespace vornix::catalogue {

namespace {

#if !VORNIX_EDITION_2002
// Compilations and live albums. The 2002 edition has no guard list and no guest song.
constexpr std::string_view guardCodes[] = {
    "LA",   "la",   // Live Anthems
    "LAB",  "lab",  // Live at Brenholt
    "LAT",  "lat",  // Live at Tollmere
    "LAKS", "laks", // Live at Kessel Square
    "SC",   "sc",   // Singles Collection
    "BOT1", "bot1", // Best of Tavro 1
    "BOT2", "bot2", // Best of Tavro 2
    "EDAR", "edar", // Early Demos and Rarities
    "TRY",  "try",  // The Rough Years
    "OTRN", "otrn", // On the Road North
    "NSIH", "nsih", // No Sleep in Hallowmere
    "TLS",  "tls",  // The Lost Sessions
    "HATS", "hats", // Hits and the Strays
    "SOTB", "sotb", // Songs of the Backroom
    "TAL",  "tal",  // Tavro Alive
};

constexpr special::GuestEntry guestSong{"Mid Car", "MID CAR", "Midnight Carousel", "Glass Harbour"};
#endif

// 1. Tavro (1979)
// clang-format off
constexpr Entry tavro[] = {
    {{"T", "t"}, "", "Tavro - 1979", alone, alone},
    {{"STTA", "stta"}, "Slow Train to Ardlow (14th Apr '79)", "Tavro", "3.52", "Kerrow/Vennick"},
    {{"CHIW", "chiw"}, "Cold Hands in Winter", "Tavro", "3.05", "Kerrow/Vennick"},
    {{"WAWW", "waww"}, "Wire and Whistle Waltz", "Tavro", "2.48", "Vennick"},
    {{"BS", "bs"}, "Borderline Saints (22nd Aug '79)", "Tavro", "4.11", "Kerrow"},
    {{"UTOP", "utop"}, "Under the Old Pier", "Tavro", "3.37", "Kerrow/Vennick"},
    {{"R", "r"}, "Rust / Reckoner", "Tavro / Harrowgate Fair", ofEdition<Write>("3.41 / ?", "3.47 / ?"), "Kerrow/Vennick / Kerrow"},
    {{"WTHMD", "wthmd"}, "When the Hollow Men Dance", "Tavro", "5.02", "Kerrow/Hathlow"},
    {{"LNFTTI", "lnftti"}, "Last Night Ferry to the Island", "Tavro", "4.26", "Vennick/Drayle"},
    {{"TAGGW", "taggw"}, "Through a Green Glass Window", "Tavro", "3.14", "Kerrow"},
    {{"KTWG", "ktwg"}, "Kiss the Weathercock Goodnight (2nd Nov '79)", "", "", "Kerrow/Vennick"},
    {{"SIW", "siw"}, "Sister Ivy's Wedding (9th Feb '79)", "Tavro / Tavro II", ofEdition<Write>("", "a)3.12 / b)3.20"), "Kerrow/Vennick"},
};
// clang-format on

// 2. Tavro II (1980)
// clang-format off
constexpr Entry tavroII[] = {
    // In small letters the numeral is a digit: "tii" is no code.
    {{"TII", "t2"}, "", "Tavro II - 1980", alone, alone},
    {{"CTL", "ctl"}, "Carry the Lamp (21st Mar '80)", "Tavro II", ofEdition<Write>("", "3.44"), "Kerrow/Vennick"},
    {{"F", "f"}, "Firebrand / Fathom", "Tavro II / Black Lantern Parade", ofEdition<Write>("", "4.05 / "), "Kerrow/Vennick / Drayle"},
    // One song under two codes, with and without the article's initial.
    {{"TLD", "tld"}, "The Long Descent", "Tavro II", ofEdition<Write>("", "5.31"), "Kerrow"},
    {{"LD", "ld"}, "The Long Descent", "Tavro II", ofEdition<Write>("", "5.31"), "Kerrow"},
    {{"KAR", "kar"}, "Keel and Rudder (30th May '80)", "Tavro II", ofEdition<Write>("", "3.02"), "Kerrow/Vennick"},
    {{"BH", "bh"}, "Breakwater Heart", "Tavro II", ofEdition<Write>("", "4.16"), "Vennick"},
    {{"HMOT", "hmot"}, "Heart Made of Tin (14th Jul '80)", "Tavro II", ofEdition<Write>("", "3.27"), "Kerrow/Drayle"},
    {{"WOTW", "wotw"}, "Winter on the Wolds (8th Oct '80)", "Tavro II", ofEdition<Write>("", "4.48"), "Kerrow/Vennick"},
    {{"DITCL", "ditcl"}, "Dancing in the Copper Light", "Tavro II", ofEdition<Write>("", "3.55"), "Hathlow"},
    {{"DTOQR", "dtoqr"}, "Down the Old Quarry Road", "Tavro II", ofEdition<Write>("", "2.59"), "Kerrow/Vennick"},
    {{"WTPW", "wtpw"}, "Where the Preacher Walks (13th Dec '80)", "Tavro II", ofEdition<Write>("", "4.21"), "Kerrow"},
};
// clang-format on

// 3. Paper Cathedrals (1981)
// clang-format off
constexpr Entry paperCathedrals[] = {
    {{"PC", "pc"}, "Paper Cathedrals", "Paper Cathedrals - 1981", "4.44", "Kerrow/Vennick"},
    // Mid Car is Midnight Carousel of The Glass Harbour, the solo window's guest song.
    {{"MC", "mc"}, "Mercy Coast (12th Jun '81) / Mid Car", "Paper Cathedrals / The Glass Harbour", "", "Kerrow/Vennick / Kerrow"},
    {{"SA", "sa"}, "Sleepwalker's Almanac (30th Aug '81)", "Paper Cathedrals", "3.58", "Kerrow"},
    {{"D", "d"}, "Driftwood / Dovetail", "Paper Cathedrals / Northern Tongues", ofEdition<Write>("", "3.09"), "Vennick / Kerrow/Drayle"},
    {{"ROTBT", "rotbt"}, "Rain on the Bell Tower", "Paper Cathedrals", "3.21", "Kerrow/Vennick"},
    {{"YHLR", "yhlr"}, "Your Hands Like Rivers", "Paper Cathedrals", "4.02", "Kerrow"},
    {{"SAS", "sas"}, "Saint Agnes Street", "Paper Cathedrals", "2.57", "Vennick/Hathlow"},
    {{"TWOF", "twof"}, "The Weight of Feathers", "Paper Cathedrals", "5.16", "Kerrow/Vennick"},
    {{"CFAS", "cfas"}, "Candle for a Stranger (2nd Nov '81)", "Paper Cathedrals", "3.49", "Kerrow"},
    {{"GITG", "gitg"}, "Gravel in the Gold", "Paper Cathedrals", "3.33", "Vennick"},
    {{"NTTT", "nttt"}, "Now the Tide Turns", "Paper Cathedrals", "4.18", "Kerrow/Vennick"},
    {{"O", "o"}, "Oakapple", "Paper Cathedrals", "2.42", "Vennick"},
    {{"RSOM", "rsom"}, "Red Sky Over Marrick", "Paper Cathedrals", "6.05", "Kerrow/Vennick/Drayle"},
    {{"FTOTN", "ftotn"}, "Forgotten Towns of the North (4th Jan '82)", "Paper Cathedrals", "3.46", "Kerrow/Vennick"},
};
// clang-format on

// 4. The Glass Harbour (1983)
// clang-format off
constexpr Entry theGlassHarbour[] = {
    {{"TGH", "tgh"}, "", "The Glass Harbour - 1983", alone, alone},
    // Fans type the year too, with or without its apostrophe.
    {{"ET", "et", "'82", "82"}, "Eighty-Two", "The Glass Harbour", ofEdition<Write>("", "3.38"), "Kerrow/Vennick"},
    {{"LK", "lk"}, "Lighthouse Keeper (7th Feb '83)", "The Glass Harbour", ofEdition<Write>("", "4.12"), "Kerrow"},
    {{"BI", "bi"}, "Breaking Ice", "The Glass Harbour", ofEdition<Write>(alone, "3.51"), "Vennick/Hathlow"},
    {{"AHFS", "ahfs"}, ofEdition<Write>("A Hymn for Sailers", "A Hymn for Sailors"), "The Glass Harbour", ofEdition<Write>("", "2.47"), "Kerrow"},
    {{"UW", "uw"}, "Undertow Waltz", "The Glass Harbour", ofEdition<Write>(alone, "4.03"), "Vennick"},
    {{"QLS", "qls"}, "Quiet Like Snow (16th Sep '83)", "The Glass Harbour", ofEdition<Write>("", "3.26"), "Kerrow/Vennick"},
    {{"S", "s"}, "Seaglass (11th May '83)", "The Glass Harbour", ofEdition<Write>("", "3.57"), "Kerrow/Vennick"},
    {{"TMWTSIG", "tmwtsig"}, "Tell Me Why the Sea Is Grey", "The Glass Harbour", ofEdition<Write>(alone, "5.14"), "Kerrow"},
    {{"HLGD (FS)", "hlgd (fs)"}, "Harbour Lights Go Down (Ferryman's Song)", "The Glass Harbour", ofEdition<Write>("", "4.39"), "Kerrow/Vennick"},
    {{"EBCI", "ebci"}, "Evening Boats Come In", "The Glass Harbour", ofEdition<Write>(alone, "3.08"), "Hathlow"},
    {{"CBL", "cbl"}, "Come Back Lighter", "The Glass Harbour", ofEdition<Write>("", "3.45"), "Kerrow/Drayle"},
};
// clang-format on

// 5. Northern Tongues (1984)
// clang-format off
constexpr Entry northernTongues[] = {
    {{"NT", "nt"}, "", "Northern Tongues - 1984", alone, alone},
    {{"IITB", "iitb"}, ofEdition<Write>("Iron in the Blood (19th Mar '84", "Iron in the Blood (19th Mar '84)"), "Northern Tongues", ofEdition<Write>("", "4.22"), "Kerrow/Vennick"},
    {{"HOS", "hos"}, "Hearts of Slate", "Northern Tongues", ofEdition<Write>("", "3.19"), "Kerrow"},
    {{"GLOTM", "glotm"}, "Ghost Light on the Moor (2nd Jul '84)", "Northern Tongues", ofEdition<Write>("", "5.06"), "Vennick"},
    {{"CONAA", "conaa"}, "Captain of Nothing at All", "Northern Tongues", ofEdition<Write>("", "3.33"), "Kerrow/Hathlow"},
    {{"MP", "mp"}, ofEdition<Write>("Moorland psalm", "Moorland Psalm"), "Northern Tongues", ofEdition<Write>("", "2.54"), "Kerrow"},
    // Typed letter by letter this code stops at the guard list's "SC"; only a paste reaches it.
    {{"SCS", "scs"}, "Slate Cutter's Song", "Northern Tongues", ofEdition<Write>("", "3.41"), "Kerrow/Vennick"},
    {{"C", "c"}, "Candlemas (14th Dec '84)", "Northern Tongues", ofEdition<Write>("", "3.12"), "Kerrow/Vennick"},
    {{"G", "g"}, "Gallowglass / Glasshouse / Goldcrest", "Northern Tongues / Tidewater / Kingfisher Road", ofEdition<Write>("", "5.12 / ? / ?"), "AV / TH / JK"},
    {{"IICWBATM", "iicwbatm"}, "If I Could Walk Back Across the Moor", "Northern Tongues", ofEdition<Write>("", "6.02"), "Kerrow"},
    {{"STTMC", "sttmc"}, "Stay Till the Morning Comes (10th Nov '84)", "Northern Tongues", ofEdition<Write>("", "4.15"), "Kerrow"},
};
// clang-format on

// 6. Foundry Hymns (1986)
// clang-format off
constexpr Entry foundryHymns[] = {
    {{"FH", "fh"}, "", "Foundry Hymns - 1986", alone, alone},
    {{"KB", "kb"}, ofEdition<Write>("Kettle Black (3rd Mar '86)", "Kettle Black (3rd Mar '86 - from Foundry Hymns)"), "Foundry Hymns", ofEdition<Write>("", "3.36"), "Kerrow/Vennick"},
    {{"ATFOH", "atfoh"}, "All the Fires of Home", "Foundry Hymns", ofEdition<Write>("", "4.27"), "Kerrow"},
    {{"MH", "mh"}, "Machine Heart (9th Jun '86)", "Foundry Hymns", ofEdition<Write>("", "3.53"), "Vennick/Drayle"},
    {{"SFOCT", "sfoct"}, "Sparks Fly Over Caddon Town", "Foundry Hymns", ofEdition<Write>("", "4.08"), "Kerrow/Vennick"},
    {{"WMC", "wmc"}, "Working Men's Choir (8th Sep '86)", "Foundry Hymns", ofEdition<Write>("", "5.19"), "Kerrow"},
    {{"MHGH", "mhgh"}, "Mill Hands Going Home", "Foundry Hymns", ofEdition<Write>("", "3.24"), "Drayle"},
    {{"YFBC", "yfbc"}, "Yesterday's Furnace Burns Cold", "Foundry Hymns", ofEdition<Write>("", "4.41"), "Kerrow/Vennick"},
    {{"PMG", "pmg"}, "Poor Man's Gold (14th Oct '86)", "Foundry Hymns", ofEdition<Write>("", "3.58"), "Kerrow/Vennick"},
    {{"WHOTLS", "whotls"}, "Walking Home on the Last Shift", "Foundry Hymns", ofEdition<Write>("", "6.14"), "Kerrow"},
    {{"DOTM (SB)", "dotm (sb)"}, "Daughters of the Mill (Strike Ballad)", "Foundry Hymns", ofEdition<Write>("", "5.47"), "Kerrow/Hathlow"},
};
// clang-format on

// 7. Tidewater (1987), music for a television serial; no entry gives its year.
constexpr Entry tidewater[] = {
    {{"TTT (MT)", "ttt (mt)"}, "The Tidewater Theme (Main Titles)", "Tidewater", "", "Vennick"},
    {{"ES", "es"}, "Estuary Song", "Tidewater", "", "Vennick"},
    {{"LWACS", "lwacs"}, "Low Water at Caddon Sands", "Tidewater", "", "Vennick/Hathlow"},
    {{"CCOTM", "ccotm"}, "Curlew Calling Over the Marsh", "Tidewater", "", "Kerrow"},
    {{"FTR", "ftr"}, "Flood Tide Rising", "Tidewater", "", "Vennick"},
    {{"ML", "ml"}, "Mooring Lines", "Tidewater", "", "Kerrow/Vennick"},
    {{"BOTDV", "botdv"}, "Bells of the Drowned Village", "Tidewater", "", "Kerrow"},
    {{"OMOT", "omot"}, "Oyster Men of Tollard", "Tidewater", "", "Kerrow/Hathlow"},
    {{"HAHT", "haht"}, "Heron at High Tide", "Tidewater", "", "Vennick"},
    {{"TTT (ET)", "ttt (et)"}, "The Tidewater Theme (End Titles)", "Tidewater", "", "Vennick"},
};

// 8. Black Lantern Parade (1988)
// clang-format off
constexpr Entry blackLanternParade[] = {
    {{"BLP", "blp"}, "", "Black Lantern Parade - 1988", alone, alone},
    {{"POF", "pof"}, "Parade of Fools (12th Feb '88)", "Black Lantern Parade", ofEdition<Write>("", "3.29"), "JK/AV"},
    {{"MFTC", "mftc"}, "Money for the Carnival", "Black Lantern Parade", ofEdition<Write>("", "4.02"), "JK"},
    {{"SW", "sw"}, "Stilt Walker / Silver Wheel", "Black Lantern Parade / Kingfisher Road", ofEdition<Write>("", "4.33"), "JK/AV / AV"},
    {{"TRL", "trl"}, "The Ringmaster's Lament", "Black Lantern Parade", ofEdition<Write>("", "5.11"), "JK/AV"},
    {{"ANFT", "anft"}, "A Night for Tumblers", "Black Lantern Parade", ofEdition<Write>("", "3.47"), "JK/TH"},
    {{"BFB", "bfb"}, "Bright Fires Burning", "Black Lantern Parade", ofEdition<Write>("", "3.16"), "AV/MD"},
    {{"BABOTG", "babotg"}, "Brass and Bonfire on the Green (29th Oct '88)", "Black Lantern Parade", ofEdition<Write>("", "4.54"), "JK/AV"},
    {{"TLP", "tlp"}, "The Lantern Procession", "Black Lantern Parade", ofEdition<Write>(alone, "2.38"), alone},
    {{"CCATF", "ccatf"}, "Cold Comfort at the Fair", "Black Lantern Parade", ofEdition<Write>("", "3.42"), "JK"},
    {{"KTD (TWOD)", "ktd (twod)"}, "Knife Thrower's Daughter (The Wheel of Death)", "Black Lantern Parade", ofEdition<Write>("", "5.25"), "JK/AV"},
};
// clang-format on

// 9. Meridian Suite (1990), a double album, one voyage from the overture to the coda.
// clang-format off
constexpr Entry meridianSuite[] = {
    // The overture is named after the album's first word; the header follows it.
    {{"M", "m"}, "Meridian", "Meridian Suite - 1990", alone, alone},
    {{"MS", "ms"}, "", "Meridian Suite - 1990", alone, alone},
    {{"LPM", "lpm"}, "Leaving Port Meridian (5th Mar '90)", "Meridian Suite", "4.12", "JK/AV"},
    {{"ATL (O)", "atl (o)"}, "Across the Line (Outward)", "Meridian Suite", "3.48", "JK/AV"},
    {{"RTSG", "rtsg"}, "Reading the Storm Glass", "Meridian Suite", "5.21", "AV"},
    {{"B (SFTD)", "b (sftd)"}, "Ballast (Song for the Drowned)", "Meridian Suite", "6.40", "JK/AV/TH"},
    {{"HOTN", "hotn"}, "Hymn of the Navigator", "Meridian Suite", "2.55", "JK"},
    {{"DWTCLB (ITD)", "dwtclb (itd)"}, "Down Where the Cold Lights Burn (Into the Dark)", "Meridian Suite", "7.12", "JK/AV"},
    {{"DTWR", "dtwr"}, "Down the Whale Road", "Meridian Suite", "4.47", "AV/MD"},
    {{"SON", "son"}, "Stars Over Nowhere", "Meridian Suite", "3.36", "JK"},
    {{"SFTMWS (AS)", "sftmws (as)"}, "Song for the Men Who Stayed (At Sea)", "Meridian Suite", "5.58", "JK"},
    {{"DR", "dr"}, ofEdition<Write>("Dead Reckoning / Dark Roads / Dust Rising", "Dead Reckoning / Dark Roads (17th Nov '86) / Dust Rising"), "Meridian Suite / Foundry Hymns / Tidewater", ofEdition<Write>("5.40", "5.40 / 3.55 / ?"), "JK/AV / JK / AV"},
    {{"COLL (PO)", "coll (po)"}, "Cape of Lost Letters (Part One)", "Meridian Suite", "4.05", "JK/AV"},
    {{"COLL (PT)", "coll (pt)"}, "Cape of Lost Letters (Part Two)", "Meridian Suite", "3.50", "JK/AV"},
    {{"TMW", "tmw"}, "The Mutiny Waltz", "Meridian Suite", "4.31", "Tavro"},
    {{"LFTB", "lftb"}, "Lament for the Bosun", "Meridian Suite", "3.02", "JK"},
    {{"WHS", "whs"}, "Welcome Home Sailor (16th Jul '90)", "Meridian Suite", "4.09", "JK/AV"},
    {{"WHS (R)", "whs (r)"}, "Welcome Home Sailor (Reprise)", "Meridian Suite", "1.44", "JK/AV"},
    {{"ATL (H)", "atl (h)"}, "Across the Line (Homeward)", "Meridian Suite", "4.26", "JK/AV"},
    {{"LLOTDW (C)", "llotdw (c)"}, "Last Light on the Dark Water (Coda)", "Meridian Suite", "6.58", "JK/AV/TH/MD"},
};
// clang-format on

// 10. Kingfisher Road (1992)
constexpr Entry kingfisherRoad[] = {
    {{"KR", "kr"}, "Kingfisher Road", "Kingfisher Road - 1992", alone, alone},
    {{"BWOW", "bwow"}, "Blue Wing Over Water (3rd Feb '92)", "Kingfisher Road", "", "JK/AV"},
    {{"RP", "rp"}, "Riverbank Parliament", "Kingfisher Road", "", "JK"},
    {{"EBIB", "ebib"}, "Every Bridge Is Burning (6th Jul '92)", "Kingfisher Road", "", "JK/AV"},
    {{"SS", "ss"}, "Swallow Summer (18th May '92)", "Kingfisher Road", "", "JK/AV"},
    {{"WTYFIG", "wtyfig"}, "Where the Yellow Flag Iris Grows", "Kingfisher Road", "", "AV"},
    {{"HTB (WTWC)", "htb (wtwc)"}, "Holding the Bank (When the Water Comes)", "Kingfisher Road", "", "JK/TH"},
    {{"SSOTW", "ssotw"}, "Summer Swans on the Weir", "Kingfisher Road", "", "AV"},
    {{"OH", "oh"}, "Otter's Holt", "Kingfisher Road", "", "JK"},
    {{"NAD", "nad"}, "Nettle and Dock (14th Sep '92)", "Kingfisher Road", "", "JK/AV"},
    {{"B", "b"}, "Bittern", "Kingfisher Road", "", "AV/TH/MD"},
    {{"HTGM", "htgm"}, "Hear the Green Man", "Kingfisher Road", "", "JK/AV"},
};

// 11. Harrowgate Fair (1994)
// clang-format off
constexpr Entry harrowgateFair[] = {
    {{"HF", "hf"}, "", "Harrowgate Fair - 1994", alone, alone},
    {{"HFM", "hfm"}, "Horse Fair Morning (23rd Jun '94)", "Harrowgate Fair", "", "JK/AV"},
    {{"RAB", "rab"}, "Ribbons and Brass (7th Mar '94)", "Harrowgate Fair", "", "JK/AV"},
    {{"TC", "tc"}, "Tinker's Cart", "Harrowgate Fair", "", "JK"},
    {{"HSATCS", "hsatcs"}, "Hoopla Stalls and the Coconut Shy", "Harrowgate Fair", "", "AV/MD"},
    {{"LRATBB", "lratbb"}, "Last Round at the Boxing Booth", "Harrowgate Fair", "", "TH/MD"},
    {{"PFTG", "pftg"}, "Penny for the Guy (31st Oct '94)", "Harrowgate Fair", "", "JK/AV"},
    {{"DRT", "drt"}, "Drummer's Rest Tavern", "Harrowgate Fair", "", "JK"},
    {{"UTFL", "utfl"}, "Under the Ferris Light", "Harrowgate Fair", "", "AV"},
    {{"WODR (RARAR)", "wodr (rarar)"}, "Wall of Death Rider (Round and Round and Round)", "Harrowgate Fair", "", "Tavro"},
};
// clang-format on

// 12. Borrowed Fire (1995), songs by other writers: left out of the members' counts.
constexpr Entry borrowedFire[] = {
    {{"BF", "bf"}, "Borrowed Fire", "Borrowed Fire - 1995", "", "Penhallow"},
    {{"CMTOAS", "cmtoas"}, "Cold Mill Town on a Sunday", "Borrowed Fire", "", "Quarrell"},
    // Typed letter by letter this code stops at the guard list's "SC"; only a paste reaches it.
    {{"SCC", "scc"}, "Sea Coal Carriers (4th Sep '95)", "Borrowed Fire", "", "Ostley"},
    {{"LWTTT", "lwttt"}, "Lamplighter Walks the Town Tonight", "Borrowed Fire", "", "Brannagh"},
    {{"WTRR", "wtrr"}, "When the Rivers Rise", "Borrowed Fire", "", "Fenwright/Marrable"},
    {{"SWOTH", "swoth"}, "Sweet William of the Hills", "Borrowed Fire", "", "Delacort"},
    {{"BAAB", "baab"}, "Brown Ale and Barley", "Borrowed Fire", "", "Saltash"},
    {{"UAPM", "uapm"}, "Under a Poacher's Moon", "Borrowed Fire", "", "Penhallow"},
    {{"PCTM", "pctm"}, "Pedlar's Cart to Market", "Borrowed Fire", "", "Quarrell/Ostley"},
};

// 13. Wolf Season (1997)
constexpr Entry wolfSeason[] = {
    {{"WS", "ws"}, "Wolf Season", "Wolf Season - 1997", alone, alone},
    {{"TTHM", "tthm"}, "Through the Hungry Months (10th Feb '97)", "Wolf Season", "", "Tavro"},
    {{"P", "p"}, "Pilgrim / Pariah", "Wolf Season / Quiet Engines", "", "Tavro"},
    {{"SOTR", "sotr"}, "Snow on the Ridge", "Wolf Season", "", "Kerrow/Vennick"},
    {{"FTPL", "ftpl"}, "Follow the Pack Leader", "Wolf Season", "", "Kerrow"},
    {{"EITT", "eitt"}, "Eyes in the Treeline", "Wolf Season", "", "Tavro"},
    {{"WITM", "witm"}, "Woodsmoke in the Morning (2nd Jun '97)", "Wolf Season", "", "Tavro"},
    {{"TTH", "tth"}, "The Trapper's Hut", "Wolf Season", "", "Tavro"},
    {{"HLL", "hll"}, "Hollow Log Lullaby", "Wolf Season", "", "Kerrow"},
    {{"BOTY (WC)", "boty (wc)"}, "Bones of the Year (Winter Count)", "Wolf Season", "", "Tavro"},
    {{"WTTWR", "wttwr"}, "When the Thaw Water Runs (29th Sep '97)", "Wolf Season", "", "Tavro"},
};

// 14. Tallow and Wick (1998)
constexpr Entry tallowAndWick[] = {
    {{"TAW", "taw"}, "Tallow and Wick", "Tallow and Wick - 1998", "", "Tavro"},
    {{"A", "a"}, "Ashes / Anchorage", "Tallow and Wick / Kingfisher Road", "", "Tavro / Vennick"},
    {{"CTLH", "ctlh"}, "Carry the Lamp Home (8th Dec '98)", "Tallow and Wick", "", "Tavro"},
    {{"HH", "hh"}, "Honey House", "Tallow and Wick", "", "Tavro"},
    {{"BSAM", "bsam"}, "Beeswax Smoke at Midnight", "Tallow and Wick", "", "Tavro"},
    {{"LTLIEW", "ltliew"}, "Light the Lamps in Every Window", "Tallow and Wick", "", "Tavro"},
    {{"NC", "nc"}, "Night Chandler", "Tallow and Wick", "", "Vennick"},
    {{"WOG", "wog"}, "Wick of Gold", "Tallow and Wick", "", "Tavro"},
    {{"ITDH", "itdh"}, "In the Dark Hours (15th Mar '98)", "Tallow and Wick", "", "Tavro"},
};

// 15. Quiet Engines (2000)
// clang-format off
constexpr Entry quietEngines[] = {
    {{"QE", "qe"}, "Quiet Engines", "Quiet Engines - 2000", "", "Tavro"},
    {{"RTM", "rtm"}, "Rail to Morning (6th Mar '00)", "Quiet Engines", "", "Tavro"},
    {{"JY", "jy"}, "Junction Yard", "Quiet Engines", "", "Tavro"},
    {{"IH", "ih"}, "Iron Horses (12th Jun '00)", "Quiet Engines", "", "Tavro"},
    {{"TLCH (TTST)", "tlch (ttst)"}, "The Last Carriage Home (Through the Sleeping Towns)", "Quiet Engines", "", "Tavro"},
    {{"GS", "gs"}, "Goods Shed", "Quiet Engines", "", "Tavro"},
    {{"SFTN", "sftn"}, "Slow Freight to Nowhere", "Quiet Engines", "", "Hathlow"},
    {{"PW", "pw"}, "Points Worker", "Quiet Engines", "", "Kerrow"},
    {{"EN", "en"}, "Engine Night", "Quiet Engines", "", "Tavro"},
    {{"DTCOL", "dtcol"}, "Down the Coal Orchard Line", "Quiet Engines", "", "Tavro"},
    {{"BLC", "blc"}, "Branch Line Closing (20th Nov '00)", "Quiet Engines", "", "Tavro"},
};
// clang-format on

// 16. The Long Road Back (2001)
constexpr Entry theLongRoadBack[] = {
    {{"TLRB", "tlrb"}, "", "The Long Road Back - 2001", alone, alone},
    {{"FLOTLR", "flotlr"}, "First Light on the Long Road (1st Oct '01)", "The Long Road Back", alone, alone},
};

// After the albums: recordings that are on none of them; the 2002 edition
// adds one that came out since the first.
constexpr Entry outsideTheAlbums[] = {
    {{"SOA", "soa"}, "Snowfall Over Ardlow (24th Dec '85)", "", alone, alone},
#if VORNIX_EDITION_2002
    {{"COS", "cos"}, "Carol of Salt", "free flexi-disc with Harbour Lights magazine", alone, alone},
#endif
};

// clang-format off
constexpr Section sections[] = {
    {tavro}, {tavroII}, {paperCathedrals}, {theGlassHarbour},
    {northernTongues}, {foundryHymns}, {tidewater}, {blackLanternParade},
    {meridianSuite}, {kingfisherRoad}, {harrowgateFair}, {borrowedFire},
    {wolfSeason}, {tallowAndWick}, {quietEngines}, {theLongRoadBack},
    {outsideTheAlbums},
};
// clang-format on

} // namespace

Catalogue band() { return sections; }
#if !VORNIX_EDITION_2002
std::span<const std::string_view> bandGuardCodes() { return guardCodes; }
const special::GuestEntry &bandGuestSong() { return guestSong; }
#endif

} // namespace vornix::catalogue
