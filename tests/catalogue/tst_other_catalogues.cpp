// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solo, precursor and later-group catalogues hold the shape that their
// windows promise: code forms, sections and text formats; the figures that
// every catalogue has are in tst_catalogue_figures. Every figure is computed
// from the data; a mismatch names the entries. The 2002 edition's solo
// catalogue adds one header entry.

#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace vornix;
using namespace vornix::checks;

namespace {

// The 96th solo entry also lists the 34th entry's song, whose code it shares.
constexpr int sharedCodeMultiTitle = 1;

// A figure not given is 0 or none.
struct SectionFacts {
    // At least 1 in each section listed, since sections() reads the section's front entry straight
    // after comparing this count. Summed over a window's sections, the counts equal the sum of its
    // codeForms: 7 + 2 = 9 for the precursor catalogue.
    int entries;
    // Four words joined by "|", one for each text: "value" for a text that is there, "empty" for
    // one written as Write(""), "alone" for one that is not set.
    const char *openerUsage; // title|album|time|author of the first entry
    // albumYears() compares this with the year that ends an album text, or, for a text that ends
    // in a date, its last two digits: 1997 gives 97.
    int year;                // 0: recordings outside the albums
    int multiTitle = 0;
    // Counted over the whole section, but texts() requires that no single title stands on several
    // albums, so these add up to the window's own onSeveralAlbums. For solo that is 1 + 1 + 1 + 3
    // + 1 + 1 = 8.
    int onSeveralAlbums = 0;
    // Counts credits equal to Write(""). A credit left unset is a different state and does not
    // count here.
    int creditWrittenEmpty = 0;
    int withTime = 0;
};

// What one window's catalogue must hold. The sections stand in catalogue order, so section s is at
// index s - 1. A code form missing from codeForms is expected 0 times, because codeForms() adds
// every form it meets with that count.
struct Figures {
    const char *window;
    Catalogue (*catalogue)();
    std::map<std::string, int> codeForms;
    // Compared as a whole with a sorted list, so the strings must stand in sorted order, the forms
    // within each string too, and a repeated group is written as often as it occurs.
    std::vector<std::string> sameTexts = {};     // each group by its code forms
    std::vector<std::string> sameButCredit = {}; // likewise
    int titles = 0;
    int annotatedTitles = 0;
    int multiTitle = 0;
    int onSeveralAlbums = 0;
    int yearInParentheses = 0;
    std::vector<SectionFacts> sections;
};

// Where the 2002 edition's solo header entry stands: the 51st entry, the
// fifth section, alone in it between the first and second performer.
constexpr int newSoloEntry = 51;
// Counts from 1, like the section numbers of the entries; subtract 1 to index Figures::sections.
constexpr int newSoloSection = 5;

// The first edition's solo figures with the 2002 edition's header entry
// counted in: five letters, the usage of the eleventh section's header.
Figures withNewSoloEntry(Figures f)
{
    // The text counts stay as they are: the added entry's title is written empty, and its album
    // ends in a date, so it adds nothing to titles, multiTitle or yearInParentheses.
    f.codeForms["letters"] += 1;
    // Goes in at index 4. The four sections before it hold 8 + 12 + 12 + 18 = 50 entries, which
    // makes the new one the 51st, and the former fifth and later sections each move up by one
    // number.
    f.sections.insert(f.sections.begin() + newSoloSection - 1,
                      {.entries = 1, .openerUsage = "empty|value|empty|value", .year = 1997});
    return f;
}

// The solo window must stay first, because figures() changes element 0 for the 2002 edition. The
// order also fixes the index that windows() gives to each test row.
const std::vector<Figures> &firstEditionFigures()
{
    // Designated initializers have to follow the order in which the struct declares its fields; a
    // field left out takes its default of 0 or an empty list.
    static const std::vector<Figures> all{
        {.window = "solo",
         .catalogue = catalogue::solo,
         .codeForms = {{"letters", 118},
                       {"sign", 2},
                       {"spaced sign", 2},
                       {"hyphen", 1},
                       {"spaced hyphen", 1},
                       {"hyphen and &", 1},
                       {"subtitle group", 3},
                       {"number", 1}},
         .sameTexts = {"hyphen, hyphen and &, letters", "letters, subtitle group", "letters, subtitle group",
                       "sign, sign, spaced sign"},
         .sameButCredit = {"letters, spaced hyphen"},
         .titles = 122,
         .annotatedTitles = 33,
         .multiTitle = 8 + sharedCodeMultiTitle,
         .onSeveralAlbums = 7 + sharedCodeMultiTitle,
         .yearInParentheses = 1,
         // clang-format off
         .sections = {
             {.entries = 8, .openerUsage = "empty|value|alone|alone", .year = 1984, .multiTitle = 1,
              .onSeveralAlbums = 1, .creditWrittenEmpty = 5},
             {.entries = 12, .openerUsage = "value|value|empty|value", .year = 1987, .multiTitle = 1,
              .onSeveralAlbums = 1},
             {.entries = 12, .openerUsage = "value|value|empty|empty", .year = 1990, .multiTitle = 1,
              .onSeveralAlbums = 1, .creditWrittenEmpty = 12},
             {.entries = 18, .openerUsage = "value|value|alone|value", .year = 1995, .multiTitle = 4,
              .onSeveralAlbums = 3, .creditWrittenEmpty = 17},
             {.entries = 11, .openerUsage = "value|value|empty|value", .year = 1986},
             {.entries = 6, .openerUsage = "value|value|value|value", .year = 1989, .withTime = 6},
             {.entries = 4, .openerUsage = "value|value|empty|value", .year = 1993, .multiTitle = 1,
              .onSeveralAlbums = 1},
             {.entries = 9, .openerUsage = "empty|value|empty|empty", .year = 1987, .creditWrittenEmpty = 1},
             {.entries = 10, .openerUsage = "value|value|empty|value", .year = 1991},
             {.entries = 11, .openerUsage = "value|value|empty|value", .year = 1996,
              .multiTitle = sharedCodeMultiTitle, .onSeveralAlbums = sharedCodeMultiTitle},
             {.entries = 12, .openerUsage = "empty|value|empty|value", .year = 1999},
             {.entries = 16, .openerUsage = "value|alone|empty|value", .year = 0},
         }},
        // clang-format on
        // The precursor and later-group catalogues are the same in both editions.
        {.window = "precursor",
         .catalogue = catalogue::precursor,
         .codeForms = {{"letters", 9}},
         .titles = 7,
         .annotatedTitles = 1,
         // clang-format off
         .sections = {
             {.entries = 7, .openerUsage = "empty|value|empty|alone", .year = 1975, .withTime = 5},
             {.entries = 2, .openerUsage = "empty|value|empty|alone", .year = 1977},
         }},
        // clang-format on
        {.window = "later-group",
         .catalogue = catalogue::laterGroup,
         .codeForms = {{"letters", 35}, {"subtitle group", 3}},
         .sameTexts = {"letters, subtitle group"},
         .titles = 36,
         .annotatedTitles = 7,
         .multiTitle = 1,
         .onSeveralAlbums = 1,
         // clang-format off
         .sections = {
             {.entries = 13, .openerUsage = "value|value|alone|alone", .year = 1994, .multiTitle = 1,
              .onSeveralAlbums = 1},
             {.entries = 13, .openerUsage = "empty|value|alone|alone", .year = 1997},
             {.entries = 1, .openerUsage = "value|value|alone|alone", .year = 0},
             {.entries = 10, .openerUsage = "empty|value|alone|alone", .year = 2000},
             {.entries = 1, .openerUsage = "value|value|alone|alone", .year = 0},
         }},
        // clang-format on
    };
    return all;
}

// The figures of the edition under test.
const std::vector<Figures> &figures()
{
    // Built once, on first use, and kept until the program ends, so the references that
    // FETCH_WINDOW takes into it stay valid. The lambda edits a copy and leaves the first
    // edition's figures unchanged.
    static const std::vector<Figures> all = [] {
        std::vector<Figures> f = firstEditionFigures();
        if (edition2002)
            f[0] = withNewSoloEntry(f[0]);
        return f;
    }();
    return all;
}

// Names the shape of a capital code, for counting and for describing groups. "AB & C" gives
// "spaced sign", "AB-C&D" gives "hyphen and &", and "AB (CD)" gives "subtitle group".
std::string codeForm(std::string_view code)
{
    // Each pattern describes a code from end to end. The figures depend on matches() testing the
    // whole code, since "[A-Z]+" comes first and a partial match would make nearly every code
    // "letters". Being static, the patterns are compiled once.
    static const std::vector<std::pair<std::regex, std::string>> forms{
        {std::regex("[A-Z]+"), "letters"},
        {std::regex("[A-Z]+[&+][A-Z]+"), "sign"},
        {std::regex("[A-Z]+ [&+] [A-Z]+"), "spaced sign"},
        {std::regex("[A-Z]+(-[A-Z]+)+"), "hyphen"},
        {std::regex("[A-Z]+ - [A-Z]+"), "spaced hyphen"},
        {std::regex("[A-Z]+(-[A-Z]*&[A-Z]*)+(-[A-Z]+)*"), "hyphen and &"},
        {std::regex("[A-Z]+ \\([A-Z]+\\)"), "subtitle group"},
        {std::regex("[A-Z]+ [0-9]{4}"), "number"},
    };
    for (const auto &[pattern, name] : forms) {
        if (matches(code, pattern))
            return name;
    }
    // No window lists this form, so codeForms() expects it 0 times and reports any entry that ends
    // up here.
    return "other";
}

// Turns a group of entries into one string that can be compared with Figures::sameTexts and
// sameButCredit.
std::string formsOf(const Entries &group)
{
    std::vector<std::string> forms;
    for (const PlacedEntry &r : group)
        forms.push_back(codeForm(r.capital()));
    // Sorting makes the string independent of the order of the entries: a subtitle group followed
    // by letters still gives "letters, subtitle group".
    std::sort(forms.begin(), forms.end());
    std::string out;
    for (const std::string &f : forms)
        out += (out.empty() ? "" : ", ") + f;
    return out;
}

// Lists the groups one to a line, with the names of their entries, for the message of a failed
// check.
std::string describe(const std::vector<Entries> &groups)
{
    std::string out;
    for (const auto &g : groups)
        out += "\n  [" + names(g) + "]";
    return out;
}

// Reads the first capture group, so the match must have succeeded first; albumYears() ensures this
// by calling it on the right of "&&". Two digits work as well as four: '00 gives 0, which equals
// 2000 % 100.
int yearOf(const std::smatch &m) { return std::stoi(m[1].str()); }

} // namespace

