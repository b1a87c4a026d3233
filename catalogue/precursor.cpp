// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kesto, the group the band grew out of: its two albums in order of year.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

namespace {

// Harvest Of Tin (1975).
constexpr Entry harvestOfTin[] = {
    {{"HOT", "hot"}, "", "Harvest Of Tin - 1975", "", alone},
    {{"V", "v"}, "Vesper", "Harvest Of Tin - 1975", "3.52", "Kerrow/Vennick"},
    {{"RE", "re"}, "Rain Engine (? Jun '75)", "Harvest Of Tin - 1975", "", "Kerrow"},
    {{"KH", "kh"}, "Kestrel Hill", "Harvest Of Tin - 1975", "4.40", "Vennick"},
    {{"O", "o"}, "Oxblood", "Harvest Of Tin - 1975", "2.49", "Kerrow/Vennick"},
    {{"PK", "pk"}, "Paper Kingdom", "Harvest Of Tin - 1975", "5.15", "Kerrow/Lusk"},
    {{"LDB", "ldb"}, "Long Division Blues", "Harvest Of Tin - 1975", "6.02", "Lusk"},
};

// Dust On The Organ (1977).
constexpr Entry dustOnTheOrgan[] = {
    {{"DOTO", "doto"}, "", "Dust On The Organ - 1977", "", alone},
    {{"NF", "nf"}, "Night Ferry", "Dust On The Organ - 1977", "", alone},
};

constexpr Section sections[] = {{harvestOfTin}, {dustOnTheOrgan}};

} // namespace

Catalogue precursor() { return sections; }

} // namespace vornix::catalogue
