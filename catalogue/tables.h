// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each catalogue window's lookup table: its special codes, then its catalogue.

#include "editions/edition.h"
#include "editions/windows.h"
#include "lookup/lookup_table.h"

#include <array>

namespace vornix {

// The catalogue windows, in the order the dumps and tests walk them. The
// 2002 edition has no collaborations window.
#if VORNIX_EDITION_2002
inline constexpr std::array<WindowId, 4> catalogueWindows{WindowId::Band, WindowId::Solo, WindowId::Precursor,
                                                      WindowId::LaterGroup};
#else
inline constexpr std::array<WindowId, 5> catalogueWindows{WindowId::Band, WindowId::Solo, WindowId::Precursor,
                                                      WindowId::Collaborations, WindowId::LaterGroup};
#endif

constexpr bool isCatalogueWindow(WindowId id)
{
    for (WindowId f : catalogueWindows)
        if (f == id)
            return true;
    return false;
}

// Only for the forms of catalogueWindows.
const LookupTable &lookupTable(WindowId form);

} // namespace vornix
