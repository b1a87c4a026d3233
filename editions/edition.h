// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which edition this build is. The build sets VORNIX_EDITION_2002 for every
// file of an edition's libraries, programs and tests.

#include "lookup/catalogue_model.h"

#ifndef VORNIX_EDITION_2002
#error "VORNIX_EDITION_2002 is set by the build for each edition"
#endif

namespace vornix {

inline constexpr bool edition2002 = VORNIX_EDITION_2002;

// A write as the first edition has it, or as the 2002 edition corrected it.
// Only the edition's own text reaches its program.
constexpr Write corrected2002(Write first, Write corrected)
{
    return edition2002 ? corrected : first;
}

} // namespace vornix
