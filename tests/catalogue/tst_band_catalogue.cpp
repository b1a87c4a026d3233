// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The band catalogue's own figures, each computed from the data, for the
// edition under test; those that every catalogue has are in
// tst_catalogue_figures. A failure names the entries that make a figure come
// out wrong.

#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

using namespace vornix;
using namespace vornix::checks;

namespace {

// The members' surnames and initials; "Tavro" credits the whole band.
const std::set<std::string, std::less<>> members{"Kerrow", "Vennick", "Hathlow", "Drayle", "JK", "AV", "TH", "MD"};
constexpr std::string_view band = "Tavro";
constexpr int coversSection = 12;      // songs by outside writers only
constexpr int sectionWithoutYears = 7; // no entry of it carries the year

const Entries &all()
{
    static const Entries entries = entriesOf(catalogue::band());
    return entries;
}

int sectionCount() { return all().back().section; }

// Texts -------------------------------------------------------------------

const std::regex yearSuffix{R"(.* - \d{4})"};
bool carriesYear(std::string_view album) { return matches(album, yearSuffix); }
std::string_view bareAlbum(std::string_view album)
{
    return carriesYear(album) ? album.substr(0, album.size() - 7) : album;
}

bool writesTitleAndAlbumOnly(const PlacedEntry &e)
{
    return hasText(e.entry->title) && e.entry->album && !e.entry->time && !e.entry->author;
}

// The first edition's own slip, kept as it shipped: this entry's release date
// lacks its closing parenthesis (and counts as an annotation all the same).
// The 2002 edition closes it.
constexpr std::string_view firstEditionUnclosedDate = "IITB";

// Codes ---------------------------------------------------------------------

bool hasLetter(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool lettersOnly(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

const std::regex subtitleGroup{R"([A-Z]+ \([A-Z]+\))"};
bool hasSubtitleGroup(const PlacedEntry &e) { return matches(e.capital(), subtitleGroup); }

int romanValue(std::string_view numeral)
{
    const std::map<char, int> digit{{'I', 1}, {'V', 5}, {'X', 10}};
    int value = 0;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const int d = digit.at(numeral[i]);
        value += i + 1 < numeral.size() && digit.at(numeral[i + 1]) > d ? -d : d;
    }
    return value;
}

enum class Shape {
    Pair,          // the code in capitals and the same in small letters
    RomanAndDigit, // capitals ending in a Roman numeral; small letters with it as a digit
    FourCodes,     // a two-letter pair and two digits with and without an apostrophe
    Other,
};

Shape shapeOf(const Entry &entry)
{
    const auto codes = entry.codes.all();
    const std::string_view caps = codes[0];
    if (!hasLetter(caps) || upper(caps) != caps)
        return Shape::Other;
    if (codes.size() == 2 && codes[1] == lower(caps))
        return Shape::Pair;
    if (codes.size() == 2) {
        const std::size_t numeralAt = caps.find_last_not_of("IVX") + 1;
        const std::string_view numeral = caps.substr(numeralAt);
        const std::string digits = numeral.empty() ? "" : std::to_string(romanValue(numeral));
        if (!numeral.empty() && numeralAt > 0 && codes[1] == lower(caps.substr(0, numeralAt)) + digits)
            return Shape::RomanAndDigit;
    }
    static const std::regex twoDigits{R"(\d\d)"};
    if (codes.size() == 4 && caps.size() == 2 && codes[1] == lower(caps) && matches(codes[3], twoDigits) &&
        codes[2] == "'" + std::string(codes[3]))
        return Shape::FourCodes;
    return Shape::Other;
}

// The run of first letters of the words, a word with an apostrophe once.
std::string initials(std::string_view words)
{
    std::string out;
    for (std::string_view word : split(words, " "))
        for (std::string_view piece : split(word, "-"))
            if (!piece.empty())
                out += char(std::toupper(static_cast<unsigned char>(piece.front())));
    return out;
}

// The capital codes that a title allows: its initials, with a subtitle's
// initials added straight on, as a group, or not at all, and without the
// initial of a leading article.
std::set<std::string> codesForTitle(std::string_view title)
{
    std::string_view words = splitAnnotation(title).words;
    std::set<std::string> codes;
    std::string_view subtitle;
    if (words.ends_with(')')) {
        const std::size_t open = words.rfind(" (");
        subtitle = words.substr(open + 2, words.size() - open - 3);
        words = words.substr(0, open);
    }
    const std::string main = initials(words);
    codes.insert(main);
    if (!subtitle.empty()) {
        codes.insert(main + initials(subtitle));
        codes.insert(main + " (" + initials(subtitle) + ")");
    }
    if (words.starts_with("The ") || words.starts_with("A ") || words.starts_with("An "))
        codes.insert(main.substr(1));
    return codes;
}

std::set<std::string> codesForHeader(std::string_view album)
{
    const std::string_view title = bareAlbum(album);
    std::set<std::string> codes{initials(title)};
    const std::size_t lastWord = title.rfind(' ') + 1;
    const std::string_view numeral = title.substr(lastWord);
    if (lastWord > 0 && numeral.find_first_not_of("IVX") == std::string_view::npos)
        codes.insert(initials(title.substr(0, lastWord - 1)) + std::string(numeral));
    return codes;
}

std::set<std::string> allowedCodes(const PlacedEntry &e)
{
    if (isHeader(e))
        return codesForHeader(textOf(e.entry->album));
    std::set<std::string> shared;
    bool first = true;
    for (std::string_view title : titlesOf(e)) {
        const std::set<std::string> own = codesForTitle(title);
        if (first)
            shared = own;
        std::erase_if(shared, [&](const std::string &c) { return !own.contains(c); });
        first = false;
    }
    return shared;
}

// The forms of a playing time, "" when the entry gives none.
std::string_view timeForm(const PlacedEntry &e)
{
    static const std::regex single{R"(\d\.[0-5]\d)"};
    static const std::regex perTitle{R"(\d\.[0-5]\d( / (\d\.[0-5]\d|\?))+)"};
    static const std::regex firstOnly{R"(\d\.[0-5]\d / )"};
    static const std::regex versions{R"(a\)\d\.[0-5]\d / b\)\d\.[0-5]\d)"};
    const std::string_view time = textOf(e.entry->time);
    const std::size_t titles = titlesOf(e).size();
    if (time.empty())
        return "";
    if (matches(time, single))
        return "one time";
    if (matches(time, perTitle) && split(time, " / ").size() == titles)
        return "a time or ? a title";
    if (matches(time, firstOnly) && titles == 2)
        return "the first title's time and an empty second";
    if (matches(time, versions) && titles == 1 && albumsOf(e).size() == 2)
        return "a) and b) for a song on two albums";
    return "malformed";
}

enum class Opens { Header, AlbumTitle, AlbumTitleOnly, AlbumWordThenHeader, Song, Outside };

} // namespace

class TestBandCatalogue : public QObject {
    Q_OBJECT

private slots:
    void sections17();
    void codesOfEachEntry();
    void codeCharacters();
    void codesAreInitials();
    void oneLetterCodes();
    void codesThatBeginWithAGuardCode();
    void entriesWithTheSameTexts();
    void sections_data();
    void sections();
    void textCounts_data();
    void textCounts();
    void albumsAndYears();
    void lengthLimits();
    void formats();
    void timeForms_data();
    void timeForms();
    void guardList();
    void guestEntry();
    void newEntry();
};

void TestBandCatalogue::sections17()
{
    QCOMPARE(sectionCount(), 17); // sixteen albums, then the recordings outside them
}

void TestBandCatalogue::codesOfEachEntry()
{
    auto shaped = [](Shape s) { return select(all(), [s](const PlacedEntry &e) { return shapeOf(*e.entry) == s; }); };
    CHECK_COUNT("entries with a code in capitals and the same in small letters", shaped(Shape::Pair),
                edition2002 ? 177 : 176, all());

    const Entries roman = shaped(Shape::RomanAndDigit);
    CHECK_COUNT("entries with a Roman numeral in capitals and a digit in small letters", roman, 1, all());
    QVERIFY2(roman[0].section == 2 && roman[0].index == 1 && isHeader(roman[0]),
             (roman[0].name() + " is not the header of section 2").c_str());

    const Entries four = shaped(Shape::FourCodes);
    CHECK_COUNT("entries with four codes", four, 1, all());
    QVERIFY2(four[0].section == 4 && !isHeader(four[0]), (four[0].name() + " is not a song of section 4").c_str());
}

void TestBandCatalogue::codeCharacters()
{
    const Entries withSigns = select(all(), [](const PlacedEntry &e) {
        const auto codes = e.entry->codes.all();
        return !std::all_of(codes.begin(), codes.end(), lettersOnly);
    });
    CHECK_COUNT("entries with other characters than letters", withSigns, 20, all());

    const Entries grouped = select(all(), hasSubtitleGroup);
    CHECK_COUNT("entries with a subtitle group", grouped, 18, all());
    CHECK_COUNT("entries of section 9 with a subtitle group",
                select(grouped, [](const PlacedEntry &e) { return e.section == 9; }), 9, all());

    // The subtitle groups and the two entries with digits account for every sign.
    std::vector<std::string> faults;
    for (const PlacedEntry &e : withSigns) {
        const Shape shape = shapeOf(*e.entry);
        const bool digitsExplained = shape == Shape::RomanAndDigit || shape == Shape::FourCodes;
        if (!hasSubtitleGroup(e) && !digitsExplained)
            faults.push_back(e.name() + ": a sign that is neither a subtitle group nor a digit form");
    }
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::codesAreInitials()
{
    std::vector<std::string> faults;
    for (const PlacedEntry &e : all()) {
        const std::set<std::string> allowed = allowedCodes(e);
        if (!allowed.contains(std::string(e.capital()))) {
            std::string forms;
            for (const std::string &c : allowed)
                forms += " \"" + c + "\"";
            faults.push_back(e.name() + ": the texts allow" + (forms.empty() ? " no shared code" : forms));
        }
    }
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::oneLetterCodes()
{
    const Entries oneLetter = select(all(), [](const PlacedEntry &e) { return e.capital().size() == 1; });
    CHECK_COUNT("header entries with a one-letter code", select(oneLetter, isHeader), 1, all());
    const Entries oneWord = select(oneLetter, [](const PlacedEntry &e) {
        return hasText(e.entry->title) && !isMultiTitle(e) &&
               splitAnnotation(textOf(e.entry->title)).words.find(' ') == std::string_view::npos;
    });
    CHECK_COUNT("songs with a one-word title and a one-letter code", oneWord, 5, all());
}

void TestBandCatalogue::codesThatBeginWithAGuardCode()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guard list");
    const auto guard = specialCodes(WindowId::Band, RuleKind::Guard);
    auto guardPrefix = [&](const PlacedEntry &e) -> std::string_view {
        for (std::string_view code : e.entry->codes.all())
            for (std::string_view g : guard)
                if (code.starts_with(g))
                    return g;
        return {};
    };
    const Entries guarded = select(all(), [&](const PlacedEntry &e) { return !guardPrefix(e).empty(); });
    CHECK_COUNT("entries with a code that begins with a guard-list code", guarded, 2, all());
    std::vector<std::string> faults;
    for (const PlacedEntry &e : guarded) {
        const std::string_view g = guardPrefix(e);
        // Both forms of the code begin with the guard code in the same case.
        const std::string caps = upper(g);
        if (caps.size() != 2 || !e.capital().starts_with(caps) || !e.entry->codes.all()[1].starts_with(lower(caps)))
            faults.push_back(e.name() + ": does not begin with a two-letter guard code in both cases");
        if (caps != upper(guardPrefix(guarded.front())))
            faults.push_back(e.name() + ": begins with another guard code than " + guarded.front().name());
    }
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::entriesWithTheSameTexts()
{
    const std::vector<Entries> same = sameTexts(all());
    std::string found;
    for (const Entries &group : same)
        found += " [" + names(group) + "]";
    QVERIFY2(same.size() == 1 && same.front().size() == 2,
             ("groups of entries writing the same texts:" + found).c_str());

    // The two carry one song's code with and without its leading article's initial.
    const PlacedEntry &with = same.front()[0], &without = same.front()[1];
    const std::string_view title = textOf(with.entry->title);
    QVERIFY2(with.capital().substr(1) == without.capital() || without.capital().substr(1) == with.capital(),
             found.c_str());
    QVERIFY2(title.starts_with("The ") || title.starts_with("A ") || title.starts_with("An "), found.c_str());
    QCOMPARE(with.section, 2);
    QCOMPARE(without.section, 2);
}

namespace {
// What each section holds; a figure not given is 0. The 2002 edition gives
// times in sections 2, 4, 5, 6 and 8 as well.
struct SectionFigures {
    int section;
    int entries;
    Opens opens;
    int times = 0;               // entries that write a playing time
    QList<int> multiTitles = {}; // lengths of their codes, in order
    int severalAlbums = 0;
    int albumEmpty = 0;
    int titleAndAlbumOnly = 0;
    int timeAloneWithCredit = 0;
    int splitTimes = 0; // times of several titles, joined by " / "
};

constexpr bool e2 = edition2002;
// clang-format off
const SectionFigures sectionRows[] = {
    {.section = 1, .entries = 12, .opens = Opens::Header, .times = e2 ? 10 : 9, .multiTitles = {1},
     .severalAlbums = 2, .albumEmpty = 1, .splitTimes = e2 ? 2 : 1},
    {.section = 2, .entries = 12, .opens = Opens::Header, .times = e2 ? 11 : 0, .multiTitles = {1},
     .severalAlbums = 1, .splitTimes = e2 ? 1 : 0},
    {.section = 3, .entries = 14, .opens = Opens::AlbumTitle, .times = e2 ? 13 : 12, .multiTitles = {2, 1},
     .severalAlbums = 2},
    {.section = 4, .entries = 12, .opens = Opens::Header, .times = e2 ? 11 : 0, .timeAloneWithCredit = e2 ? 0 : 4},
    {.section = 5, .entries = 11, .opens = Opens::Header, .times = e2 ? 10 : 0, .multiTitles = {1},
     .severalAlbums = 1, .splitTimes = e2 ? 1 : 0},
    {.section = 6, .entries = 11, .opens = Opens::Header, .times = e2 ? 10 : 0},
    {.section = 7, .entries = 10, .opens = Opens::Song},
    {.section = 8, .entries = 11, .opens = Opens::Header, .times = e2 ? 10 : 0, .multiTitles = {2},
     .severalAlbums = 1, .titleAndAlbumOnly = e2 ? 0 : 1},
    {.section = 9, .entries = 20, .opens = Opens::AlbumWordThenHeader, .times = 18, .multiTitles = {2},
     .severalAlbums = 1, .titleAndAlbumOnly = 1, .splitTimes = e2 ? 1 : 0},
    {.section = 10, .entries = 12, .opens = Opens::AlbumTitleOnly, .titleAndAlbumOnly = 1},
    {.section = 11, .entries = 10, .opens = Opens::Header},
    {.section = 12, .entries = 9, .opens = Opens::AlbumTitle},
    {.section = 13, .entries = 11, .opens = Opens::AlbumTitleOnly, .multiTitles = {1}, .severalAlbums = 1,
     .titleAndAlbumOnly = 1},
    {.section = 14, .entries = 9, .opens = Opens::AlbumTitle, .multiTitles = {1}, .severalAlbums = 1},
    {.section = 15, .entries = 11, .opens = Opens::AlbumTitle},
    {.section = 16, .entries = 2, .opens = Opens::Header, .titleAndAlbumOnly = 1},
    {.section = 17, .entries = e2 ? 2 : 1, .opens = Opens::Outside, .albumEmpty = 1, .titleAndAlbumOnly = e2 ? 2 : 1},
};
// clang-format on
} // namespace

void TestBandCatalogue::sections_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(sectionRows)); ++i)
        QTest::addRow("section %d", sectionRows[i].section) << i;
}