// Qt Test runs each private slot as a test. Where a slot has a partner with the suffix _data, that
// one runs first and the test is then repeated for each row it made, here one for each window. The
// slots without a partner run once and fetch their catalogue themselves.
class TestOtherCatalogues : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot has to exist under its test's name for Qt Test to find it, so they all
    // forward to windows(), which defines the rows in one place.
    void capitalAndSmallLetterCodes_data() { windows(); }
    void capitalAndSmallLetterCodes();
    void codeForms_data() { windows(); }
    void codeForms();
    void oneLetterCodesOnOneWordTitles_data() { windows(); }
    void oneLetterCodesOnOneWordTitles();
    void entriesWithTheSameTexts_data() { windows(); }
    void entriesWithTheSameTexts();
    void sections_data() { windows(); }
    void sections();
    void texts_data() { windows(); }
    void texts();
    void albumYears_data() { windows(); }
    void albumYears();
    void lengthsAndFormats_data() { windows(); }
    void lengthsAndFormats();

    // From here on the tests look at particular entries of one catalogue, by position or by
    // property, instead of comparing figures.
    void soloSharedCodeListsBothSongs();
    void soloNewHeaderEntry();
    void soloFirstSection();
    void soloMarkedMultiTitle();
    void soloRecordingsOutsideTheAlbums();
    void precursorAnnotation();
    void laterGroupFirstSectionAndSingles();

