// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the edition's lookup tables as JSON Lines: first one line a
// catalogue window with its placeholder, then one line a rule in table order.

#include "catalogue/tables.h"
#include "lookup/table_walk.h"
#include "tools/edition/json_text.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string_view targetName(const vornix::Action &a)
{
    using vornix::ActionKind;
    switch (a.kind) {
    case ActionKind::WriteField: return vornix::fieldName(a.field);
    case ActionKind::WriteCodeBox: return "txtCode";
    case ActionKind::ShowInfoWindow: return vornix::designName(vornix::WindowId::Info);
    }
    return {};
}

} // namespace

int main()
{
    using namespace vornix;
    for (WindowId form : catalogueWindows) {
        const LookupTable &table = lookupTable(form);
        std::printf("{\"window\":%s,\"placeholder\":%s}\n", jsonString(designName(form)).c_str(),
                    table.placeholder ? jsonString(*table.placeholder).c_str() : "null");
    }
    for (WindowId form : catalogueWindows) {
        for (const RuleView &rule : flatten(lookupTable(form))) {
            std::string line = "{\"window\":" + jsonString(designName(form));
            line += ",\"rule\":" + std::to_string(rule.index);
            line += ",\"kind\":" + jsonString(ruleKindName(rule.kind));
            line += ",\"section\":" + (rule.section ? std::to_string(*rule.section) : "null");
            line += ",\"codes\":[";
            for (std::size_t i = 0; i < rule.codes.size(); ++i)
                line += (i ? "," : "") + jsonString(rule.codes[i]);
            line += "],\"actions\":[";
            for (std::size_t i = 0; i < rule.actions.size(); ++i) {
                const Action &a = rule.actions[i];
                line += i ? ",[" : "[";
                line += jsonString(targetName(a));
                if (a.kind != ActionKind::ShowInfoWindow)
                    line += "," + jsonString(a.text);
                line += "]";
            }
            line += "]}\n";
            std::fputs(line.c_str(), stdout);
        }
    }
    return 0;
}
