// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A catalogue window without a desktop: five texts, the focus and the Info
// window, honouring the same change contract as the real code box. The
// lookup behaviour is tested on it, the fuzzer drives it, and the light web
// page (web/) keeps each catalogue window's texts in one. Header-only, so
// that the fuzzer's own build needs nothing more.

#include "lookup/lookup.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vornix {

class ModelWindow final : public CatalogueWindow {
public:
    explicit ModelWindow(const LookupTable &table) : table_(table) {}

    // An edit by the user: it notifies a change whatever text it leaves.
    void userEdit(std::string_view newText)
    {
        code_.assign(newText);
        changed();
    }
    // One edit a character, at the end.
    void type(std::string_view characters)
    {
        for (char c : characters)
            userEdit(code_ + c);
    }
    void paste(std::string_view text) { userEdit(text); }
    void backspace()
    {
        if (code_.empty())
            return;
        std::string shorter = code_;
        shorter.pop_back();
        userEdit(shorter);
    }
    // The Clear button's writes, in their order.
    void clear()
    {
        for (Field f : allFields)
            writeField(f, {});
        writeCodeBox({});
    }

    const std::string &code() const { return code_; }
    const std::string &field(Field f) const { return fields_[static_cast<int>(f)]; }
    bool codeFocused() const { return codeFocused_; }
    void moveFocusAway() { codeFocused_ = false; }
    int infoShows() const { return infoShows_; }
    int runs() const { return runs_; }
    int deepestNesting() const { return deepest_; }

    bool codeBoxHolds(std::string_view code) const override { return code_ == code; }
    bool codeBoxEmpty() const override { return code_.empty(); }
    void writeCodeBox(std::string_view text) override
    {
        if (code_ == text)
            return;
        code_.assign(text);
        changed();
    }
    void writeField(Field field, std::string_view text) override { fields_[static_cast<int>(field)].assign(text); }
    void focusCodeBox() override { codeFocused_ = true; }
    void showInfoWindow() override { ++infoShows_; }

private:
    void changed()
    {
        ++runs_;
        ++depth_;
        deepest_ = std::max(deepest_, depth_ - 1);
        runLookup(*this, table_);
        --depth_;
    }

    const LookupTable &table_;
    std::string code_;
    std::array<std::string, 4> fields_;
    bool codeFocused_ = true;
    int infoShows_ = 0;
    int runs_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

} // namespace vornix
