// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures that every catalogue has, one row a catalogue: entries and
// codes, the lengths of the codes, the codes passed on the way to longer
// ones, and how the entries use the four fields. Each is computed from the
// data; a mismatch names the entries. What only one catalogue has is checked
// in its own suite.

#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <map>
#include <set>
#include <string>

using namespace vornix;
using namespace vornix::checks;

namespace {

// A figure not given is 0 or none.
struct Figures {
    const char *catalogue;
    Catalogue (*entries)();
    int entryCount;
    int codes;
    int distinctCodes;
    int withTime = 0;
    int withCredit = 0;
    std::map<int, int> codeLengths; // length of the capital code: entries
    int oneLetter = 0;
    int oneLetterMultiTitle = 0;
    int beginLonger = 0;      // entries with codes that begin a longer code
    int beginLongerCodes = 0; // those codes
    int beginWithAnother = 0; // entries with a code that begins with another entry's code
    std::map<std::string, int> fieldUsage;
};

// The 2002 edition corrects band entries and adds one to the band and one,
// a header of five letters with a credit, to the solo catalogue.
constexpr int added2002 = edition2002 ? 1 : 0;

// clang-format off
const Figures figures[] = {
    {.catalogue = "band",
     .entries = catalogue::band,
     .entryCount = 178 + added2002,
     .codes = 358 + 2 * added2002,
     .distinctCodes = 358 + 2 * added2002,
     .withTime = edition2002 ? 93 : 39,
     .withCredit = 163,
     .codeLengths = {{1, 12}, {2, 36}, {3, 35 + added2002}, {4, 46}, {5, 20}, {6, 9}, {7, 4}, {8, 4}, {9, 5},
                     {10, 3}, {11, 2}, {12, 2}},
     .oneLetter = 12,
     .oneLetterMultiTitle = 6,
     .beginLonger = 26,
     .beginLongerCodes = 52,
     .beginWithAnother = 104 + added2002,
     .fieldUsage = edition2002 ? std::map<std::string, int>{{"value|value|value|value", 92},
                                                            {"value|value|empty|value", 70},
                                                            {"empty|value|alone|alone", 9},
                                                            {"value|value|alone|alone", 5},
                                                            {"value|value|value|alone", 1},
                                                            {"value|empty|empty|value", 1},
                                                            {"value|empty|alone|alone", 1}}
                               : std::map<std::string, int>{{"value|value|empty|value", 119},
                                                            {"value|value|value|value", 39},
                                                            {"empty|value|alone|alone", 9},
                                                            {"value|value|alone|alone", 5},
                                                            {"value|value|alone|value", 4},
                                                            {"value|empty|empty|value", 1},
                                                            {"value|empty|alone|alone", 1}}},
    // The 96th solo entry shares its code with the 34th.
    {.catalogue = "solo",
     .entries = catalogue::solo,
     .entryCount = 129 + added2002,
     .codes = 258 + 2 * added2002,
     .distinctCodes = 256 + 2 * added2002,
     .withTime = 6,
     .withCredit = 93 + added2002,
     .codeLengths = {{1, 16}, {2, 38}, {3, 39}, {4, 15}, {5, 6 + added2002}, {6, 7}, {8, 4}, {10, 3}, {11, 1}},
     .oneLetter = 16,
     .oneLetterMultiTitle = 8,
     .beginLonger = 25,
     .beginLongerCodes = 50,
     .beginWithAnother = 86 + added2002, // the new header's code begins with a one-letter code
     .fieldUsage = {{"value|value|empty|value", 75},
                    {"value|value|empty|empty", 30},
                    {"value|value|value|value", 6},
                    {"value|alone|empty|value", 6},
                    {"empty|value|empty|empty", 5},
                    {"value|empty|empty|value", 4},
                    {"empty|value|alone|alone", 1},
                    {"value|value|alone|value", 1},
                    {"empty|value|empty|value", 1 + added2002}}},
    // The precursor and later-group catalogues are the same in both editions.
    {.catalogue = "precursor",
     .entries = catalogue::precursor,
     .entryCount = 9,
     .codes = 18,
     .distinctCodes = 18,
     .withTime = 5,
     .withCredit = 6,
     .codeLengths = {{1, 2}, {2, 4}, {3, 2}, {4, 1}},
     .oneLetter = 2,
     .fieldUsage = {{"value|value|value|value", 5},
                    {"empty|value|empty|alone", 2},
                    {"value|value|empty|value", 1},
                    {"value|value|empty|alone", 1}}},
    {.catalogue = "later-group",
     .entries = catalogue::laterGroup,
     .entryCount = 38,
     .codes = 76,
     .distinctCodes = 76,
     .codeLengths = {{1, 5}, {2, 11}, {3, 11}, {4, 4}, {5, 2}, {6, 2}, {7, 1}, {10, 1}, {12, 1}},
     .oneLetter = 5,
     .oneLetterMultiTitle = 1,
     .beginLonger = 7,
     .beginLongerCodes = 14,
     .beginWithAnother = 14,
     .fieldUsage = {{"value|value|alone|alone", 36}, {"empty|value|alone|alone", 2}}},
};
// clang-format on

} // namespace

