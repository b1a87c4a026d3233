// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solo, precursor and later-group catalogues hold the shape that their
// windows promise: sizes, code forms, sections, field usage and text formats.
// Every figure is computed from the data; a mismatch names the entries.
// The 2002 edition's solo catalogue adds one header entry.

#include "catalogue/catalogues.h"
#include "split.h"
#include "editions/edition.h"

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

namespace {

// The 96th solo entry also lists the 34th entry's song, whose code it shares.
constexpr int sharedCodeMultiTitle = 1;

// Expected figures for one section. Rows are filled by position, so the order of the members
// matters: {8, "empty|value|alone|alone", 1984, 1, 1, 5, 0} means eight entries, a header entry
// first, the year 1984, one multi-title entry that also names several albums, five credits written
// empty and no time.
struct SectionFacts {
    int entries;
    const char *openerUsage; // title|album|time|author of the first entry
    // With 0, albumYears() turns its check round: a four-digit number in an album text is then a
    // fault instead of a need.
    int year;                // 0: recordings outside the albums
    int multiTitle;
    int onSeveralAlbums;
    // Counts credits that are present with no characters; a credit left out altogether is not
    // among them.
    int creditWrittenEmpty;
    int withTime;
};

// Expected figures for one catalogue, filled by position like SectionFacts. Several members count
// the same entries in different ways, so one added entry changes many of them; withNewSoloEntry()
// shows which.
struct Figures {
    const char *window;
    // Called afresh by each test to get the data; albumYears() also compares this pointer to tell
    // the solo catalogue from the others.
    Catalogue (*catalogue)();
    int entries;
    int codes;
    // Lower than codes when entries share a code: in the solo catalogue one shared code, in its
    // capital and small form, makes 256 out of 258.
    int distinctCodes;
    int withTime;
    int withCredit;
    std::map<int, int> codeLengths; // length of the capital code: entries
    std::map<std::string, int> codeForms;
    int oneLetter;
    int oneLetterMultiTitle;
    int beginLonger;      // entries with codes that begin a longer code
    // Counts capital and small forms separately, so it is twice beginLonger when both forms of an
    // entry begin a longer code, as with 25 and 50.
    int beginLongerCodes; // those codes
    int beginWithAnother; // entries with a code that begins with another entry's code
    // Each string holds the sorted forms of one group, and the list itself must be in sorted
    // order, because entriesWithTheSameTexts() sorts what it finds and compares the whole lists.
    std::vector<std::string> sameTexts;     // each group by its code forms
    std::vector<std::string> sameButCredit; // likewise
    std::map<std::string, int> fieldUsage;
    int titles;
    int annotatedTitles;
    int multiTitle;
    int onSeveralAlbums;
    int yearInParentheses;
    std::vector<SectionFacts> sections;
};

// Where the 2002 edition's solo header entry stands: the 51st entry, the
// fifth section, alone in it between the first and second performer.
constexpr int newSoloEntry = 51;
// Counted from 1 like Row::section, so it takes a minus 1 wherever it serves as an index.
constexpr int newSoloSection = 5;

// The first edition's solo figures with the 2002 edition's header entry
// counted in: five letters, a credit, the usage of the eleventh section's header.
Figures withNewSoloEntry(Figures f)
{
    // f is a copy, so the caller's figures stay as they were. The title and time figures do not
    // move, since the new entry writes both fields empty.
    f.entries += 1;
    // Two codes for one entry: the capital form and its small-letter form, neither of which stands
    // in another entry.
    f.codes += 2;
    f.distinctCodes += 2;
    f.withCredit += 1;
    f.codeLengths[5] += 1;
    f.codeForms["letters"] += 1;
    f.beginWithAnother += 1; // its code begins with a one-letter code
    f.fieldUsage["empty|value|empty|value"] += 1;
    // The insertion goes before index 4, so the first edition's fifth section becomes the sixth
    // and the later ones move up with it. The year 1997 is matched in albumYears() by the two
    // digits of the entry's date.
    f.sections.insert(f.sections.begin() + newSoloSection - 1, {1, "empty|value|empty|value", 1997, 0, 0, 0, 0});
    return f;
}

// The solo row must stay first, because figures() adjusts element 0 for the 2002 edition.
const std::vector<Figures> &firstEditionFigures()
{
    // Within a row, the code lengths, the code forms, the field usage and the section sizes each
    // add up to the number of entries. For the solo catalogue the lengths give 16 + 38 + 39 + 15 +
    // 6 + 7 + 4 + 3 + 1 = 129, a quick check after an edit to the table.
    static const std::vector<Figures> all{
        {"solo", catalogue::solo, 129, 258, 256, 6, 93,
         {{1, 16}, {2, 38}, {3, 39}, {4, 15}, {5, 6}, {6, 7}, {8, 4}, {10, 3}, {11, 1}},
         {{"letters", 118}, {"sign", 2}, {"spaced sign", 2}, {"hyphen", 1}, {"spaced hyphen", 1},
          {"hyphen and &", 1}, {"subtitle group", 3}, {"number", 1}},
         16, 8, 25, 50, 86,
         {"hyphen, hyphen and &, letters", "letters, subtitle group", "letters, subtitle group",
          "sign, sign, spaced sign"},
         {"letters, spaced hyphen"},
         {{"value|value|empty|value", 75},
          {"value|value|empty|empty", 30},
          {"value|value|value|value", 6},
          {"value|alone|empty|value", 6},
          {"empty|value|empty|empty", 5},
          {"value|empty|empty|value", 4},
          {"empty|value|alone|alone", 1},
          {"value|value|alone|value", 1},
          {"empty|value|empty|value", 1}},
         122, 33, 8 + sharedCodeMultiTitle, 7 + sharedCodeMultiTitle, 1,
         {
             {8, "empty|value|alone|alone", 1984, 1, 1, 5, 0},
             {12, "value|value|empty|value", 1987, 1, 1, 0, 0},
             {12, "value|value|empty|empty", 1990, 1, 1, 12, 0},
             {18, "value|value|alone|value", 1995, 4, 3, 17, 0},
             {11, "value|value|empty|value", 1986, 0, 0, 0, 0},
             {6, "value|value|value|value", 1989, 0, 0, 0, 6},
             {4, "value|value|empty|value", 1993, 1, 1, 0, 0},
             {9, "empty|value|empty|empty", 1987, 0, 0, 1, 0},
             {10, "value|value|empty|value", 1991, 0, 0, 0, 0},
             {11, "value|value|empty|value", 1996, sharedCodeMultiTitle, sharedCodeMultiTitle, 0, 0},
             {12, "empty|value|empty|value", 1999, 0, 0, 0, 0},
             {16, "value|alone|empty|value", 0, 0, 0, 0, 0},
         }},
        // The precursor and later-group catalogues are the same in both editions.
        {"precursor", catalogue::precursor, 9, 18, 18, 5, 6,
         {{1, 2}, {2, 4}, {3, 2}, {4, 1}},
         {{"letters", 9}},
         2, 0, 0, 0, 0, {}, {},
         {{"value|value|value|value", 5},
          {"empty|value|empty|alone", 2},
          {"value|value|empty|value", 1},
          {"value|value|empty|alone", 1}},
         7, 1, 0, 0, 0,
         {
             {7, "empty|value|empty|alone", 1975, 0, 0, 0, 5},
             {2, "empty|value|empty|alone", 1977, 0, 0, 0, 0},
         }},
        {"later-group", catalogue::laterGroup, 38, 76, 76, 0, 0,
         {{1, 5}, {2, 11}, {3, 11}, {4, 4}, {5, 2}, {6, 2}, {7, 1}, {10, 1}, {12, 1}},
         {{"letters", 35}, {"subtitle group", 3}},
         5, 1, 7, 14, 14,
         {"letters, subtitle group"}, {},
         {{"value|value|alone|alone", 36}, {"empty|value|alone|alone", 2}},
         36, 7, 1, 1, 0,
         {
             {13, "value|value|alone|alone", 1994, 1, 1, 0, 0},
             {13, "empty|value|alone|alone", 1997, 0, 0, 0, 0},
             {1, "value|value|alone|alone", 0, 0, 0, 0, 0},
             {10, "empty|value|alone|alone", 2000, 0, 0, 0, 0},
             {1, "value|value|alone|alone", 0, 0, 0, 0, 0},
         }},
    };
    return all;
}

// The figures of the edition under test.
const std::vector<Figures> &figures()
{
    // Built once, on the first call, from a copy of the first edition's table. The references that
    // the tests take from it stay valid for the whole run.
    static const std::vector<Figures> all = [] {
        std::vector<Figures> f = firstEditionFigures();
        if (edition2002)
            f[0] = withNewSoloEntry(f[0]);
        return f;
    }();
    return all;
}

// One entry with its place. The row does not own the entry but points into the catalogue's data,
// which must outlive it; copying rows between lists is therefore cheap.
struct Row {
    int number;  // place in the catalogue, from 1
    int section; // from 1
    const Entry *entry;
    // Gives the capital form, which stands first in the list. It needs an entry with at least one
    // code, as front() has no meaning on an empty list.
    std::string_view code() const { return entry->codes.all().front(); }
};

// Flattens the sections into one list. Numbers run on across section borders, while the section
// number rises once for each section, even one without entries.
std::vector<Row> rowsOf(Catalogue catalogue)
{
    std::vector<Row> rows;
    int section = 0;
    for (const Section &s : catalogue) {
        ++section;
        for (const Entry &e : s.entries)
            rows.push_back({int(rows.size()) + 1, section, &e});
    }
    return rows;
}

// Copies the rows that satisfy pred and keeps their order, so results can be filtered again and
// still read in catalogue order in a message.
template <typename Pred>
std::vector<Row> where(const std::vector<Row> &rows, Pred pred)
{
    std::vector<Row> found;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(found), pred);
    return found;
}