private:
    // Kept out of the slots section, as Qt Test would otherwise run it as a test of its own.
    static void windows();
};

void TestOtherCatalogues::windows()
{
    // The column's name and type must agree with QFETCH(int, window) in FETCH_WINDOW. The value is
    // an index into figures(), and the window's name serves as the row's tag in the test output.
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < figures().size(); ++i)
        QTest::newRow(figures()[i].window) << int(i);
}

// The figures and the numbered entries of the row's catalogue.
#define FETCH_WINDOW                                                                                                   \
    QFETCH(int, window);                                                                                               \
    const Figures &f = figures()[window];                                                                              \
    const Entries rows = entriesOf(f.catalogue())

// The code in capitals, then the same code in small letters.
void TestOtherCatalogues::capitalAndSmallLetterCodes()
{
    // Declares window, f and rows for the current row; the rest of the test uses these names.
    FETCH_WINDOW;
    // Faults are collected over all the entries and checked at the end, so one run can name every
    // bad entry instead of stopping at the first.
    std::vector<std::string> faults;
    for (const PlacedEntry &r : rows) {
        const auto all = r.entry->codes.all();
        // The size test comes first because the others index all[0] and all[1]. A first code with
        // no capital equals its own small form and is refused; "Ab" with "ab" passes the two
        // comparisons but fails on the small "b". The lambda takes unsigned char since
        // std::islower is undefined for negative values.
        if (all.size() != 2 || lower(all[0]) == all[0] || lower(all[0]) != all[1] ||
            std::any_of(all[0].begin(), all[0].end(), [](unsigned char c) { return std::islower(c); }))
            faults.push_back(r.name() + ": not a capital code and its small-letter form");
    }
    CHECK_NO_FAULTS(faults);
}

void TestOtherCatalogues::codeForms()
{
    FETCH_WINDOW;
    // A copy that gains each form found in the data but not in the figures, with an expected count
    // of 0. try_emplace leaves the counts already listed untouched, so an unforeseen form fails
    // the comparison below instead of passing unnoticed.
    std::map<std::string, int> expected = f.codeForms;
    for (const PlacedEntry &r : rows)
        expected.try_emplace(codeForm(r.capital()), 0);
    // A lambda takes no structured binding in Emscripten's clang 14: the pair whole.
    for (const auto &pair : expected) {
        const std::string &form = pair.first;
        CHECK_COUNT(form, select(rows, [&](const PlacedEntry &r) { return codeForm(r.capital()) == form; }),
                    pair.second, rows);
    }
    // Only header entries join initials with a sign; the other signs stand in song codes.
    std::vector<std::string> faults;
    for (const PlacedEntry &r : rows) {
        const std::string form = codeForm(r.capital());
        // Codes of plain letters may stand in either kind of entry. For the rest, being a header
        // and having a sign form must go together: a header with a hyphen and a song with "AB&C"
        // are both faults.
        if (form != "letters" && isHeader(r) != (form == "sign" || form == "spaced sign"))
            faults.push_back(r.name() + ": " + form + " in a " + (isHeader(r) ? "header" : "song") + " entry");
    }
    CHECK_NO_FAULTS(faults);
}

