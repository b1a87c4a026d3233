// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the edition's lookup tables as JSON Lines: first one line a
// catalogue window with its placeholder, then one line a rule in table order.

#include "catalogue/tables.h"
#include "lookup/table_walk.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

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
        std::printf("{\"window\":%s,\"placeholder\":%s}\n", quoted(designName(form)).c_str(),
                    table.placeholder ? quoted(*table.placeholder).c_str() : "null");
    }
    for (WindowId form : catalogueWindows) {
        for (const RuleView &rule : flatten(lookupTable(form))) {
            std::string line = "{\"window\":" + quoted(designName(form));
            line += ",\"rule\":" + std::to_string(rule.index);
            line += ",\"kind\":" + quoted(ruleKindName(rule.kind));
            line += ",\"section\":" + (rule.section ? std::to_string(*rule.section) : "null");
            line += ",\"codes\":[";
            for (std::size_t i = 0; i < rule.codes.size(); ++i)
                line += (i ? "," : "") + quoted(rule.codes[i]);
            line += "],\"actions\":[";
            for (std::size_t i = 0; i < rule.actions.size(); ++i) {
                const Action &a = rule.actions[i];
                line += i ? ",[" : "[";
                line += quoted(targetName(a));
                if (a.kind != ActionKind::ShowInfoWindow)
                    line += "," + quoted(a.text);
                line += "]";
            }
            line += "]}\n";
            std::fputs(line.c_str(), stdout);
        }
    }
    return 0;
}