class TestCatalogueFigures : public QObject {
    Q_OBJECT

private slots:
    void entriesAndCodes_data() { catalogues(); }
    void entriesAndCodes();
    void codeLengths_data() { catalogues(); }
    void codeLengths();
    void oneLetterCodes_data() { catalogues(); }
    void oneLetterCodes();
    void codesThatBeginOthers_data() { catalogues(); }
    void codesThatBeginOthers();
    void fieldUsage_data() { catalogues(); }
    void fieldUsage();

private:
    static void catalogues();
};

void TestCatalogueFigures::catalogues()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(figures); ++i)
        QTest::newRow(figures[i].catalogue) << int(i);
}

// The figures and the numbered entries of the row's catalogue.
#define FETCH_CATALOGUE                                                                                                \
    QFETCH(int, row);                                                                                                  \
    const Figures &f = figures[row];                                                                                   \
    const Entries rows = entriesOf(f.entries())

void TestCatalogueFigures::entriesAndCodes()
{
    FETCH_CATALOGUE;
    CHECK_COUNT("entries", rows, f.entryCount, rows);
    std::map<std::string_view, Entries> byCode;
    int codes = 0;
    for (const PlacedEntry &r : rows) {
        for (std::string_view code : r.entry->codes.all()) {
            ++codes;
            byCode[code].push_back(r);
        }
    }
    QCOMPARE(codes, f.codes);
    std::string shared;
    for (const auto &[code, entries] : byCode) {
        if (entries.size() > 1)
            shared += "\n  \"" + std::string(code) + "\" in " + names(entries);
    }
    QVERIFY2(int(byCode.size()) == f.distinctCodes,
             (std::to_string(byCode.size()) + " distinct codes, want " + std::to_string(f.distinctCodes) +
              "; codes of several entries:" + (shared.empty() ? " none" : shared))
                 .c_str());
    CHECK_COUNT("entries with a time", select(rows, [](const PlacedEntry &r) { return hasText(r.entry->time); }),
                f.withTime, rows);
    CHECK_COUNT("entries with a credit", select(rows, [](const PlacedEntry &r) { return hasText(r.entry->author); }),
                f.withCredit, rows);
}

void TestCatalogueFigures::codeLengths()
{
    FETCH_CATALOGUE;
    std::map<int, int> expected = f.codeLengths;
    for (const PlacedEntry &r : rows)
        expected.try_emplace(int(r.capital().size()), 0);
    // A lambda takes no structured binding in Emscripten's clang 14: the pair whole.
    for (const auto &pair : expected) {
        const int length = pair.first;
        CHECK_COUNT("codes of length " + std::to_string(length),
                    select(rows, [&](const PlacedEntry &r) { return int(r.capital().size()) == length; }), pair.second,
                    rows);
    }
}

void TestCatalogueFigures::oneLetterCodes()
{
    FETCH_CATALOGUE;
    const Entries oneLetter = select(rows, [](const PlacedEntry &r) { return r.capital().size() == 1; });
    CHECK_COUNT("one-letter codes", oneLetter, f.oneLetter, rows);
    CHECK_COUNT("one-letter multi-title entries", select(oneLetter, isMultiTitle), f.oneLetterMultiTitle, rows);
}

void TestCatalogueFigures::codesThatBeginOthers()
{
    FETCH_CATALOGUE;
    const Prefixes prefixes = prefixesOf(rows);
    CHECK_COUNT("entries whose codes begin longer codes", prefixes.beginLonger, f.beginLonger, rows);
    QVERIFY2(prefixes.beginLongerCodes == f.beginLongerCodes,
             ("codes that begin a longer code, want " + std::to_string(f.beginLongerCodes) + ":" + prefixes.longerCodes)
                 .c_str());
    CHECK_COUNT("entries with a code that begins with another entry's code", prefixes.beginWithAnother,
                f.beginWithAnother, rows);
}

// Every way of using the fields is listed: one not in the row counts 0.
void TestCatalogueFigures::fieldUsage()
{
    FETCH_CATALOGUE;
    std::map<std::string, int> expected = f.fieldUsage;
    for (const PlacedEntry &r : rows)
        expected.try_emplace(usageOf(*r.entry), 0);
    for (const auto &pair : expected) {
        const std::string &pattern = pair.first;
        CHECK_COUNT("entries writing " + pattern,
                    select(rows, [&](const PlacedEntry &r) { return usageOf(*r.entry) == pattern; }), pair.second,
                    rows);
    }
}

QTEST_APPLESS_MAIN(TestCatalogueFigures)
#include "tst_catalogue_figures.moc"