void TestOtherCatalogues::oneLetterCodesOnOneWordTitles()
{
    FETCH_WINDOW;
    const auto oneLetter = select(rows, [](const PlacedEntry &r) { return r.capital().size() == 1; });
    // Unless the entry has several titles, its song has a title of one word (in
    // the solo catalogue once with a number).
    static const std::regex oneWord("[A-Z][a-z]+( [0-9]+)?( \\(.*\\))?");
    std::vector<std::string> faults;
    for (const PlacedEntry &r : oneLetter) {
        // A trailing annotation in parentheses does not count as a word, so "Harbour (note)" and
        // "Harbour 7" pass while "Two Words" fails. An entry without title text fails too, unless
        // it is a multi-title entry.
        if (!isMultiTitle(r) && !std::regex_match(std::string(textOf(r.entry->title)), oneWord))
            faults.push_back(r.name() + ": \"" + std::string(textOf(r.entry->title)) + "\" is not a one-word title");
    }
    CHECK_NO_FAULTS(faults);
}

void TestOtherCatalogues::entriesWithTheSameTexts()
{
    FETCH_WINDOW;
    // These groups agree in all their texts, credit included; the second half of the test looks
    // for those that agree in everything but the credit.
    const auto same = sameTexts(rows);
    std::vector<std::string> forms;
    for (const auto &g : same)
        forms.push_back(formsOf(g));
    std::sort(forms.begin(), forms.end());
    QVERIFY2(forms == f.sameTexts, ("groups that write the same texts:" + describe(same)).c_str());

    std::vector<Entries> creditOnly;
    // Grouping leaves the credit out, so groups that agree in the credit as well come back here
    // too. They are dropped by comparing each author with that of the group's first entry: one
    // difference is enough to keep the group.
    for (const auto &g : groupsBy(rows, [](const Entry &e) { return std::tuple(e.title, e.album, e.time); })) {
        if (std::any_of(g.begin(), g.end(),
                        [&](const PlacedEntry &r) { return r.entry->author != g.front().entry->author; }))
            creditOnly.push_back(g);
    }
    // The list is used again for the second comparison and must not carry over the forms of the
    // first.
    forms.clear();
    for (const auto &g : creditOnly)
        forms.push_back(formsOf(g));
    std::sort(forms.begin(), forms.end());
    QVERIFY2(forms == f.sameButCredit, ("groups that differ in the credit only:" + describe(creditOnly)).c_str());
}

void TestOtherCatalogues::sections()
{
    FETCH_WINDOW;
    // Checked before the loop, which takes its section numbers from the figures: an extra section
    // in the catalogue would otherwise not be looked at.
    QCOMPARE(int(f.catalogue().size()), int(f.sections.size()));
    for (int s = 1; s <= int(f.sections.size()); ++s) {
        const SectionFacts &expected = f.sections[s - 1];
        const auto section = select(rows, [&](const PlacedEntry &r) { return r.section == s; });
        const std::string in = "section " + std::to_string(s) + ": ";
        // The count has to come before the opener is checked, because front() needs a section that
        // is not empty.
        CHECK_COUNT(in + "entries", section, expected.entries, rows);
        // The usage of the first entry pins down where a section begins as well as how it is
        // written, so an entry moved across a section border can show up here or in the counts.
        QVERIFY2(usageOf(*section.front().entry) == expected.openerUsage,
                 (in + "opens with " + section.front().name() + ", " + usageOf(*section.front().entry)).c_str());
        CHECK_COUNT(in + "multi-title entries", select(section, [](const PlacedEntry &r) { return isMultiTitle(r); }),
                    expected.multiTitle, rows);
        CHECK_COUNT(in + "entries on several albums",
                    select(section, [](const PlacedEntry &r) { return onSeveralAlbums(r); }), expected.onSeveralAlbums,
                    rows);
        // Compares with Write("") instead of using hasText(), which would not tell a credit
        // written empty from one left unset.
        CHECK_COUNT(in + "credits written empty",
                    select(section, [](const PlacedEntry &r) { return r.entry->author == Write(""); }),
                    expected.creditWrittenEmpty, rows);
        CHECK_COUNT(in + "entries with a time",
                    select(section, [](const PlacedEntry &r) { return hasText(r.entry->time); }), expected.withTime,
                    rows);
    }
}