// Joins number and capital code, for example "#3 AB", so that a failure points straight at the
// entry.
std::string label(const Row &r) { return "#" + std::to_string(r.number) + " " + std::string(r.code()); }

// Writes "none" for an empty list, so that a message about missing entries does not end in a
// blank.
std::string labels(const std::vector<Row> &rows)
{
    std::string out;
    for (const Row &r : rows)
        out += (out.empty() ? "" : ", ") + label(r);
    return out.empty() ? "none" : out;
}

// Builds texts such as "codes of length 3: 2 entries, expected 3: #4 ABC, #9 XYZ". The entries
// named are those found, since the missing ones cannot be known.
QByteArray countMessage(const std::string &what, const std::vector<Row> &found, int expected)
{
    return QByteArray::fromStdString(what + ": " + std::to_string(found.size()) + " entries, expected " +
                                     std::to_string(expected) + ": " + labels(found));
}

// The entries found must be as many as expected; otherwise they are named.
#define COMPARE_ENTRIES(found, expected, what)                                                   \
    do {                                                                                         \
        const auto &found_ = (found);                                                            \
        QVERIFY2(int(found_.size()) == (expected), countMessage((what), found_, (expected)));    \
    } while (false)

// Puts each fault on its own indented line and returns an empty text for an empty list.
QByteArray faultList(const std::vector<std::string> &faults)
{
    std::string out;
    for (const std::string &f : faults)
        out += "\n  " + f;
    return QByteArray::fromStdString(out);
}

// Has to be a macro: a failing QVERIFY2 returns from the function it stands in, and that must be
// the test itself. Tests call it after their loop, so that one run reports all the faults
// collected.
#define VERIFY_NO_FAULTS(faults) QVERIFY2((faults).empty(), faultList(faults))

// Turns an absent field and one written empty into the same empty string, for callers that do not
// care about the difference; usage() keeps the two apart.
std::string text(const Write &w) { return w ? std::string(*w) : std::string(); }
// False both for an absent field and for one written empty.
bool hasValue(const Write &w) { return w && !w->empty(); }

// Tells three states apart: "alone" for a field with no content set, "empty" for one set to no
// characters, "value" for the rest. The absent case is tested first because w->empty() needs a
// content to look at.
std::string usage(const Write &w)
{
    return !w ? "alone" : w->empty() ? "empty" : "value";
}

// The order title, album, time, author is the one the expected patterns use. An entry with title
// and album, no time set and an empty credit gives "value|value|alone|empty".
std::string usageOf(const Entry &e)
{
    return usage(e.title) + "|" + usage(e.album) + "|" + usage(e.time) + "|" + usage(e.author);
}