void TestBandCatalogue::sections()
{
    QFETCH(int, row);
    const auto &[section, entries, opens, times, multiTitles, severalAlbums, albumEmpty, titleAndAlbumOnly,
                 timeAloneWithCredit, splitTimes] = sectionRows[row];

    const Entries here = inSection(all(), section);
    auto count = [&](std::string_view what, auto pick, int want) {
        return countFault(what, select(here, pick), want, here);
    };
    std::vector<std::string> faults;
    auto note = [&](const std::string &fault) {
        if (!fault.empty())
            faults.push_back(fault);
    };
    note(countFault("entries", here, entries, all()));
    QVERIFY2(!here.empty(), "no such section");

    const PlacedEntry &first = here.front();
    const std::string_view album = textOf(first.entry->album);
    const std::string_view title = splitAnnotation(textOf(first.entry->title)).words;
    const bool onlyTitleAndAlbum = writesTitleAndAlbumOnly(first);
    bool opensRight = false;
    switch (opens) {
    case Opens::Header: opensRight = isHeader(first); break;
    case Opens::AlbumTitle:
    case Opens::AlbumTitleOnly:
        opensRight = !isHeader(first) && title == bareAlbum(album) && carriesYear(album) &&
                     onlyTitleAndAlbum == (opens == Opens::AlbumTitleOnly);
        break;
    case Opens::AlbumWordThenHeader:
        opensRight = here.size() > 1 && onlyTitleAndAlbum && carriesYear(album) && title == split(album, " ").front() &&
                     isHeader(here[1]);
        break;
    case Opens::Song: opensRight = !isHeader(first) && title != bareAlbum(album) && !carriesYear(album); break;
    case Opens::Outside: opensRight = onlyTitleAndAlbum && writtenEmpty(first.entry->album); break;
    }
    if (!opensRight)
        faults.push_back(first.name() + " does not open the section as it should");

    note(count("playing times", [](const PlacedEntry &e) { return hasText(e.entry->time); }, times));
    QList<int> multiLengths;
    for (const PlacedEntry &e : select(here, isMultiTitle))
        multiLengths << int(e.capital().size());
    if (multiLengths != multiTitles)
        faults.push_back("multi-title entries, not with codes of the lengths wanted: " +
                         names(select(here, isMultiTitle)));
    note(count(
        "entries naming several albums", [](const PlacedEntry &e) { return albumsOf(e).size() > 1; }, severalAlbums));
    note(count("albums written empty", [](const PlacedEntry &e) { return writtenEmpty(e.entry->album); }, albumEmpty));
    note(count("entries writing title and album only", writesTitleAndAlbumOnly, titleAndAlbumOnly));
    note(count(
        "songs leaving the time alone but crediting writers",
        [](const PlacedEntry &e) { return !isHeader(e) && !e.entry->time && e.entry->author; }, timeAloneWithCredit));
    note(count(
        "times of several titles",
        [](const PlacedEntry &e) { return textOf(e.entry->time).find(" / ") != std::string_view::npos; }, splitTimes));
    CHECK_NO_FAULTS(faults);
}