void TestOtherCatalogues::texts()
{
    FETCH_WINDOW;
    CHECK_COUNT("titles", select(rows, [](const PlacedEntry &r) { return hasText(r.entry->title); }), f.titles, rows);
    CHECK_COUNT("titles with a release-date annotation", select(rows, hasReleaseDate), f.annotatedTitles, rows);
    const auto multi = select(rows, [](const PlacedEntry &r) { return isMultiTitle(r); });
    CHECK_COUNT("multi-title entries", multi, f.multiTitle, rows);
    CHECK_COUNT("multi-title entries on several albums",
                select(multi, [](const PlacedEntry &r) { return onSeveralAlbums(r); }), f.onSeveralAlbums, rows);
    // Ties the two properties together for every window: an entry on several albums must have
    // several titles. This is why the sections' counts and the window's count agree.
    CHECK_COUNT("single titles on several albums",
                select(rows, [](const PlacedEntry &r) { return !isMultiTitle(r) && onSeveralAlbums(r); }), 0, rows);

    // A multi-title entry pairs its titles with its albums and credits; the
    // one marked with asterisks is checked on its own.
    std::vector<std::string> faults;
    for (const PlacedEntry &r : multi) {
        // The separator is a slash with a space on each side. A bare slash stands between the
        // writers of one credit and does not split a list.
        const int titles = int(split(*r.entry->title, " / ").size());
        // The marked entry has five titles on three albums, so the comparison of the two counts
        // would fail for it; soloMarkedMultiTitle() covers its pairing.
        const bool marked = r.entry->title->find('*') != std::string_view::npos;
        if (titles < 2 || titles > 5)
            faults.push_back(r.name() + ": " + std::to_string(titles) + " titles");
        // An entry whose titles share one album has nothing to pair and is passed over.
        if (onSeveralAlbums(r) && !marked && int(albumsOf(r).size()) != titles)
            faults.push_back(r.name() + ": " + std::to_string(int(albumsOf(r).size())) + " albums for " +
                             std::to_string(titles) + " titles");
        const std::string credit = std::string(textOf(r.entry->author));
        // A credit without " / " holds for all the titles. With it there must be one part for each
        // title: "Ash/Birch / Cole" splits into two parts and so needs two titles.
        if (credit.find(" / ") != std::string::npos && int(split(credit, " / ").size()) != titles)
            faults.push_back(r.name() + ": credits \"" + credit + "\" do not pair with the titles");
    }
    CHECK_NO_FAULTS(faults);
}

void TestOtherCatalogues::albumYears()
{
    FETCH_WINDOW;
    static const std::regex dashYear(".+ - ([0-9]{4})");
    static const std::regex parenthesesYear(".+ \\(([0-9]{4})\\)");
    // Captures the two digits after the apostrophe, so "Some Album - 3 May '97" yields 97.
    static const std::regex dashDate(".+ - [0-9]{1,2} [A-Z][a-z]{2} '([0-9]{2})");
    static const std::regex anyYear(".*[0-9]{4}.*");
    std::vector<std::string> faults;
    Entries inParentheses, dated;
    for (const PlacedEntry &r : rows) {
        // Section numbers count from 1, so the number must not exceed the size of f.sections.
        const int year = f.sections[r.section - 1].year;
        // Held in a named string because std::smatch keeps iterators into the text that it
        // matched, and yearOf() reads them afterwards.
        const std::string album = std::string(textOf(r.entry->album));
        std::smatch m;
        if (year == 0) {
            // Any four digits in a row count as a year, wherever they stand. An empty text passes.
            if (std::regex_match(album, anyYear))
                faults.push_back(r.name() + ": \"" + album + "\" outside the albums carries a year");
        } else if (onSeveralAlbums(r)) {
            // The albums of such an entry may come from different years, so the section's year
            // does not apply to the text as a whole.
            continue;
        } else if (std::regex_match(album, m, dashYear) && yearOf(m) == year) {
            continue;
        } else if (std::regex_match(album, m, parenthesesYear) && yearOf(m) == year) {
            // Right year, but in the other notation; collected so that the number of such albums
            // can be compared below.
            inParentheses.push_back(r);
        } else if (std::regex_match(album, m, dashDate) && yearOf(m) == year % 100) {
            // The century is not in the text, so the comparison is made on two digits: 97 against
            // 1997 % 100.
            dated.push_back(r);
        } else {
            // Also reached by a text in the right notation whose year differs from the section's,
            // and by an album with no text, since every pattern needs some.
            faults.push_back(r.name() + ": \"" + album + "\" does not end in the year " + std::to_string(year));
        }
    }
    CHECK_NO_FAULTS(faults);
    CHECK_COUNT("albums with the year in parentheses", inParentheses, f.yearInParentheses, rows);
    // Only the 2002 edition's new solo entry gives a release date in place of the year.
    CHECK_COUNT("albums with a release date in place of the year", dated,
                edition2002 && f.catalogue == catalogue::solo ? 1 : 0, rows);
}

