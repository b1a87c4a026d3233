// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's lookup table: its special codes, then its catalogue, tested in
// that order on every run.

#include "lookup/catalogue_model.h"

#include <optional>
#include <span>
#include <string_view>

namespace vornix {

enum class Target { Title, AlbumTitle, Time, Author, CodeBox, InfoWindow };

constexpr Target targetOf(Field f)
{
    switch (f) {
    case Field::Title: return Target::Title;
    case Field::AlbumTitle: return Target::AlbumTitle;
    case Field::Time: return Target::Time;
    case Field::Author: return Target::Author;
    }
    return Target::Title;
}

struct Action {
    Target target;
    std::string_view text; // unused for Target::InfoWindow
};

enum class SpecialKind { Filter, Author, Guard, Guest };

struct SpecialRule {
    SpecialKind kind;
    std::span<const std::string_view> codes;
    std::span<const Action> actions;
};

struct LookupTable {
    std::span<const SpecialRule> specials;
    Catalogue catalogue;
    // Written over any non-empty code before the rules are tested.
    std::optional<std::string_view> placeholder;
};

} // namespace vornix