namespace {
struct TextCount {
    const char *what;
    int want;
    bool (*pick)(const PlacedEntry &);
};

// clang-format off
const TextCount textCountRows[] = {
    {"entries writing all four fields", edition2002 ? 163 : 159,
     [](const PlacedEntry &e) {
         return std::all_of(std::begin(allFields), std::end(allFields),
                            [&](Field f) { return e.entry->write(f).has_value(); });
     }},
    {"entries showing a text in all four fields", edition2002 ? 92 : 39,
     [](const PlacedEntry &e) {
         return std::all_of(std::begin(allFields), std::end(allFields), [&](Field f) { return hasText(e.entry->write(f)); });
     }},
    {"titles", edition2002 ? 170 : 169, [](const PlacedEntry &e) { return hasText(e.entry->title); }},
    {"titles with a release date", edition2002 ? 47 : 46, hasReleaseDate},
    {"multi-title entries", 9, isMultiTitle},
    {"entries naming several albums", 10,
     [](const PlacedEntry &e) { return albumsOf(e).size() > 1; }},
    {"albums written empty", 2, [](const PlacedEntry &e) { return writtenEmpty(e.entry->album); }},
    {"times written empty", edition2002 ? 71 : 120, [](const PlacedEntry &e) { return writtenEmpty(e.entry->time); }},
    {"times left alone", edition2002 ? 15 : 19, [](const PlacedEntry &e) { return !e.entry->time.has_value(); }},
    {"whole-band credits", 25,
     [](const PlacedEntry &e) { return textOf(e.entry->author) == band; }},
    {"whole-band credits in sections 13 to 15", 23,
     [](const PlacedEntry &e) {
         return textOf(e.entry->author) == band && e.section >= 13 && e.section <= 15;
     }},
};
// clang-format on
} // namespace