void TestOtherCatalogues::lengthsAndFormats()
{
    FETCH_WINDOW;
    // FETCH_WINDOW declares f, but this test needs the rows alone; the macro keeps the compiler
    // from warning.
    Q_UNUSED(f);
    // One digit for the minutes, a dot, then seconds from 00 to 59, or a question mark, with " / "
    // between several: "4.07 / ?" passes, "4.75" and "12.30" do not.
    static const std::regex time("([0-9]\\.[0-5][0-9]|\\?)( / ([0-9]\\.[0-5][0-9]|\\?))*");
    // A capital followed by small letters, or exactly two capitals. The spaces allowed at both
    // ends are those left over when " / " is split at the bare slash.
    static const std::regex writer(" *([A-Z][a-z]+|[A-Z]{2}) *");
    // Starts with what lengthFaults() reports, so that length and format faults come out in one
    // list.
    std::vector<std::string> faults = lengthFaults(rows, 8);
    auto fault = [&](const PlacedEntry &r, const std::string &what) { faults.push_back(r.name() + ": " + what); };
    for (const PlacedEntry &r : rows) {
        const Entry &e = *r.entry;
        if (hasText(e.title)) {
            for (std::string_view title : titlesOf(r)) {
                // The test for an empty title must stay first, as front() and back() are undefined
                // on an empty string_view.
                if (title.empty() || title.front() == ' ' || title.back() == ' ')
                    fault(r, "title \"" + std::string(title) + "\" is empty or padded");
            }
            for (std::string_view title : titlesOf(r)) {
                const std::string_view annotation = splitAnnotation(title).annotation;
                if (!annotation.empty() && !validAnnotation(annotation))
                    fault(r, "annotation \"(" + std::string(annotation) + ")\"");
            }
        }
        if (hasText(e.time) && !std::regex_match(std::string(textOf(e.time)), time))
            fault(r, "time \"" + std::string(textOf(e.time)) + "\"");
        if (hasText(e.author)) {
            // Split at the bare slash, which takes apart both the writers of one credit and the
            // credits of several titles. Each bad name adds a fault that quotes the whole credit.
            for (std::string_view name : split(*e.author, "/")) {
                if (!matches(name, writer))
                    fault(r, "credit \"" + std::string(textOf(e.author)) + "\"");
            }
        }
    }
    CHECK_NO_FAULTS(faults);
}

void TestOtherCatalogues::soloSharedCodeListsBothSongs()
{
    // The one code that stands in two entries: the later entry, whose texts
    // win, lists both songs with their albums in title order.
    const auto rows = entriesOf(catalogue::solo());
    // Entries are added in catalogue order, so in each list the earlier entry comes first; the
    // checks below rely on this for shared[0][0] and shared[0][1].
    std::map<std::string_view, Entries> byCode;
    for (const PlacedEntry &r : rows)
        byCode[r.capital()].push_back(r);
    std::vector<Entries> shared;
    for (const auto &[code, entries] : byCode) {
        if (entries.size() > 1)
            shared.push_back(entries);
    }
    // Both sizes are established before the references below are taken, because those index the
    // group and its two entries.
    QVERIFY2(shared.size() == 1 && shared[0].size() == 2, ("codes in several entries:" + describe(shared)).c_str());
    const Entry &earlier = *shared[0][0].entry;
    const Entry &later = *shared[0][1].entry;
    // Stands before the 2002 edition's 51st entry, so its number is the same in both editions.
    QCOMPARE(shared[0][0].number, 34);
    QCOMPARE(shared[0][1].number, edition2002 ? 97 : 96); // after the 2002 edition's 51st
    QVERIFY(hasText(earlier.title) && !isMultiTitle(shared[0][0]));
    QVERIFY(later.title && later.album && later.time && later.author); // hides all of the earlier entry

    const auto titles = split(*later.title, " / ");
    const auto albums = split(*later.album, " / ");
    QCOMPARE(int(titles.size()), 2);
    // The whole title is compared, so an annotation in the earlier entry has to be repeated in the
    // later one.
    QCOMPARE(qText(titles[0]), qText(*earlier.title));
    QCOMPARE(int(albums.size()), 2);
    // "Wire Orchard - 1995" becomes "Wire Orchard (1995)".
    std::string earlierAlbum(*earlier.album);
    // Searches from the end, so that a " - " inside the album's title would stay. In "Wire Orchard
    // - 1995" it is found at 12 and its three characters become " (", giving "Wire Orchard (1995";
    // the next line closes the parenthesis. Without a " - " in the text, replace() would throw.
    earlierAlbum.replace(earlierAlbum.rfind(" - "), 3, " (");
    QCOMPARE(qText(albums[0]), qText(earlierAlbum + ")"));
    QCOMPARE(int(split(std::string(textOf(later.author)), " / ").size()), 2);
}

