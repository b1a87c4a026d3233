/*
 * Runs one pass of a lookup table over a window: it blanks the output fields, then tests the
 * special rules and after them the catalogue. A match does not end the pass, so a later match
 * overwrites the fields it shares with an earlier one. A rule that changes the code box starts a
 * nested run, and the outer pass then goes on with the new text.
 */
#include "lookup/lookup.h"

#include <algorithm>

namespace vornix {

namespace {

// The box is read again for every code: an earlier action may have rewritten it.
bool holdsAny(const CatalogueWindow &window, std::span<const std::string_view> codes)
{
    return std::ranges::any_of(codes, [&](std::string_view c) { return window.codeBoxHolds(c); });
}

void apply(CatalogueWindow &window, const Action &action)
{
    switch (action.target) {
    case Target::Title: window.writeField(Field::Title, action.text); break;
    case Target::AlbumTitle: window.writeField(Field::AlbumTitle, action.text); break;
    case Target::Time: window.writeField(Field::Time, action.text); break;
    case Target::Author: window.writeField(Field::Author, action.text); break;
    case Target::CodeBox: window.writeCodeBox(action.text); break;
    case Target::InfoWindow: window.showInfoWindow(); break;
    }
}

} // namespace

void runLookup(CatalogueWindow &window, const LookupTable &table)
{
    for (Field f : allFields)
        window.writeField(f, {});
    // The nested run that this write starts finds the placeholder already in the box and writes
    // the same text, which changes nothing, so the nesting ends there.
    if (table.placeholder && !window.codeBoxEmpty())
        window.writeCodeBox(*table.placeholder);
    window.focusCodeBox();

    for (const SpecialRule &rule : table.specials) {
        if (holdsAny(window, rule.codes)) {
            for (const Action &action : rule.actions)
                apply(window, action);
        }
    }
    for (const Section &section : table.catalogue) {
        for (const Entry &entry : section.entries) {
            if (!holdsAny(window, entry.codes.all()))
                continue;
            for (Field f : allFields) {
                // This tests whether a write is present, not whether its text is empty.
                if (const Write &w = entry.write(f))
                    window.writeField(f, *w);
            }
        }
    }
}

} // namespace vornix
