// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The band catalogue's entries with their places, so that a failing check can
// name the entry at fault: section 4 entry 3 "LK".

#include "catalogue/catalogues.h"

#include <string>
#include <string_view>
#include <vector>

struct PlacedEntry {
    int section; // from 1; the recording after the albums stands in the last one
    int index;   // from 1 within its section
    const vornix::Entry *entry;

    // The code in capitals, which the data lists first.
    std::string_view capital() const { return entry->codes.all().front(); }

    std::string name() const
    {
        return "section " + std::to_string(section) + " entry " + std::to_string(index) + " \"" +
               std::string(capital()) + "\"";
    }
};

inline std::vector<PlacedEntry> bandEntries()
{
    std::vector<PlacedEntry> entries;
    int section = 0;
    for (const vornix::Section &s : vornix::catalogue::band()) {
        ++section;
        int index = 0;
        for (const vornix::Entry &e : s.entries)
            entries.push_back({section, ++index, &e});
    }
    return entries;
}

inline std::string names(const std::vector<PlacedEntry> &entries)
{
    std::string out;
    for (const PlacedEntry &e : entries)
        out += (out.empty() ? "" : ", ") + e.name();
    return out;
}