// The 2002 edition's header entry: a section of its own, its album dated to
// the day, a credit of two surnames.
void TestOtherCatalogues::soloNewHeaderEntry()
{
    // QSKIP leaves the function, so the positions below are read in the 2002 edition alone, where
    // the entry exists.
    if (!edition2002)
        QSKIP("the first edition's solo catalogue has 129 entries");
    const auto rows = entriesOf(catalogue::solo());
    const PlacedEntry &added = rows[newSoloEntry - 1];
    QCOMPARE(added.section, newSoloSection);
    // The neighbours on both sides, the 50th entry in section 4 and the 52nd in section 6, show
    // that the added entry is alone in its section.
    QCOMPARE(rows[newSoloEntry - 2].section, newSoloSection - 1);
    QCOMPARE(rows[newSoloEntry].section, newSoloSection + 1);

    const auto codes = added.entry->codes.all();
    QCOMPARE(int(codes.size()), 2);
    QVERIFY2(codeForm(codes[0]) == "letters" && codes[0].size() == 5 && codes[1] == lower(codes[0]),
             added.name().c_str());
    // The first group captures the album's title without its date, for the comparison with the
    // initials at the end.
    static const std::regex albumWithDate(
        "(.+) - [1-9][0-9]? (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) '[0-9]{2}");
    static const std::regex twoSurnames("[A-Z][a-z]+ / [A-Z][a-z]+");
    std::smatch album;
    // Must outlive the match, since album[1] is read further down and points into this string.
    const std::string albumText = std::string(textOf(added.entry->album));
    QVERIFY2(std::regex_match(albumText, album, albumWithDate), albumText.c_str());
    QCOMPARE(added.entry->title, Write(""));
    QCOMPARE(added.entry->time, Write(""));
    QVERIFY2(std::regex_match(std::string(textOf(added.entry->author)), twoSurnames),
             std::string(textOf(added.entry->author)).c_str());
    // Its code is the initials of the album title.
    std::string initials;
    const std::string albumTitle = album[1].str();
    // The first character of each word is taken as it is, so "Red Lamps Over Grey Water" gives
    // "RLOGW", and a word beginning with a small letter would not match the capital code. front()
    // needs words that are not empty, hence single spaces in the title.
    for (std::string_view word : split(albumTitle, " "))
        initials += word.front();
    QCOMPARE(qText(codes[0]), qText(initials));
}

void TestOtherCatalogues::soloFirstSection()
{
    // The first record under its two names: five header entries, the second
    // name's under four code forms, with "&" and "+", spaced and run together.
    const auto rows = select(entriesOf(catalogue::solo()), [](const PlacedEntry &r) { return r.section == 1; });
    // Relies on the section having at least five entries; the figures give it eight.
    const Entries firstFive(rows.begin(), rows.begin() + 5);
    // Comparing the two name lists shows at once that the headers are five, that they open the
    // section and that no later entry is one.
    QCOMPARE(qText(names(select(rows, [](const PlacedEntry &r) { return isHeader(r); }))), qText(names(firstFive)));
    QCOMPARE(qText(usageOf(*rows[0].entry)), "empty|value|alone|alone");
    std::multiset<std::string> forms;
    std::set<std::string_view> secondNameAlbums;
    for (const PlacedEntry &r : Entries(rows.begin() + 1, rows.begin() + 5)) {
        QCOMPARE(qText(usageOf(*r.entry)), "empty|value|empty|empty");
        // codeForm() gives the same form for "&" and "+", so the sign is appended to tell the four
        // codes apart.
        const bool plus = r.capital().find('+') != std::string_view::npos;
        forms.insert(codeForm(r.capital()) + (plus ? " +" : " &"));
        secondNameAlbums.insert(*r.entry->album);
    }
    // A multiset also notices a form that occurs twice. The outer parentheses keep the commas in
    // the braces from being read as separate macro arguments.
    QCOMPARE(forms, (std::multiset<std::string>{"sign &", "sign +", "spaced sign &", "spaced sign +"}));
    QCOMPARE(int(secondNameAlbums.size()), 2); // one of the four writes "+" for "&"

    std::set<std::string_view> albumForms;
    for (const PlacedEntry &r : rows) {
        // Multi-title entries are left out because their album text is a list and would count as a
        // further form.
        if (!isMultiTitle(r))
            albumForms.insert(*r.entry->album);
    }
    QCOMPARE(int(albumForms.size()), 4);
    const auto multi = select(rows, [](const PlacedEntry &r) { return isMultiTitle(r); });
    QCOMPARE(int(multi.size()), 1);
    QCOMPARE(int(albumsOf(multi[0]).size()), 4);
}

