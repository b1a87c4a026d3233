// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogues' and the designs' texts as Qt strings: the program's and the
// tests' one conversion.

#include <QString>

#include <string_view>

namespace vornix {

// The texts are ASCII; read as Latin-1, every byte stays one character.
inline QString qText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vornix
