// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/model_window.h"

namespace vornix {

// Runs the lookup even when the new text equals the old, unlike writeCodeBox.
void ModelWindow::userEdit(std::string_view newText)
{
    code_.assign(newText);
    changed();
}

void ModelWindow::type(std::string_view characters)
{
    // Each character is added to whatever the previous run left in the box, which may be a mask
    // instead of the typed text.
    for (char c : characters)
        userEdit(code_ + c);
}

void ModelWindow::backspace()
{
    if (code_.empty())
        return;
    std::string shorter = code_;
    shorter.pop_back();
    userEdit(shorter);
}

// The fields are blanked here because writeCodeBox starts no run when the box is already empty.
void ModelWindow::clear()
{
    for (Field f : allFields)
        writeField(f, {});
    writeCodeBox({});
}

void ModelWindow::writeCodeBox(std::string_view text)
{
    if (code_ == text)
        return;
    code_.assign(text);
    changed();
}

void ModelWindow::writeField(Field field, std::string_view text)
{
    fields_[static_cast<int>(field)].assign(text);
}

void ModelWindow::changed()
{
    ++runs_;
    ++depth_;
    // The outermost run counts as depth 0, a run nested in it as 1.
    if (depth_ - 1 > deepest_)
        deepest_ = depth_ - 1;
    runLookup(*this, table_);
    --depth_;
}

} // namespace vornix