void TestOtherCatalogues::soloMarkedMultiTitle()
{
    // Five titles on three albums: one title and one album carry a leading
    // asterisk that pairs them.
    const auto rows = entriesOf(catalogue::solo());
    // Title and album are searched together, so an asterisk in either one selects the entry, and
    // the count of 1 rules out a stray one elsewhere in the catalogue.
    const auto marked = select(rows, [](const PlacedEntry &r) {
        return (std::string(textOf(r.entry->title)) + std::string(textOf(r.entry->album))).find('*') !=
               std::string::npos;
    });
    QCOMPARE(int(marked.size()), 1);
    QVERIFY2(isMultiTitle(marked[0]), marked[0].name().c_str());
    const auto titles = split(*marked[0].entry->title, " / ");
    const auto albums = split(*marked[0].entry->album, " / ");
    QCOMPARE(int(titles.size()), 5);
    QCOMPARE(int(albums.size()), 3);
    // Counts the parts that begin with an asterisk; one in the middle of a part would not pair
    // anything and is not counted.
    auto starred = [](const std::vector<std::string_view> &parts) {
        return std::count_if(parts.begin(), parts.end(), [](std::string_view p) { return p.starts_with('*'); });
    };
    QCOMPARE(starred(titles), 1);
    QCOMPARE(starred(albums), 1);
}

void TestOtherCatalogues::soloRecordingsOutsideTheAlbums()
{
    // Album left alone, a note on where the recording was issued, or written empty.
    const auto rows = entriesOf(catalogue::solo());
    // Found through the last entry instead of a fixed number, because this is section 12 in the
    // first edition and 13 in the 2002 edition.
    const auto outside = select(rows, [&](const PlacedEntry &r) { return r.section == rows.back().section; });
    // The three states of an album text, unset, with text and written empty, exclude one another
    // and account for the whole section: 6 + 6 + 4 = 16 entries.
    CHECK_COUNT("albums left alone", select(outside, [](const PlacedEntry &r) { return !r.entry->album; }), 6, rows);
    const auto notes = select(outside, [](const PlacedEntry &r) { return hasText(r.entry->album); });
    CHECK_COUNT("notes", notes, 6, rows);
    CHECK_COUNT("notes beginning with a space",
                select(notes, [](const PlacedEntry &r) { return r.entry->album->starts_with(' '); }), 1, rows);
    CHECK_COUNT("albums written empty",
                select(outside, [](const PlacedEntry &r) { return r.entry->album == Write(""); }), 4, rows);
}

void TestOtherCatalogues::precursorAnnotation()
{
    const auto annotated = select(entriesOf(catalogue::precursor()), hasReleaseDate);
    QCOMPARE(int(annotated.size()), 1);
    QVERIFY(!isMultiTitle(annotated[0]));
    // The annotation has a question mark in the place of the day.
    QVERIFY2(splitAnnotation(textOf(annotated[0].entry->title)).annotation.starts_with("? "), "the day is given");
}

void TestOtherCatalogues::laterGroupFirstSectionAndSingles()
{
    const auto rows = entriesOf(catalogue::laterGroup());
    // The section's 13 entries fall into three kinds, checked in turn: 10 with the plain album
    // text, 2 with an edition note and 1 with several titles.
    const auto first = select(rows, [](const PlacedEntry &r) { return r.section == 1; });
    // It opens with the title song; the bonus tracks name the edition before the year.
    const std::string albumTitle = std::string(textOf(first.front().entry->title));
    QCOMPARE(qText(std::string(textOf(first.front().entry->album))), qText(albumTitle + " - 1994"));
    CHECK_COUNT(
        "plain album texts",
        select(first,
               [&](const PlacedEntry &r) { return std::string(textOf(r.entry->album)) == albumTitle + " - 1994"; }),
        10, rows);
    CHECK_COUNT("album texts with an edition note",
                select(first,
                       [&](const PlacedEntry &r) {
                           // Both ends are tested, so the note in parentheses must stand directly
                           // between the album's title and the year, as in "Title (note) - 1994".
                           const std::string album = std::string(textOf(r.entry->album));
                           return album.starts_with(albumTitle + " (") && album.ends_with(") - 1994");
                       }),
                2, rows);
    // The multi-title entry: the album, then a note and a second album with its year.
    static const std::regex noteAndSecondAlbum(".+ \\(1994\\) / [a-z][^/]+ \\([0-9]{4}\\)");
    const auto multi = select(first, [](const PlacedEntry &r) { return isMultiTitle(r); });
    QCOMPARE(int(multi.size()), 1);
    QVERIFY2(std::regex_match(std::string(textOf(multi[0].entry->album)), noteAndSecondAlbum),
             multi[0].entry->album->data());

    // The two sections that the figures give year 0, each a single song outside the albums. Their
    // album text must be there, and albumYears() sees to it that it carries no year.
    for (int single : {3, 5}) {
        const auto section = select(rows, [&](const PlacedEntry &r) { return r.section == single; });
        QCOMPARE(int(section.size()), 1);
        QVERIFY2(hasText(section[0].entry->album) && !isHeader(section[0]), section[0].name().c_str());
    }
}

QTEST_APPLESS_MAIN(TestOtherCatalogues)
#include "tst_other_catalogues.moc"
