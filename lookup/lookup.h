#pragma once
// The one lookup procedure that every catalogue window runs on each change of
// its code box.

#include "lookup/lookup_table.h"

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

void runLookup(CatalogueWindow &window, const LookupTable &table);

} // namespace vornix
