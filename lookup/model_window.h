// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A catalogue window without a desktop: five texts, the focus and the Info
// window, honouring the same change contract as the real code box. The
// lookup behaviour is tested on it, and the fuzzer drives it.

#include "lookup/lookup.h"

#include <array>
#include <string>
#include <string_view>

namespace vornix {

class ModelWindow final : public CatalogueWindow {
public:
    explicit ModelWindow(const LookupTable &table) : table_(table) {}

    // An edit by the user: it notifies a change whatever text it leaves.
    void userEdit(std::string_view newText);
    void type(std::string_view characters); // one edit a character, at the end
    void paste(std::string_view text) { userEdit(text); }
    void backspace();
    void clear(); // the Clear button's writes, in their order

    const std::string &code() const { return code_; }
    const std::string &field(Field f) const { return fields_[static_cast<int>(f)]; }
    bool codeFocused() const { return codeFocused_; }
    void moveFocusAway() { codeFocused_ = false; }
    int infoShows() const { return infoShows_; }
    int runs() const { return runs_; }
    int deepestNesting() const { return deepest_; }

    bool codeBoxHolds(std::string_view code) const override { return code_ == code; }
    bool codeBoxEmpty() const override { return code_.empty(); }
    void writeCodeBox(std::string_view text) override;
    void writeField(Field field, std::string_view text) override;
    void focusCodeBox() override { codeFocused_ = true; }
    void showInfoWindow() override { ++infoShows_; }

private:
    void changed();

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
