// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one lookup procedure that every catalogue window runs on each change of
// its code box.

#include "lookup/lookup_table.h"

#include <algorithm>
#include <concepts>
#include <string_view>

namespace vornix {

// What the procedure needs of a catalogue window. Implementations must run
// the procedure again, at once and nested inside writeCodeBox, when and only
// when the write changes the box's text.
class CatalogueWindow {
public:
    virtual ~CatalogueWindow() = default;
    // Reads the code box now and compares it whole, case included.
    virtual bool codeBoxHolds(std::string_view code) const = 0;
    virtual bool codeBoxEmpty() const = 0;
    virtual void writeCodeBox(std::string_view text) = 0;
    virtual void writeField(Field field, std::string_view text) = 0;
    virtual void focusCodeBox() = 0;
    virtual void showInfoWindow() = 0;
};

// A template over the window's own type, so that a final window class has
// its box read inline: the pass makes a few hundred comparisons a keystroke.
template <class Window>
    requires std::derived_from<Window, CatalogueWindow>
void runLookup(Window &window, const LookupTable &table)
{
    // The box is read again for every code: an earlier action may have rewritten it.
    auto holdsAny = [&window](std::span<const std::string_view> codes) {
        return std::any_of(codes.begin(), codes.end(),
                           [&window](std::string_view c) { return window.codeBoxHolds(c); });
    };

    for (Field f : allFields)
        window.writeField(f, {});
    if (table.placeholder && !window.codeBoxEmpty())
        window.writeCodeBox(*table.placeholder);
    window.focusCodeBox();

    for (const SpecialRule &rule : table.specials) {
        if (!holdsAny(rule.codes))
            continue;
        for (const Action &action : rule.actions) {
            switch (action.kind) {
            case ActionKind::WriteField: window.writeField(action.field, action.text); break;
            case ActionKind::WriteCodeBox: window.writeCodeBox(action.text); break;
            case ActionKind::ShowInfoWindow: window.showInfoWindow(); break;
            }
        }
    }
    for (const Section &section : table.catalogue) {
        for (const Entry &entry : section.entries) {
            if (!holdsAny(entry.codes.all()))
                continue;
            for (Field f : allFields) {
                if (const Write &w = entry.write(f))
                    window.writeField(f, *w);
            }
        }
    }
}

} // namespace vornix