// A header entry has its title written empty; an entry whose title is absent does not count as
// one.
bool isHeader(const Entry &e) { return e.title && e.title->empty(); }
// The separator includes its spaces, so a title with a bare slash inside it remains a single
// title.
bool isMultiTitle(const Entry &e) { return hasValue(e.title) && e.title->find(" / ") != std::string_view::npos; }
// Gives 0 without an album text, otherwise one more than the number of separators: "A / B / C"
// counts as 3.
int albumCount(const Entry &e) { return hasValue(e.album) ? int(split(*e.album, " / ").size()) : 0; }
bool onSeveralAlbums(const Entry &e) { return albumCount(e) > 1; }

// Names the form by the first pattern that covers the whole code: "AB&CD" is "sign", "AB + CD" is
// "spaced sign", "A-B&C" is "hyphen and &" and "AB (CD)" is "subtitle group". It knows capital
// letters only, so callers pass the capital form.
std::string codeForm(std::string_view code)
{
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
    const std::string c(code);
    for (const auto &[pattern, name] : forms) {
        if (std::regex_match(c, pattern))
            return name;
    }
    // None of the tables expects this name, so codeForms() reports such an entry with an expected
    // count of 0.
    return "other";
}

// A release-date annotation: " (3rd Mar '84)", "(? Mar '84)", "(?? '84)", two
// dates joined by " & ", a short note after " - ".
bool validDate(const std::string &date)
{
    static const std::regex unknown("\\?( \\?|\\?) '[0-9]{2}");
    // Group 2 holds the digits of the day, group 3 its suffix and group 4 the month. A "?" for the
    // day leaves groups 2 and 3 unmatched.
    static const std::regex known("(\\?|([0-9]{1,2})(st|nd|rd|th)) ([A-Za-z?]+) '[0-9]{2}");
    // Short and full month names are both accepted, and "?" allows a known day in an unknown
    // month.
    static const std::set<std::string> months{
        "?",   "Jan", "Feb", "Mar",  "Apr",  "May",  "Jun",     "Jul",      "Aug",      "Sep",     "Sept",
        "Oct", "Nov", "Dec", "June", "July", "January", "February", "March", "April", "August",
        "September", "October", "November", "December"};
    if (std::regex_match(date, unknown))
        return true;
    std::smatch m;
    // The match must come first: m[4] has a month to look up only once the pattern has matched.
    if (!std::regex_match(date, m, known) || !months.contains(m[4].str()))
        return false;
    // A "?" for the day leaves no number to check, and std::stoi would throw on the empty text.
    if (!m[2].matched)
        return true;
    const int day = std::stoi(m[2].str());
    const std::string suffix = m[3].str();
    const int last = day % 10;
    // The tens digit is looked at first because 11, 12 and 13 take "th" although they end in 1, 2
    // and 3. So 12 gives "th", 22 gives "nd", 23 gives "rd" and 30 gives "th" through its final 0.
    const std::string expected = (day / 10 == 1 || last > 3 || last == 0) ? "th"
                                 : last == 1                             ? "st"
                                 : last == 2                             ? "nd"
                                                                         : "rd";
    // The pattern lets any one or two digits through, so 0 and the numbers from 32 up are turned
    // away here.
    return day >= 1 && day <= 31 && suffix == expected;
}

