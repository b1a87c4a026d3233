#include "catalogue/tables.h"

#include "catalogue/catalogues.h"
#include "lookup/special_codes.h"

#include <cstdlib>

namespace vornix {

namespace {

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

const LookupTable &lookupTable(FormId form)
{
    static const SpecialRule bandSpecials[] = {
        special::guardList(catalogue::bandGuardCodes()),
        special::bandFilterWord,
        special::filterWords[0],
    };
    static const auto soloSpecials = filterWordsThen<10>(catalogue::bandGuestSong().rule());
    static const auto precursorSpecials = filterWordsThen<10>(special::authorCode);

    static const LookupTable band{bandSpecials, catalogue::band(), std::nullopt};
    static const LookupTable solo{soloSpecials, catalogue::solo(), std::nullopt};
    static const LookupTable precursor{precursorSpecials, catalogue::precursor(), std::nullopt};
    static const LookupTable collaborations{{}, {}, "Not implemented yet"};
    static const LookupTable laterGroup{special::filterWords, catalogue::laterGroup(), std::nullopt};

    switch (form) {
    case FormId::Form1: return band;
    case FormId::Form5: return solo;
    case FormId::Form6: return precursor;
    case FormId::Form7: return collaborations;
    case FormId::Form9: return laterGroup;
    default: std::abort(); // not a catalogue window: a programming error
    }
}

} // namespace vornix
