// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A lookup table seen as one flat list of rules, in table order, for the
// readers that need every rule alike (checks, dumps, tests).

#include "lookup/lookup_table.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vornix {

struct RuleView {
    int index; // place in the table, from 0
    RuleKind kind;
    std::optional<int> section; // catalogue entries only, from 1
    const Entry *entry;         // catalogue entries only
    std::span<const std::string_view> codes;
    std::vector<Action> actions; // field writes of an entry become actions; absent writes none
};

std::vector<RuleView> flatten(const LookupTable &table);

} // namespace vornix