// The parenthesised groups of a title that hold a two-digit year.
std::vector<std::string> annotations(std::string_view title)
{
    // Needs an apostrophe and two digits between parentheses with no others nested inside.
    // "(live)" and "(1994)" are therefore no annotations, while "(3rd Mar '84)" is one.
    static const std::regex group("\\(([^()]*'[0-9]{2}[^()]*)\\)");
    std::vector<std::string> found;
    // The regex iterator works on std::string iterators and keeps pointing into t, so the copy has
    // to live as long as the loop.
    const std::string t(title);
    // Group 1 leaves out the parentheses, which is the form validAnnotation() expects.
    for (auto it = std::sregex_iterator(t.begin(), t.end(), group); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// Cuts off the note, then checks what is left as one date or two. "3rd Mar '84 & 5th Apr '84 -
// note" becomes the dates "3rd Mar '84" and "5th Apr '84", each judged by validDate().
bool validAnnotation(const std::string &content)
{
    std::string dates = content;
    if (const std::size_t note = content.find(" - "); note != std::string::npos) {
        // The separator is three characters long, so a text that ends right after it has an empty
        // note.
        if (note + 3 == content.size())
            return false;
        dates = content.substr(0, note);
    }
    const auto parts = split(dates, " & ");
    // split() returns at least one part, even for an empty text; an annotation with nothing before
    // its note thus yields one empty date, which validDate() refuses.
    return parts.size() <= 2 && std::ranges::all_of(parts, validDate);
}

// Bytes above 0x7e fail whether char is signed or not: as negative values they miss the lower
// bound, otherwise the upper one. An empty text passes, so callers that need content test for it
// themselves.
bool printableAscii(std::string_view s)
{
    return std::ranges::all_of(s, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// The characters go through unsigned char because std::tolower is undefined for negative values.
// Signs, digits and spaces come out unchanged, so "AB&C" gives "ab&c".
std::string lower(std::string_view s)
{
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The groups of two or more entries that agree in the key, in no set order.
template <typename Key>
std::vector<std::vector<Row>> groupsBy(const std::vector<Row> &rows, Key key)
{
    // The front() call stands inside decltype and is never run, so an empty list of rows is no
    // problem. The key type must have an order; in a tuple of optional texts an absent field and
    // an empty one are different keys.
    std::map<decltype(key(*rows.front().entry)), std::vector<Row>> groups;
    for (const Row &r : rows)
        groups[key(*r.entry)].push_back(r);
    std::vector<std::vector<Row>> found;
    for (auto &[k, members] : groups) {
        if (members.size() > 1)
            found.push_back(members);
    }
    return found;
}

// Sorted, so the result does not depend on the order of the entries in the group and can be
// compared with the strings in Figures.
std::string formsOf(const std::vector<Row> &group)
{
    std::vector<std::string> forms;
    for (const Row &r : group)
        forms.push_back(codeForm(r.code()));
    std::ranges::sort(forms);
    std::string out;
    for (const std::string &f : forms)
        out += (out.empty() ? "" : ", ") + f;
    return out;
}

std::string describe(const std::vector<std::vector<Row>> &groups)
{
    std::string out;
    for (const auto &g : groups)
        out += "\n  [" + labels(g) + "]";
    return out;
}

// Expects digits in group 1, two or four of them; the caller compares two-digit years with the
// remainder of a division by 100.
int yearOf(const std::smatch &m) { return std::stoi(m[1].str()); }

// Makes QCOMPARE print the texts on a mismatch. The length is passed along because a string_view
// need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself
// but supplies the rows for the slot of the same name without the ending, so the two names must be
// changed together.
class TestOtherCatalogues : public QObject {
    Q_OBJECT

private slots:
    void entriesAndCodes_data() { windows(); }
    void entriesAndCodes();
    void codeLengths_data() { windows(); }
    void codeLengths();
    void codeForms_data() { windows(); }
    void codeForms();
    void oneLetterCodes_data() { windows(); }
    void oneLetterCodes();
    void codesThatBeginOthers_data() { windows(); }
    void codesThatBeginOthers();
    void entriesWithTheSameTexts_data() { windows(); }
    void entriesWithTheSameTexts();
    void sections_data() { windows(); }
    void sections();
    void fieldUsage_data() { windows(); }
    void fieldUsage();
    void texts_data() { windows(); }
    void texts();
    void albumYears_data() { windows(); }
    void albumYears();
    void lengthsAndFormats_data() { windows(); }
    void lengthsAndFormats();

    // From here on the tests have no data slot: each runs once and picks its catalogue itself.
    void soloSharedCodeListsBothSongs();
    void soloNewHeaderEntry();
    void soloFirstSection();
    void soloMarkedMultiTitle();
    void soloRecordingsOutsideTheAlbums();
    void precursorAnnotation();
    void laterGroupFirstSectionAndSingles();

private:
    // Stands outside the slots section, so Qt Test does not take it for a test.
    static void windows();
};

// Makes one row for each catalogue, named after it. The row carries just the index into figures(),
// which FETCH_WINDOW turns back into the figures and the entries.
void TestOtherCatalogues::windows()
{
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < figures().size(); ++i)
        QTest::newRow(figures()[i].window) << int(i);
}

// The figures and the numbered entries of the row's catalogue.
#define FETCH_WINDOW                                                                             \
    QFETCH(int, window);                                                                         \
    const Figures &f = figures()[window];                                                        \
    const std::vector<Row> rows = rowsOf(f.catalogue())

// Counts all codes and the distinct ones, and checks each pair of forms. The size is tested before
// the two forms are compared, so the second is read only where it exists; a code without letters
// fails as well, since its small form would equal it.
void TestOtherCatalogues::entriesAndCodes()
{
    FETCH_WINDOW;
    QCOMPARE(int(rows.size()), f.entries);
    std::vector<std::string> faults;
    std::set<std::string_view> distinct;
    int codes = 0;
    for (const Row &r : rows) {
        const auto all = r.entry->codes.all();
        codes += int(all.size());
        distinct.insert(all.begin(), all.end());
        // The code in capitals, then the same code in small letters.
        if (all.size() != 2 || lower(all[0]) == all[0] || lower(all[0]) != all[1] ||
            std::ranges::any_of(all[0], [](unsigned char c) { return std::islower(c); }))
            faults.push_back(label(r) + ": not a capital code and its small-letter form");
    }
    VERIFY_NO_FAULTS(faults);
    QCOMPARE(codes, f.codes);
    QCOMPARE(int(distinct.size()), f.distinctCodes);
    COMPARE_ENTRIES(where(rows, [](const Row &r) { return hasValue(r.entry->time); }), f.withTime,
                    "entries with a time");
    COMPARE_ENTRIES(where(rows, [](const Row &r) { return hasValue(r.entry->author); }), f.withCredit,
                    "entries with a credit");
}

void TestOtherCatalogues::codeLengths()
{
    FETCH_WINDOW;
    // A copy, because the loop below adds keys to it and the shared figures must not change.
    std::map<int, int> expected = f.codeLengths;
    // Adds each length that occurs but is not in the table with an expected count of 0;
    // try_emplace leaves existing counts alone. A solo code of 9 characters would thus fail by
    // name instead of passing unseen, and a length in the table that no longer occurs fails as
    // well.
    for (const Row &r : rows)
        expected.try_emplace(int(r.code().size()), 0);
    for (const auto &[length, count] : expected) {
        COMPARE_ENTRIES(where(rows, [&](const Row &r) { return int(r.code().size()) == length; }), count,
                        "codes of length " + std::to_string(length));
    }
}

void TestOtherCatalogues::codeForms()
{
    FETCH_WINDOW;
    // Works like codeLengths(): forms that the table does not list are added with a count of 0.
    std::map<std::string, int> expected = f.codeForms;
    for (const Row &r : rows)
        expected.try_emplace(codeForm(r.code()), 0);
    for (const auto &[form, count] : expected)
        COMPARE_ENTRIES(where(rows, [&](const Row &r) { return codeForm(r.code()) == form; }), count, form);
    // Only header entries join initials with a sign; the other signs stand in song codes.
    std::vector<std::string> faults;
    for (const Row &r : rows) {
        const std::string form = codeForm(r.code());
        // Plain letters are allowed in both kinds of entry. For the other forms the two sides must
        // agree: a header entry with a hyphen code gives true against false and is a fault, as is
        // a song with "AB&CD".
        if (form != "letters" && isHeader(*r.entry) != (form == "sign" || form == "spaced sign"))
            faults.push_back(label(r) + ": " + form + " in a " + (isHeader(*r.entry) ? "header" : "song") +
                             " entry");
    }
    VERIFY_NO_FAULTS(faults);
}

void TestOtherCatalogues::oneLetterCodes()
{
    FETCH_WINDOW;
    const auto oneLetter = where(rows, [](const Row &r) { return r.code().size() == 1; });
    COMPARE_ENTRIES(oneLetter, f.oneLetter, "one-letter codes");
    COMPARE_ENTRIES(where(oneLetter, [](const Row &r) { return isMultiTitle(*r.entry); }),
                    f.oneLetterMultiTitle, "one-letter multi-title entries");
    // The others are songs of one word (in the solo catalogue once with a number).
    static const std::regex oneWord("[A-Z][a-z]+( [0-9]+)?( \\(.*\\))?");
    std::vector<std::string> faults;
    for (const Row &r : oneLetter) {
        // Multi-title entries are left out, since their text holds several titles. "Word 12
        // (note)" passes, "Two Words" does not.
        if (!isMultiTitle(*r.entry) && !std::regex_match(text(r.entry->title), oneWord))
            faults.push_back(label(r) + ": \"" + text(r.entry->title) + "\" is not a one-word title");
    }
    VERIFY_NO_FAULTS(faults);
}

// Compares each code with each code of the other entries, in both directions of the figures: which
// entries begin a longer code, and which are begun by another's. The sets hold an entry once
// however many of its codes match, while longerCodes counts the codes one by one.
void TestOtherCatalogues::codesThatBeginOthers()
{
    FETCH_WINDOW;
    std::set<int> beginLonger, beginWithAnother;
    int longerCodes = 0;
    for (const Row &r : rows) {
        for (std::string_view c : r.entry->codes.all()) {
            bool begins = false;
            for (const Row &other : rows) {
                for (std::string_view d : other.entry->codes.all()) {
                    // The longer code must belong to another entry and be strictly longer, so a
                    // code shared by two entries is not its own beginning. The comparison respects
                    // case: a capital form begins capital forms only.
                    if (other.number != r.number && d.size() > c.size() && d.starts_with(c)) {
                        begins = true;
                        beginWithAnother.insert(other.number);
                    }
                }
            }
            if (begins) {
                ++longerCodes;
                beginLonger.insert(r.number);
            }
        }
    }
    // Turns the numbers back into rows, so that the failure message can name the entries.
    auto named = [&](const std::set<int> &numbers) {
        return where(rows, [&](const Row &r) { return numbers.contains(r.number); });
    };
    COMPARE_ENTRIES(named(beginLonger), f.beginLonger, "entries whose codes begin longer codes");
    QCOMPARE(longerCodes, f.beginLongerCodes);
    COMPARE_ENTRIES(named(beginWithAnother), f.beginWithAnother,
                    "entries with a code that begins with another entry's code");
}

void TestOtherCatalogues::entriesWithTheSameTexts()
{
    FETCH_WINDOW;
    // The key holds the fields themselves, so an absent text and an empty one keep two entries
    // apart.
    const auto same = groupsBy(rows, [](const Entry &e) {
        return std::tuple(e.title, e.album, e.time, e.author);
    });
    std::vector<std::string> forms;
    for (const auto &g : same)
        forms.push_back(formsOf(g));
    std::ranges::sort(forms);
    // Compares the number of groups and their forms at once; the message lists the entries of each
    // group.
    QVERIFY2(forms == f.sameTexts, ("groups that write the same texts:" + describe(same)).c_str());

    std::vector<std::vector<Row>> creditOnly;
    // Grouping without the credit also brings back the groups that agree in everything. They are
    // dropped below unless at least one credit differs from that of the first member.
    for (const auto &g : groupsBy(rows, [](const Entry &e) { return std::tuple(e.title, e.album, e.time); })) {
        if (std::ranges::any_of(g, [&](const Row &r) { return r.entry->author != g.front().entry->author; }))
            creditOnly.push_back(g);
    }
    forms.clear();
    for (const auto &g : creditOnly)
        forms.push_back(formsOf(g));
    std::ranges::sort(forms);
    QVERIFY2(forms == f.sameButCredit, ("groups that differ in the credit only:" + describe(creditOnly)).c_str());
}

void TestOtherCatalogues::sections()
{
    FETCH_WINDOW;
    // Checked first, because the loop below runs over the expected sections and would miss extra
    // ones in the catalogue.
    QCOMPARE(int(f.catalogue().size()), int(f.sections.size()));
    for (int s = 1; s <= int(f.sections.size()); ++s) {
        const SectionFacts &expected = f.sections[s - 1];
        const auto section = where(rows, [&](const Row &r) { return r.section == s; });
        const std::string in = "section " + std::to_string(s) + ": ";
        // This comparison has to precede the use of front(): the tables expect at least one entry
        // in each section, so an empty one ends the test here.
        COMPARE_ENTRIES(section, expected.entries, in + "entries");
        QVERIFY2(usageOf(*section.front().entry) == expected.openerUsage,
                 (in + "opens with " + label(section.front()) + ", " + usageOf(*section.front().entry)).c_str());
        COMPARE_ENTRIES(where(section, [](const Row &r) { return isMultiTitle(*r.entry); }), expected.multiTitle,
                        in + "multi-title entries");
        COMPARE_ENTRIES(where(section, [](const Row &r) { return onSeveralAlbums(*r.entry); }),
                        expected.onSeveralAlbums, in + "entries on several albums");
        // Comparing with Write("") finds credits that are set to an empty text; an absent credit
        // is not equal to it. hasValue() could not tell the two apart.
        COMPARE_ENTRIES(where(section, [](const Row &r) { return r.entry->author == Write(""); }),
                        expected.creditWrittenEmpty, in + "credits written empty");
        COMPARE_ENTRIES(where(section, [](const Row &r) { return hasValue(r.entry->time); }), expected.withTime,
                        in + "entries with a time");
    }
}

void TestOtherCatalogues::fieldUsage()
{
    FETCH_WINDOW;
    // Works like codeLengths(): a combination of fields that the table does not list is added with
    // a count of 0 and reported by name.
    std::map<std::string, int> expected = f.fieldUsage;
    for (const Row &r : rows)
        expected.try_emplace(usageOf(*r.entry), 0);
    for (const auto &[pattern, count] : expected)
        COMPARE_ENTRIES(where(rows, [&](const Row &r) { return usageOf(*r.entry) == pattern; }), count, pattern);
}

void TestOtherCatalogues::texts()
{
    FETCH_WINDOW;
    COMPARE_ENTRIES(where(rows, [](const Row &r) { return hasValue(r.entry->title); }), f.titles, "titles");
    COMPARE_ENTRIES(where(rows, [](const Row &r) { return !annotations(text(r.entry->title)).empty(); }),
                    f.annotatedTitles, "titles with a release-date annotation");
    const auto multi = where(rows, [](const Row &r) { return isMultiTitle(*r.entry); });
    COMPARE_ENTRIES(multi, f.multiTitle, "multi-title entries");
    COMPARE_ENTRIES(where(multi, [](const Row &r) { return onSeveralAlbums(*r.entry); }), f.onSeveralAlbums,
                    "multi-title entries on several albums");
    // Together with the count above, this ties album texts with several parts to multi-title
    // entries.
    COMPARE_ENTRIES(where(rows, [](const Row &r) { return !isMultiTitle(*r.entry) && onSeveralAlbums(*r.entry); }),
                    0, "single titles on several albums");

    // A multi-title entry pairs its titles with its albums and credits; the
    // one marked with asterisks is checked on its own.
    std::vector<std::string> faults;
    for (const Row &r : multi) {
        const int titles = int(split(*r.entry->title, " / ").size());
        const bool marked = r.entry->title->find('*') != std::string_view::npos;
        if (titles < 2 || titles > 5)
            faults.push_back(label(r) + ": " + std::to_string(titles) + " titles");
        // An entry with one album for all its titles is fine, so the numbers are compared only
        // when there are several: three titles need three albums. The entry with asterisks has
        // five titles on three albums and would fail this rule.
        if (onSeveralAlbums(*r.entry) && !marked && albumCount(*r.entry) != titles)
            faults.push_back(label(r) + ": " + std::to_string(albumCount(*r.entry)) + " albums for " +
                             std::to_string(titles) + " titles");
        const std::string credit = text(r.entry->author);
        // A credit without the spaced separator is not counted, since it is not split by title. A
        // bare slash does not separate here either; lengthsAndFormats() splits on that one.
        if (credit.find(" / ") != std::string::npos && int(split(credit, " / ").size()) != titles)
            faults.push_back(label(r) + ": credits \"" + credit + "\" do not pair with the titles");
    }
    VERIFY_NO_FAULTS(faults);
}

// Sorts each album text into one of the accepted endings and collects the two rarer kinds to count
// them afterwards. A text with the right shape but the wrong year matches no branch and ends as a
// fault.
void TestOtherCatalogues::albumYears()
{
    FETCH_WINDOW;
    static const std::regex dashYear(".+ - ([0-9]{4})");
    static const std::regex parenthesesYear(".+ \\(([0-9]{4})\\)");
    // Matches endings such as " - 5 May '97", of which only the two year digits are captured.
    static const std::regex dashDate(".+ - [0-9]{1,2} [A-Z][a-z]{2} '([0-9]{2})");
    static const std::regex anyYear(".*[0-9]{4}.*");
    std::vector<std::string> faults;
    std::vector<Row> inParentheses, dated;
    for (const Row &r : rows) {
        const int year = f.sections[r.section - 1].year;
        // Kept in a variable because the match results point into this string and are read after
        // the match.
        const std::string album = text(r.entry->album);
        std::smatch m;
        if (year == 0) {
            if (std::regex_match(album, anyYear))
                faults.push_back(label(r) + ": \"" + album + "\" outside the albums carries a year");
        } else if (onSeveralAlbums(*r.entry)) {
            // Such a text joins several albums that may differ in year, so the year of the section
            // cannot be asked of it.
            continue;
        } else if (std::regex_match(album, m, dashYear) && yearOf(m) == year) {
            continue;
        } else if (std::regex_match(album, m, parenthesesYear) && yearOf(m) == year) {
            // Accepted in place of the dash, but counted, so that one more album written this way
            // shows up.
            inParentheses.push_back(r);
        } else if (std::regex_match(album, m, dashDate) && yearOf(m) == year % 100) {
            // The section year is cut to two digits for the comparison: 1997 % 100 is 97, which
            // fits '97.
            dated.push_back(r);
        } else {
            faults.push_back(label(r) + ": \"" + album + "\" does not end in the year " + std::to_string(year));
        }
    }
    VERIFY_NO_FAULTS(faults);
    COMPARE_ENTRIES(inParentheses, f.yearInParentheses, "albums with the year in parentheses");
    // Only the 2002 edition's new solo entry gives a release date in place of the year.
    COMPARE_ENTRIES(dated, edition2002 && f.catalogue == catalogue::solo ? 1 : 0,
                    "albums with a release date in place of the year");
}

void TestOtherCatalogues::lengthsAndFormats()
{
    FETCH_WINDOW;
    // FETCH_WINDOW always declares f, and this test has no figures to compare.
    Q_UNUSED(f);
    // Minutes are one digit and seconds run from 00 to 59; "?" stands for an unknown time. With
    // the limit of 8 characters below, "4.05 / ?" still fits, while "3.10 / 4.05" has 11 and does
    // not.
    static const std::regex time("([0-9]\\.[0-5][0-9]|\\?)( / ([0-9]\\.[0-5][0-9]|\\?))*");
    // Allows spaces around a name, because credits are split at the bare slash and "Ab / Cd"
    // leaves "Ab " and " Cd". A name is one capitalised word or two capital letters.
    static const std::regex writer(" *([A-Z][a-z]+|[A-Z]{2}) *");
    std::vector<std::string> faults;
    auto fault = [&](const Row &r, const std::string &what) { faults.push_back(label(r) + ": " + what); };
    for (const Row &r : rows) {
        const Entry &e = *r.entry;
        for (std::string_view c : e.codes.all()) {
            if (c.empty() || c.size() > 12 || !printableAscii(c))
                fault(r, "code \"" + std::string(c) + "\"");
        }
        // Holds pointers to the fields, so that each is checked against its own greatest length in
        // the loop below without being copied.
        const std::array<std::pair<const Write *, std::size_t>, 4> limits{
            {{&e.title, 65}, {&e.album, 56}, {&e.time, 8}, {&e.author, 23}}};
        for (const auto &[w, limit] : limits) {
            // An absent field has no length and is passed over; an empty one is within each limit.
            if (w->has_value() && ((*w)->size() > limit || !printableAscii(**w)))
                fault(r, "\"" + text(*w) + "\" longer than " + std::to_string(limit) + " or not printable");
        }
        if (hasValue(e.title)) {
            for (const std::string &title : split(*e.title, " / ")) {
                // An empty title comes from two separators in a row or one at the end, a padded
                // one from extra spaces beside a separator. Testing for empty first keeps front()
                // and back() away from an empty string.
                if (title.empty() || title.front() == ' ' || title.back() == ' ')
                    fault(r, "title \"" + title + "\" is empty or padded");
            }
            for (const std::string &a : annotations(*e.title)) {
                if (!validAnnotation(a))
                    fault(r, "annotation \"(" + a + ")\"");
            }
        }
        if (hasValue(e.time) && !std::regex_match(text(e.time), time))
            fault(r, "time \"" + text(e.time) + "\"");
        if (hasValue(e.author)) {
            // Splits at the slash alone, so that names joined as "Ab/Cd" and as "Ab / Cd" are both
            // taken apart.
            for (const std::string &name : split(*e.author, "/")) {
                if (!std::regex_match(name, writer))
                    fault(r, "credit \"" + text(e.author) + "\"");
            }
        }
    }
    VERIFY_NO_FAULTS(faults);
}

void TestOtherCatalogues::soloSharedCodeListsBothSongs()
{
    // The one code that stands in two entries: the later entry, whose texts
    // win, lists both songs with their albums in title order.
    const auto rows = rowsOf(catalogue::solo());
    // Grouping by the capital form is enough, as entriesAndCodes() checks that the small form
    // follows from it.
    std::map<std::string_view, std::vector<Row>> byCode;
    for (const Row &r : rows)
        byCode[r.code()].push_back(r);
    std::vector<std::vector<Row>> shared;
    for (const auto &[code, entries] : byCode) {
        if (entries.size() > 1)
            shared.push_back(entries);
    }
    // The number of groups is tested first, so shared[0] is read only when it exists. The lines
    // below rely on exactly two entries.
    QVERIFY2(shared.size() == 1 && shared[0].size() == 2,
             ("codes in several entries:" + describe(shared)).c_str());
    // Rows are added in catalogue order, so the first member of the group is the earlier entry.
    const Entry &earlier = *shared[0][0].entry;
    const Entry &later = *shared[0][1].entry;
    QCOMPARE(shared[0][0].number, 34);
    // The added header entry stands before this one and raises its number by one; number 34 lies
    // before the insertion and keeps its place.
    QCOMPARE(shared[0][1].number, edition2002 ? 97 : 96); // after the 2002 edition's 51st
    QVERIFY(hasValue(earlier.title) && !isMultiTitle(earlier));
    QVERIFY(later.title && later.album && later.time && later.author); // hides all of the earlier entry

    const auto titles = split(*later.title, " / ");
    const auto albums = split(*later.album, " / ");
    QCOMPARE(int(titles.size()), 2);
    QCOMPARE(qs(titles[0]), qs(*earlier.title));
    QCOMPARE(int(albums.size()), 2);
    // "Wire Orchard - 1995" becomes "Wire Orchard (1995)".
    std::string earlierAlbum(*earlier.album);
    // Searches from the end, so a dash within the album title itself is left alone. The three
    // characters of " - " become " (", and the closing parenthesis is added in the comparison.
    earlierAlbum.replace(earlierAlbum.rfind(" - "), 3, " (");
    QCOMPARE(qs(albums[0]), qs(earlierAlbum + ")"));
    QCOMPARE(int(split(text(later.author), " / ").size()), 2);
}

// The 2002 edition's header entry: a section of its own, its album dated to
// the day, a credit of two surnames.
void TestOtherCatalogues::soloNewHeaderEntry()
{
    // QSKIP leaves the test at once, so the lines below can count on the added entry.
    if (!edition2002)
        QSKIP("the first edition's solo catalogue has 129 entries");
    const auto rows = rowsOf(catalogue::solo());
    const Row &added = rows[newSoloEntry - 1];
    // With its neighbours, number 50 in section 4 and number 52 in section 6, this shows that the
    // entry is alone in its section.
    QCOMPARE(added.section, newSoloSection);
    QCOMPARE(rows[newSoloEntry - 2].section, newSoloSection - 1);
    QCOMPARE(rows[newSoloEntry].section, newSoloSection + 1);

    const auto codes = added.entry->codes.all();
    QCOMPARE(int(codes.size()), 2);
    QVERIFY2(codeForm(codes[0]) == "letters" && codes[0].size() == 5 && codes[1] == lower(codes[0]),
             label(added).c_str());
    // The day has no leading zero and the month is a short name. Group 1 keeps the album title for
    // the check of the initials.
    static const std::regex albumWithDate(
        "(.+) - [1-9][0-9]? (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) '[0-9]{2}");
    static const std::regex twoSurnames("[A-Z][a-z]+ / [A-Z][a-z]+");
    std::smatch album;
    // The string must outlive the match results, which point into it and are read again further
    // down.
    const std::string albumText = text(added.entry->album);
    QVERIFY2(std::regex_match(albumText, album, albumWithDate), albumText.c_str());
    // Title and time must be written empty, not left out; an absent field would differ from
    // Write("").
    QCOMPARE(added.entry->title, Write(""));
    QCOMPARE(added.entry->time, Write(""));
    QVERIFY2(std::regex_match(text(added.entry->author), twoSurnames), text(added.entry->author).c_str());
    // Its code is the initials of the album title.
    std::string initials;
    // Takes the first character of each word, so words must be parted by single spaces: a double
    // one would give an empty word without a front. The code has five letters, hence the title
    // five words.
    for (const std::string &word : split(album[1].str(), " "))
        initials += word.front();
    QCOMPARE(qs(codes[0]), qs(initials));

    // Typed letter by letter it shows a one-letter code's entry first, and no
    // code runs on past it.
    std::set<std::string_view> allCodes;
    for (const Row &r : rows)
        allCodes.insert(r.entry->codes.all().begin(), r.entry->codes.all().end());
    for (std::string_view code : codes) {
        // The first letter alone must be a code of the catalogue, in the capital and in the small
        // form.
        QVERIFY2(allCodes.contains(code.substr(0, 1)), std::string(code).c_str());
        // The length is looked at first, so the code itself, which is in the set too, does not
        // count as running on.
        for (std::string_view other : allCodes)
            QVERIFY2(other.size() <= code.size() || !other.starts_with(code), std::string(other).c_str());
    }
}

void TestOtherCatalogues::soloFirstSection()
{
    // The first record under its two names: five header entries, the second
    // name's under four code forms, with "&" and "+", spaced and run together.
    const auto rows = where(rowsOf(catalogue::solo()), [](const Row &r) { return r.section == 1; });
    const std::vector<Row> firstFive(rows.begin(), rows.begin() + 5);
    // Compares all header entries of the section with its first five, so a header entry further
    // down fails as well as a missing one.
    QCOMPARE(qs(labels(where(rows, [](const Row &r) { return isHeader(*r.entry); }))), qs(labels(firstFive)));
    QCOMPARE(qs(usageOf(*rows[0].entry)), "empty|value|alone|alone");
    // A multiset, so that two codes of the same form would show up as a duplicate instead of
    // merging.
    std::multiset<std::string> forms;
    std::set<std::string_view> secondNameAlbums;
    for (const Row &r : std::vector<Row>(rows.begin() + 1, rows.begin() + 5)) {
        QCOMPARE(qs(usageOf(*r.entry)), "empty|value|empty|empty");
        // codeForm() gives "&" and "+" the same name, so the sign is added here to tell the four
        // codes apart.
        const bool plus = r.code().find('+') != std::string_view::npos;
        forms.insert(codeForm(r.code()) + (plus ? " +" : " &"));
        secondNameAlbums.insert(*r.entry->album);
    }
    // The extra parentheses keep the commas in the list from being read as separate macro
    // arguments.
    QCOMPARE(forms, (std::multiset<std::string>{"sign &", "sign +", "spaced sign &", "spaced sign +"}));
    QCOMPARE(int(secondNameAlbums.size()), 2); // one of the four writes "+" for "&"

    // Collects the distinct spellings of the album text among the entries that are not
    // multi-title.
    std::set<std::string_view> albumForms;
    for (const Row &r : rows) {
        if (!isMultiTitle(*r.entry))
            albumForms.insert(*r.entry->album);
    }
    QCOMPARE(int(albumForms.size()), 4);
    const auto multi = where(rows, [](const Row &r) { return isMultiTitle(*r.entry); });
    QCOMPARE(int(multi.size()), 1);
    QCOMPARE(albumCount(*multi[0].entry), 4);
}

void TestOtherCatalogues::soloMarkedMultiTitle()
{
    // Five titles on three albums: one title and one album carry a leading
    // asterisk that pairs them.
    const auto rows = rowsOf(catalogue::solo());
    // Title and album are joined before the search, so an entry counts once when it has an
    // asterisk in both; text() makes an absent field harmless here.
    const auto marked = where(rows, [](const Row &r) {
        return (text(r.entry->title) + text(r.entry->album)).find('*') != std::string::npos;
    });
    QCOMPARE(int(marked.size()), 1);
    QVERIFY2(isMultiTitle(*marked[0].entry), label(marked[0]).c_str());
    const auto titles = split(*marked[0].entry->title, " / ");
    const auto albums = split(*marked[0].entry->album, " / ");
    QCOMPARE(int(titles.size()), 5);
    QCOMPARE(int(albums.size()), 3);
    // Counts the parts that begin with an asterisk; one further inside a title would not be
    // counted.
    auto starred = [](const std::vector<std::string> &parts) {
        return std::ranges::count_if(parts, [](const std::string &p) { return p.starts_with('*'); });
    };
    QCOMPARE(starred(titles), 1);
    QCOMPARE(starred(albums), 1);
}

void TestOtherCatalogues::soloRecordingsOutsideTheAlbums()
{
    // Album left alone, a note on where the recording was issued, or written empty.
    const auto rows = rowsOf(catalogue::solo());
    // Finds the section through the last row, because its number is 12 in the first edition and 13
    // in the 2002 edition.
    const auto outside = where(rows, [&](const Row &r) { return r.section == rows.back().section; });
    // The three kinds cover the whole section: 6 left alone, 6 notes and 4 written empty make its
    // 16 entries.
    COMPARE_ENTRIES(where(outside, [](const Row &r) { return !r.entry->album; }), 6, "albums left alone");
    const auto notes = where(outside, [](const Row &r) { return hasValue(r.entry->album); });
    COMPARE_ENTRIES(notes, 6, "notes");
    COMPARE_ENTRIES(where(notes, [](const Row &r) { return r.entry->album->starts_with(' '); }), 1,
                    "notes beginning with a space");
    COMPARE_ENTRIES(where(outside, [](const Row &r) { return r.entry->album == Write(""); }), 4,
                    "albums written empty");
}

void TestOtherCatalogues::precursorAnnotation()
{
    const auto annotated = where(rowsOf(catalogue::precursor()),
                                 [](const Row &r) { return !annotations(text(r.entry->title)).empty(); });
    // The count comes first, as the next line reads the first element.
    QCOMPARE(int(annotated.size()), 1);
    // A "?" followed by a space stands where the day would be, as in "? Mar '84".
    QVERIFY2(annotations(*annotated[0].entry->title)[0].starts_with("? "), "the day is given");
}

void TestOtherCatalogues::laterGroupFirstSectionAndSingles()
{
    const auto rows = rowsOf(catalogue::laterGroup());
    const auto first = where(rows, [](const Row &r) { return r.section == 1; });
    // It opens with the title song; the bonus tracks name the edition before the year.
    const std::string albumTitle = text(first.front().entry->title);
    QCOMPARE(qs(text(first.front().entry->album)), qs(albumTitle + " - 1994"));
    // Ten plain texts, two with an edition note and one multi-title entry account for the 13
    // entries of the section.
    COMPARE_ENTRIES(where(first, [&](const Row &r) { return text(r.entry->album) == albumTitle + " - 1994"; }), 10,
                    "plain album texts");
    COMPARE_ENTRIES(where(first,
                          [&](const Row &r) {
                              // Accepts the album title, a note in parentheses and then the year,
                              // as in "Title (note) - 1994".
                              const std::string album = text(r.entry->album);
                              return album.starts_with(albumTitle + " (") && album.ends_with(") - 1994");
                          }),
                    2, "album texts with an edition note");
    // The multi-title entry: the album, then a note and a second album with its year.
    static const std::regex noteAndSecondAlbum(".+ \\(1994\\) / [a-z][^/]+ \\([0-9]{4}\\)");
    const auto multi = where(first, [](const Row &r) { return isMultiTitle(*r.entry); });
    QCOMPARE(int(multi.size()), 1);
    QVERIFY2(std::regex_match(text(multi[0].entry->album), noteAndSecondAlbum), multi[0].entry->album->data());

    // Sections 3 and 5 hold one entry each, a song with an album text. They have the year 0 in the
    // table, so albumYears() also requires that their texts carry no year.
    for (int single : {3, 5}) {
        const auto section = where(rows, [&](const Row &r) { return r.section == single; });
        QCOMPARE(int(section.size()), 1);
        QVERIFY2(hasValue(section[0].entry->album) && !isHeader(*section[0].entry), label(section[0]).c_str());
    }
}

// Supplies a main function without a QCoreApplication, which these checks on plain data do not
// need. The moc file is included after it because the Q_OBJECT class is declared in a source file,
// not in a header.
QTEST_APPLESS_MAIN(TestOtherCatalogues)
#include "tst_other_catalogues.moc"
