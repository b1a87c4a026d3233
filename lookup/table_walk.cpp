// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/table_walk.h"

namespace vornix {

namespace {
RuleKind kindOf(SpecialKind k)
{
    switch (k) {
    case SpecialKind::Filter: return RuleKind::Filter;
    case SpecialKind::Author: return RuleKind::Author;
    case SpecialKind::Guard: return RuleKind::Guard;
    case SpecialKind::Guest: return RuleKind::Guest;
    }
    return RuleKind::Filter;
}
} // namespace

std::vector<RuleView> flatten(const LookupTable &table)
{
    std::vector<RuleView> rules;
    int index = 0;
    for (const SpecialRule &r : table.specials) {
        rules.push_back({index++, kindOf(r.kind), std::nullopt, nullptr, r.codes,
                         std::vector<Action>(r.actions.begin(), r.actions.end())});
    }
    int section = 0;
    for (const Section &s : table.catalogue) {
        ++section;
        for (const Entry &e : s.entries) {
            std::vector<Action> writes;
            for (Field f : allFields) {
                if (const Write &w = e.write(f))
                    writes.push_back({targetOf(f), *w});
            }
            rules.push_back({index++, RuleKind::Entry, section, &e, e.codes.all(), std::move(writes)});
        }
    }
    return rules;
}

} // namespace vornix
