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

// What a rule does, step by step: a text into an output field or into the
// code box, or the Info window shown.
enum class ActionKind { WriteField, WriteCodeBox, ShowInfoWindow };

struct Action {
    ActionKind kind;
    Field field;           // for ActionKind::WriteField only
    std::string_view text; // unused for ActionKind::ShowInfoWindow
};

constexpr Action writeField(Field field, std::string_view text) { return {ActionKind::WriteField, field, text}; }
constexpr Action writeCodeBox(std::string_view text) { return {ActionKind::WriteCodeBox, Field::Title, text}; }
inline constexpr Action showInfoWindow{ActionKind::ShowInfoWindow, Field::Title, {}};

// A catalogue entry or one of the special codes ahead of the catalogue.
enum class RuleKind { Entry, Filter, Author, Guard, Guest };

constexpr std::string_view ruleKindName(RuleKind k)
{
    switch (k) {
    case RuleKind::Entry: return "entry";
    case RuleKind::Filter: return "filter";
    case RuleKind::Author: return "author";
    case RuleKind::Guard: return "guard";
    case RuleKind::Guest: return "guest";
    }
    return {};
}

struct SpecialRule {
    RuleKind kind; // never RuleKind::Entry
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