void TestBandCatalogue::textCounts_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(textCountRows)); ++i)
        QTest::newRow(textCountRows[i].what) << i;
}

void TestBandCatalogue::textCounts()
{
    QFETCH(int, row);
    const TextCount &c = textCountRows[row];
    CHECK_COUNT(c.what, select(all(), c.pick), c.want, all());
}

void TestBandCatalogue::albumsAndYears()
{
    // The album titles, from the entries that open the sections.
    std::set<std::string_view> albumTitles;
    std::vector<std::string> faults;
    int lastYear = 0;
    for (int s = 1; s <= sectionCount(); ++s) {
        const PlacedEntry first = inSection(all(), s).front();
        const std::string_view album = textOf(first.entry->album);
        if (album.empty())
            continue;
        albumTitles.insert(bareAlbum(album));
        if (carriesYear(album)) {
            const int year = std::stoi(std::string(album.substr(album.size() - 4)));
            if (year <= lastYear)
                faults.push_back(first.name() + ": " + std::to_string(year) + " does not follow " +
                                 std::to_string(lastYear));
            lastYear = year;
        }
    }

    for (const PlacedEntry &e : all()) {
        const std::string_view album = textOf(e.entry->album);
        if (album.empty())
            continue;
        const bool opens = isHeader(e) || (e.index == 1 && e.section != sectionWithoutYears);
        if (carriesYear(album) != opens)
            faults.push_back(e.name() + (opens ? ": opens a section without the year"
                                               : ": carries a year without opening a section"));
        if (e.section == sectionCount())
            continue; // outside the albums: a note on where it was issued
        const auto albums = albumsOf(e);
        const std::string_view own = bareAlbum(textOf(inSection(all(), e.section).front().entry->album));
        if (bareAlbum(albums.front()) != own)
            faults.push_back(e.name() + ": names another album than its section's first");
        for (std::string_view a : albums)
            if (!albumTitles.contains(bareAlbum(a)))
                faults.push_back(e.name() + ": \"" + std::string(a) + "\" is no album of the catalogue");
    }
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::lengthLimits()
{
    // The 2002 edition's times of two versions and of three titles are longer.
    const std::size_t longestTime = edition2002 ? 15 : 8;
    std::vector<std::string> faults = lengthFaults(all(), longestTime);
    const PlacedEntry &longest =
        *std::max_element(all().begin(), all().end(), [](const PlacedEntry &a, const PlacedEntry &b) {
            return textOf(a.entry->time).size() < textOf(b.entry->time).size();
        });
    if (textOf(longest.entry->time).size() != longestTime)
        faults.push_back("the longest time, " + longest.name() + "'s, is not " + std::to_string(longestTime) + " long");
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::formats()
{
    static const std::regex titleWords{R"([A-Z0-9][-A-Za-z0-9'&+]*( [-A-Za-z0-9'&+]+)*( \([A-Z][-A-Za-z' ]*\))?)"};
    static const std::regex writers{R"([A-Z][A-Za-z]+( ?/ ?[A-Z][A-Za-z]+)*)"};
    std::vector<std::string> faults;
    for (const PlacedEntry &e : all()) {
        auto fault = [&](const std::string &what) { faults.push_back(e.name() + ": " + what); };
        const auto titles = titlesOf(e);
        const std::size_t n = titles.size();
        if (n > 3)
            fault("more than three titles");
        if (hasText(e.entry->title)) {
            for (std::string_view t : titles) {
                const TitlePart part = splitAnnotation(t);
                if (!matches(part.words, titleWords))
                    fault("title \"" + std::string(t) + "\" is not plain words");
                if (!part.annotation.empty() && !validAnnotation(part.annotation))
                    fault("release date \"" + std::string(part.annotation) + "\" is malformed");
                if (!part.closed && (edition2002 || e.capital() != firstEditionUnclosedDate))
                    fault("release date \"" + std::string(part.annotation) + "\" lacks its closing parenthesis");
            }
        }

        const auto albums = albumsOf(e);
        if (albums.size() > 1 && albums.size() != n && n > 1)
            fault("names neither one album nor one a title");
        if (albums.size() > 1 &&
            std::any_of(albums.begin(), albums.end(), [](std::string_view a) { return a.empty(); }))
            fault("an album of several is empty");

        if (timeForm(e) == "malformed")
            fault("time \"" + std::string(textOf(e.entry->time)) + "\" is of no known form");

        if (hasText(e.entry->author)) {
            const auto credits =
                n > 1 ? split(textOf(e.entry->author), " / ") : std::vector<std::string_view>{textOf(e.entry->author)};
            if (credits.size() != 1 && credits.size() != n)
                fault("gives neither one credit nor one a title");
            for (std::string_view credit : credits) {
                if (!matches(credit, writers)) {
                    fault("credit \"" + std::string(credit) + "\" is not names joined by /");
                    continue;
                }
                for (std::string_view name : split(credit, "/")) {
                    while (name.starts_with(' '))
                        name.remove_prefix(1);
                    while (name.ends_with(' '))
                        name.remove_suffix(1);
                    const bool member = members.contains(name);
                    const bool wholeBand = name == band && credit == band;
                    if (e.section == coversSection ? member || name == band : !member && !wholeBand)
                        fault("credit names \"" + std::string(name) + "\"");
                }
            }
        }
    }
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::timeForms_data()
{
    QTest::addColumn<int>("count");
    const bool e2 = edition2002;
    QTest::newRow("one time") << (e2 ? 88 : 38);
    QTest::newRow("a time or ? a title") << (e2 ? 3 : 1);
    QTest::newRow("the first title's time and an empty second") << (e2 ? 1 : 0);
    QTest::newRow("a) and b) for a song on two albums") << (e2 ? 1 : 0);
}

void TestBandCatalogue::timeForms()
{
    QFETCH(int, count);
    const std::string form = QTest::currentDataTag();
    CHECK_COUNT("times of the form " + form, select(all(), [&](const PlacedEntry &e) { return timeForm(e) == form; }),
                count, all());
}

void TestBandCatalogue::guardList()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guard list");
    const auto codes = specialCodes(WindowId::Band, RuleKind::Guard);
    QCOMPARE(codes.size(), std::size_t(30));
    std::vector<std::string_view> abbreviations;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
        const std::string_view caps = codes[i];
        if (caps != upper(caps) || codes[i + 1] != lower(caps))
            faults.push_back("\"" + std::string(caps) + "\" is not followed by its small-letter form");
        if (caps.size() < 2 || caps.size() > 5)
            faults.push_back("\"" + std::string(caps) + "\" is not 2 to 5 long");
        abbreviations.push_back(caps);
    }
    CHECK_NO_FAULTS(faults);
    QCOMPARE(std::set<std::string_view>(codes.begin(), codes.end()).size(), codes.size());
    QCOMPARE(int(std::count_if(abbreviations.begin(), abbreviations.end(),
                               [](std::string_view a) { return a.find_first_of("0123456789") != a.npos; })),
             2);

    // One two-letter abbreviation begins three longer ones; another begins
    // the codes of two catalogue entries.
    const auto owners = entriesByCode(catalogue::band());
    QStringList shapes;
    for (std::string_view a : abbreviations) {
        if (a.size() != 2)
            continue;
        const auto longer = std::count_if(abbreviations.begin(), abbreviations.end(),
                                          [&](std::string_view b) { return b.size() > 2 && b.starts_with(a); });
        const Entries entries = select(all(), [&](const PlacedEntry &e) { return e.capital().starts_with(a); });
        shapes << QString("%1 longer, %2 entries").arg(longer).arg(entries.size());
    }
    shapes.sort();
    QCOMPARE(shapes, (QStringList{"0 longer, 2 entries", "3 longer, 0 entries"}));

    for (std::string_view c : codes)
        if (owners.contains(c))
            faults.push_back("guard code \"" + std::string(c) + "\" is a catalogue code");
    CHECK_NO_FAULTS(faults);
}

void TestBandCatalogue::guestEntry()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guest entry");
    const SpecialRule *guest = specialRule(WindowId::Solo, RuleKind::Guest);
    QVERIFY(guest);
    const auto codes = guest->codes;
    QCOMPARE(guest->actions.size(), std::size_t(2));
    const std::string_view title = guest->actions[0].text;
    const std::string_view album = guest->actions[1].text;
    const std::string_view shortened = codes[0];
    const auto words = split(shortened, " ");
    QCOMPARE(words.size(), std::size_t(2));
    QVERIFY(shortened != upper(shortened) && shortened != lower(shortened));
    QCOMPARE(QString::fromStdString(std::string(codes[1])), QString::fromStdString(upper(shortened)));

    // Each shortened word begins the title's word.
    const auto titleWords = split(title, " ");
    QCOMPARE(titleWords.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        QVERIFY2(titleWords[i].starts_with(words[i]), std::string(words[i]).c_str());

    // The album is the fourth section's without its leading article.
    const std::string_view fourth = bareAlbum(textOf(inSection(all(), 4).front().entry->album));
    QVERIFY2(fourth.starts_with("The "), std::string(fourth).c_str());
    QCOMPARE(QString::fromStdString(std::string(album)), QString::fromStdString(std::string(fourth.substr(4))));

    // The first multi-title entry of section 3 lists the song under its shortened form.
    const Entries multi = select(inSection(all(), 3), isMultiTitle);
    QVERIFY(!multi.empty());
    const auto listed = titlesOf(multi.front());
    QVERIFY2(std::any_of(listed.begin(), listed.end(),
                         [&](std::string_view t) { return splitAnnotation(t).words == shortened; }),
             multi.front().name().c_str());
}

// The recording the 2002 edition adds after the first edition's last entry.
void TestBandCatalogue::newEntry()
{
    if (!edition2002)
        QSKIP("the first edition ends with its one recording outside the albums");
    const PlacedEntry &added = all().back();
    QCOMPARE(added.section, sectionCount());
    QCOMPARE(added.index, 2);
    const auto codes = added.entry->codes.all();
    QCOMPARE(codes.size(), std::size_t(2));
    QVERIFY2(codes[0].size() == 3 && lettersOnly(codes[0]) && upper(codes[0]) == codes[0] &&
                 codes[1] == lower(codes[0]),
             added.name().c_str());
    QCOMPARE(textOf(added.entry->title).size(), std::size_t(13));
    const std::string_view note = textOf(added.entry->album);
    QCOMPARE(note.size(), std::size_t(44));
    QVERIFY2(std::islower(static_cast<unsigned char>(note.front())), std::string(note).c_str());
    QVERIFY(!added.entry->time && !added.entry->author);
}

QTEST_APPLESS_MAIN(TestBandCatalogue)
#include "tst_band_catalogue.moc"
