// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/table_check.h"

#include "lookup/table_walk.h"

#include <algorithm>

namespace vornix {

namespace {

// Names a rule for a fault message by its first code: index 12, section 2 and code "ABC" give:
// rule 12 (entry, section 2, "ABC").
std::string describe(const RuleView &r)
{
    std::string where = "rule " + std::to_string(r.index) + " (" + std::string(ruleKindName(r.kind));
    if (r.section)
        where += ", section " + std::to_string(*r.section);
    if (!r.codes.empty())
        where += ", \"" + std::string(r.codes.front()) + "\"";
    return where + ")";
}

// Tells which special rules must not share a beginning with a catalogue code. Guard rules are
// exempt, so an entry may begin with a guard code.
bool guardsEntries(RuleKind k) { return k == RuleKind::Filter || k == RuleKind::Author || k == RuleKind::Guest; }

} // namespace

// Returns one message for each fault found, in rule order; an empty result means that none of
// these checks failed.
std::vector<std::string> checkTable(const LookupTable &table)
{
    const std::vector<RuleView> rules = flatten(table);

    // Texts the procedure itself writes into the code box must match no rule,
    // or a run could start another run inside it without end.
    std::vector<std::string_view> written{""};
    if (table.placeholder)
        written.push_back(*table.placeholder);
    // All written texts are gathered before any code is tested, since a code may clash with the
    // text of a later rule.
    for (const RuleView &r : rules) {
        for (const Action &a : r.actions) {
            if (a.kind == ActionKind::WriteCodeBox)
                written.push_back(a.text);
        }
    }

    std::vector<std::string> faults;
    auto fault = [&](const RuleView &r, std::string_view code, std::string_view what) {
        faults.push_back(describe(r) + ": code \"" + std::string(code) + "\" " + std::string(what));
    };

    for (const RuleView &r : rules) {
        if (r.kind == RuleKind::Entry && !r.entry)
            faults.push_back(describe(r) + ": a special rule marked as a catalogue entry");
        if (r.codes.empty())
            faults.push_back(describe(r) + ": no code");
        for (std::string_view code : r.codes) {
            // The checks below call front() and back(), which are undefined on an empty view, so
            // an empty code must leave the loop here.
            if (code.empty()) {
                fault(r, code, "is empty");
                continue;
            }
            if (std::find(written.begin(), written.end(), code) != written.end())
                fault(r, code, "equals a text the lookup writes into the code box");
            if (code.find_first_of("*!") != std::string_view::npos)
                fault(r, code, "contains '*' or '!'");
            if (code.front() == ' ' || code.back() == ' ')
                fault(r, code, "begins or ends with a space");
            if (r.kind != RuleKind::Entry)
                continue;
            for (const RuleView &special : rules) {
                if (!guardsEntries(special.kind))
                    continue;
                for (std::string_view sc : special.codes) {
                    // Codes are typed letter by letter and looked up at each change. An entry
                    // "TITAN" would hit the filter "TIT" at its third letter and have the box
                    // masked before the rest was typed. The comparison heeds case, so "Titan"
                    // passes this filter. A code that clashes with several special codes gets a
                    // message for each.
                    if (code.starts_with(sc))
                        fault(r, code,
                              "equals or begins with the code \"" + std::string(sc) + "\" of " + describe(special));
                }
            }
        }
    }
    return faults;
}

} // namespace vornix
