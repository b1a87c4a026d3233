// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each catalogue window's lookup table: its special codes, then its catalogue.

#include "editions/edition.h"
#include "editions/windows.h"
#include "lookup/lookup_table.h"

namespace vornix {

// Only for the forms of catalogueWindows.
const LookupTable &lookupTable(WindowId form);

} // namespace vornix
