// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core's own model window shows for every code of every rule of
// the edition's tables, pasted whole and typed letter by letter: one JSON
// line a code, which tests/web/light-check sets against the light page.
//   {"window":"Form1","code":"STTA","pasted":[box,title,album,time,author,infos],"typed":[...]}
// infos is how many times the Info window was asked for.

#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "lookup/table_walk.h"
#include "tools/edition/json_text.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace vornix;

std::string shown(const ModelWindow &w)
{
    std::string out = "[" + jsonString(w.code());
    for (Field f : allFields)
        out += "," + jsonString(w.field(f));
    return out + "," + std::to_string(w.infoShows()) + "]";
}

} // namespace

int main()
{
    for (WindowId form : catalogueWindows) {
        const LookupTable &table = lookupTable(form);
        for (const RuleView &rule : flatten(table)) {
            for (std::string_view code : rule.codes) {
                ModelWindow pasted(table);
                pasted.paste(code);
                ModelWindow typed(table);
                typed.type(code);
                std::printf("{\"window\":%s,\"code\":%s,\"pasted\":%s,\"typed\":%s}\n",
                            jsonString(designName(form)).c_str(), jsonString(code).c_str(), shown(pasted).c_str(),
                            shown(typed).c_str());
            }
        }
    }
    return 0;
}
