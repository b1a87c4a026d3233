// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/table_walk.h"

namespace vornix {

// Specials come first, then catalogue entries, under one running index: with 2 specials, the first
// entry gets index 2. Each entry's view keeps a pointer to it, so the table must outlive the
// result.
std::vector<RuleView> flatten(const LookupTable &table)
{
    std::vector<RuleView> rules;
    int index = 0;
    for (const SpecialRule &r : table.specials) {
        rules.push_back(
            {index++, r.kind, std::nullopt, nullptr, r.codes, std::vector<Action>(r.actions.begin(), r.actions.end())});
    }
    int section = 0;
    for (const Section &s : table.catalogue) {
        // An empty section still uses up its number.
        ++section;
        for (const Entry &e : s.entries) {
            std::vector<Action> writes;
            for (Field f : allFields) {
                // Tests presence, not content: writing an empty text still yields an action.
                if (const Write &w = e.write(f))
                    writes.push_back(writeField(f, *w));
            }
            rules.push_back({index++, RuleKind::Entry, section, &e, e.codes.all(), std::move(writes)});
        }
    }
    return rules;
}

} // namespace vornix
