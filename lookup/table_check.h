// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Checks a lookup table against the invariants that keep the procedure's
// nesting to one level and every catalogue code reachable.

#include "lookup/lookup_table.h"

#include <string>
#include <vector>

namespace vornix {

// One line per fault, naming the rule by its place in the table.
std::vector<std::string> checkTable(const LookupTable &table);

} // namespace vornix
