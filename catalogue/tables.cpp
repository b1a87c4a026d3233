// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/tables.h"

#include "catalogue/catalogues.h"
#include "lookup/special_codes.h"

#include <cstdlib>

namespace vornix {

namespace {

// Copies the first N filter words and puts one more rule behind them: with N = 10, indexes 0 to 9
// hold the filter words and index 10 holds last. N must not exceed 10, the size of
// special::filterWords.
template <std::size_t N>
constexpr std::array<SpecialRule, N + 1> filterWordsThen(SpecialRule last)
{
    std::array<SpecialRule, N + 1> rules{};
    for (std::size_t i = 0; i < N; ++i)
        rules[i] = special::filterWords[i];
    rules[N] = last;
    return rules;
}

} // namespace

// The tables are static, so a returned reference stays valid across calls. A LookupTable holds
// only spans of rules and sections, so the rule arrays behind it must be static as well.
const LookupTable &lookupTable(WindowId form)
{
#if VORNIX_EDITION_2002
    // The band and solo windows answer with their catalogues alone.
    static const LookupTable band{{}, catalogue::band(), std::nullopt};
    static const LookupTable solo{{}, catalogue::solo(), std::nullopt};
#else
    // Rules are tested in this order. The band window takes just the first of the ten shared
    // filter words; the other nine are not tested there.
    static const SpecialRule bandSpecials[] = {
        special::guardList(catalogue::bandGuardCodes()),
        special::bandFilterWord,
        special::filterWords[0],
    };
    static const auto soloSpecials = filterWordsThen<10>(catalogue::bandGuestSong().rule());
    static const LookupTable band{bandSpecials, catalogue::band(), std::nullopt};
    static const LookupTable solo{soloSpecials, catalogue::solo(), std::nullopt};
    static const LookupTable collaborations{{}, {}, "Not implemented yet"};
#endif
    static const auto precursorSpecials = filterWordsThen<10>(special::authorCode);
    static const LookupTable precursor{precursorSpecials, catalogue::precursor(), std::nullopt};
    static const LookupTable laterGroup{special::filterWords, catalogue::laterGroup(), std::nullopt};

    switch (form) {
    case WindowId::Band: return band;
    case WindowId::Solo: return solo;
    case WindowId::Precursor: return precursor;
#if !VORNIX_EDITION_2002
    case WindowId::Collaborations: return collaborations;
#endif
    case WindowId::LaterGroup: return laterGroup;
    default: std::abort(); // not a catalogue window of this edition: a programming error
    }
}

} // namespace vornix
