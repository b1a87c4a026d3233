// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's twelve windows, by the identifiers their designs give them.

#include <array>
#include <string_view>

namespace vornix {

enum class FormId { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12 };

inline constexpr std::array<FormId, 12> allForms{
    FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4,  FormId::Form5,  FormId::Form6,
    FormId::Form7, FormId::Form8, FormId::Form9, FormId::Form10, FormId::Form11, FormId::Form12,
};

constexpr std::string_view formName(FormId id)
{
    constexpr std::array<std::string_view, 12> names{"Form1", "Form2", "Form3",  "Form4",
                                                     "Form5", "Form6", "Form7",  "Form8",
                                                     "Form9", "Form10", "Form11", "Form12"};
    return names[static_cast<int>(id) - 1];
}

} // namespace vornix
