// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The special codes that stand at the head of a window's lookup table:
// filter words (a mask over the code box and a rebuke), the author code, and
// the rules built from catalogue data (the guard list, the guest entry).

#include "lookup/lookup_table.h"

#include <array>
#include <span>
#include <string_view>

namespace vornix::special {

namespace detail {
inline constexpr std::string_view mask4 = "* * * *";
inline constexpr std::string_view mask3 = "* * *";
inline constexpr std::string_view mask7 = "* * * * * * * ";
inline constexpr std::string_view mask12 = "* * * * * *  * * * * * *!";

struct FilterRow {
    std::array<std::string_view, 2> codes;
    std::array<Action, 2> actions;
};

constexpr FilterRow filter(std::string_view upper, std::string_view lower, std::string_view mask,
                           std::string_view rebuke)
{
    return {{upper, lower}, {writeCodeBox(mask), writeField(Field::Title, rebuke)}};
}

inline constexpr FilterRow filterRows[] = {
    filter("FUC", "fuc", mask4, "For Unlawful Carnal Knowledge."),
    filter("WANK", "wank", mask4, "Do you need relief?"),
    filter("TIT", "tit", mask3, "Do you mean breasts?"),
    filter("CUNT", "cun", mask4, "You can't say that here."),
    filter("TWA", "twa", mask4, "Minge Burger."),
    filter("SHIT", "shi", mask4, "Ploppy pants."),
    filter("COC", "coc", mask4, "Say 'Todger' instead."),
    filter("BASTA", "basta", mask7, "It's a wise man who know's his own Father."),
    filter("MOTHERF", "motherf", mask12, "Say 'Mother Love' instead"),
    filter("MUTHA", "mutha", mask12, "Say 'Mother Love' instead"),
};

inline constexpr FilterRow bandRow = filter("FVTB", "fvtb", "No Chance cock!", "Do you mean Dormel Wank Stain?");

inline constexpr std::string_view authorCodes[] = {"AUTHOR", "author"};
inline constexpr Action authorActions[] = {writeField(Field::Author, "Pelvard :-)")};

inline constexpr Action guardActions[] = {writeCodeBox(""), showInfoWindow};

constexpr SpecialRule rule(const FilterRow &row) { return {RuleKind::Filter, row.codes, row.actions}; }
} // namespace detail

// Filter words 1 to 10, the same rules in the same order in every window that has them.
inline constexpr std::array<SpecialRule, 10> filterWords{
    detail::rule(detail::filterRows[0]), detail::rule(detail::filterRows[1]), detail::rule(detail::filterRows[2]),
    detail::rule(detail::filterRows[3]), detail::rule(detail::filterRows[4]), detail::rule(detail::filterRows[5]),
    detail::rule(detail::filterRows[6]), detail::rule(detail::filterRows[7]), detail::rule(detail::filterRows[8]),
    detail::rule(detail::filterRows[9]),
};

// The band window's own filter word.
inline constexpr SpecialRule bandFilterWord = detail::rule(detail::bandRow);

inline constexpr SpecialRule authorCode{RuleKind::Author, detail::authorCodes, detail::authorActions};

// Empties the code box, then shows the Info window: the codes of the albums
// that the band catalogue leaves out.
constexpr SpecialRule guardList(std::span<const std::string_view> codes)
{
    return {RuleKind::Guard, codes, detail::guardActions};
}

// A song of another catalogue, reachable under a code of its own. Keep the
// object in static storage: the rule points into it.
class GuestEntry {
public:
    constexpr GuestEntry(std::string_view mixedCase, std::string_view capitals, std::string_view title,
                         std::string_view album)
        : codes_{mixedCase, capitals}, actions_{writeField(Field::Title, title), writeField(Field::AlbumTitle, album)}
    {
    }
    constexpr SpecialRule rule() const { return {RuleKind::Guest, codes_, actions_}; }
    constexpr std::string_view title() const { return actions_[0].text; }
    constexpr std::string_view album() const { return actions_[1].text; }
    constexpr std::span<const std::string_view> codes() const { return codes_; }

private:
    std::array<std::string_view, 2> codes_;
    std::array<Action, 2> actions_;
};

} // namespace vornix::special
