// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each catalogue window's lookup table: its special codes, then its catalogue.

#include "editions/edition.h"
#include "lookup/forms.h"
#include "lookup/lookup_table.h"

#include <array>

namespace vornix {

// The catalogue windows, in the order the dumps and tests walk them. The
// 2002 edition has no collaborations window.
#if VORNIX_EDITION_2002
inline constexpr std::array<FormId, 4> catalogueForms{FormId::Form1, FormId::Form5, FormId::Form6,
                                                      FormId::Form9};
#else
inline constexpr std::array<FormId, 5> catalogueForms{FormId::Form1, FormId::Form5, FormId::Form6,
                                                      FormId::Form7, FormId::Form9};
#endif

constexpr bool isCatalogueForm(FormId id)
{
    for (FormId f : catalogueForms)
        if (f == id)
            return true;
    return false;
}

// Only for the forms of catalogueForms.
const LookupTable &lookupTable(FormId form);

} // namespace vornix
