// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/catalogue_checks.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <tuple>

namespace vornix::checks {

// Number, section and entry all count from 1, as entriesOf() sets them.
std::string PlacedEntry::name() const
{
    return "#" + std::to_string(number) + " section " + std::to_string(section) + " entry " + std::to_string(index) +
           " \"" + std::string(capital()) + "\"";
}

// The number runs on through the whole catalogue while the index starts again in each section:
// with three entries in section 1, the first of section 2 is number 4, section 2, entry 1. Each
// item holds the address of its Entry, not a copy, so it is good only as long as that Entry lives;
// other functions here tell entries apart by this address.
Entries entriesOf(Catalogue catalogue)
{
    Entries entries;
    int section = 0;
    for (const Section &s : catalogue) {
        ++section;
        int index = 0;
        for (const Entry &e : s.entries)
            entries.push_back({int(entries.size()) + 1, section, ++index, &e});
    }
    return entries;
}

// Keeps the order of the input, so a selection still lists entries as the catalogue does.
Entries select(const Entries &from, const std::function<bool(const PlacedEntry &)> &pick)
{
    Entries out;
    std::copy_if(from.begin(), from.end(), std::back_inserter(out), pick);
    return out;
}

Entries inSection(const Entries &from, int section)
{
    return select(from, [&](const PlacedEntry &e) { return e.section == section; });
}

std::string names(const Entries &entries)
{
    std::string out;
    for (const PlacedEntry &e : entries)
        out += (out.empty() ? "" : ", ") + e.name();
    return out.empty() ? "none" : out;
}

// A code held by two entries gets a list of two, in catalogue order, so a list longer than one
// shows a repeated code. The keys are views of the codes, not copies.
std::map<std::string_view, std::vector<const Entry *>> entriesByCode(Catalogue catalogue)
{
    std::map<std::string_view, std::vector<const Entry *>> byCode;
    for (const Section &s : catalogue)
        for (const Entry &e : s.entries)
            for (std::string_view c : e.codes.all())
                byCode[c].push_back(&e);
    return byCode;
}

// The first rule of that kind wins; null when the window has none.
const SpecialRule *specialRule(WindowId window, RuleKind kind)
{
    for (const SpecialRule &rule : lookupTable(window).specials)
        if (rule.kind == kind)
            return &rule;
    return nullptr;
}

// A window without such a rule gives an empty span, so callers can loop over the result without a
// null check.
std::span<const std::string_view> specialCodes(WindowId window, RuleKind kind)
{
    const SpecialRule *rule = specialRule(window, kind);
    return rule ? rule->codes : std::span<const std::string_view>{};
}

// Gives one part more than there are separators, so never an empty list: "a / b" gives two parts,
// empty text gives one empty part, and a separator at the end leaves an empty last part. The
// separator must not be empty, as find() would then return 0 for ever and the loop would not end.
std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string upper(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// The pattern must match the whole text, not a part of it.
bool matches(std::string_view text, const std::regex &pattern)
{
    return std::regex_match(text.begin(), text.end(), pattern);
}

bool printableAscii(std::string_view text)
{
    // Bytes above 0x7e fail whether char is signed or not: as negative values they are below 0x20.
    // Empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

bool isHeader(const PlacedEntry &e) { return writtenEmpty(e.entry->title); }

bool isMultiTitle(const PlacedEntry &e) { return textOf(e.entry->title).find(" / ") != std::string_view::npos; }

std::vector<std::string_view> titlesOf(const PlacedEntry &e) { return split(textOf(e.entry->title), " / "); }

std::vector<std::string_view> albumsOf(const PlacedEntry &e) { return split(textOf(e.entry->album), " / "); }

bool onSeveralAlbums(const PlacedEntry &e) { return albumsOf(e).size() > 1; }

namespace {
// Tells a field the entry does not write ("alone") from one it writes as empty text ("empty").
std::string usage(const Write &w) { return !w ? "alone" : w->empty() ? "empty" : "value"; }

std::string ordinalSuffix(int day)
{
    // 11, 12 and 13 take "th" in spite of their last digit, so this test must come before the
    // switch: 12 gives "th", 22 gives "nd".
    if (day % 100 >= 11 && day % 100 <= 13)
        return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}
} // namespace

// The order is title, album, time, author: an entry that writes a title, empties the album and
// leaves the other two gives "value|empty|alone|alone".
std::string usageOf(const Entry &e)
{
    return usage(e.title) + "|" + usage(e.album) + "|" + usage(e.time) + "|" + usage(e.author);
}

bool validDate(std::string_view date)
{
    static const std::regex neitherGiven{R"(\?( \?|\?) '\d\d)"};
    // The first literal ends in "|" so that the two join into one list of months. Group 1 is the
    // day's number and group 2 its suffix; both stay unmatched when the day is "?".
    static const std::regex dated{
        R"((?:(\d{1,2})(st|nd|rd|th)|\?) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec|)"
        R"(January|February|March|April|June|July|August|September|October|November|December|\?) '\d\d)"};
    if (matches(date, neitherGiven))
        return true;
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(date.begin(), date.end(), m, dated))
        return false;
    if (!m[1].matched)
        return true;
    // The pattern allows two digits at most, so stoi cannot overflow. The suffix must suit the
    // number: "22nd" passes, "22th" does not.
    const int day = std::stoi(m[1].str());
    return day >= 1 && day <= 31 && m[2].str() == ordinalSuffix(day);
}

bool validAnnotation(std::string_view inside)
{
    // A note may follow the dates after " - ", but must not be empty. Without one, note is npos
    // and the substr() below takes the whole text.
    const std::size_t note = inside.find(" - ");
    if (note != std::string_view::npos && note + 3 == inside.size())
        return false;
    const auto dates = split(inside.substr(0, note), " & ");
    return dates.size() <= 2 && std::all_of(dates.begin(), dates.end(), validDate);
}

// Splits at the last " (". "Song (3rd May '71)" gives "Song" and "3rd May '71". An annotation
// needs a digit, so "Song (live)" stays whole, as does a title with a ")" before its end. A
// missing final ")" still splits, and the third member reports it.
TitlePart splitAnnotation(std::string_view title)
{
    const std::size_t open = title.rfind(" (");
    if (open == std::string_view::npos)
        return {title, {}};
    const bool closed = title.ends_with(')');
    // Drops " (" and, when closed, the ")": in "Song (3rd May '71)", 18 characters with open at 4,
    // that leaves 18 - 4 - 3 = 11.
    const std::string_view inside = title.substr(open + 2, title.size() - open - (closed ? 3 : 2));
    if (inside.find(')') != std::string_view::npos ||
        std::none_of(inside.begin(), inside.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {title, {}};
    return {title.substr(0, open), inside, closed};
}

bool hasReleaseDate(const PlacedEntry &e)
{
    const std::vector<std::string_view> titles = titlesOf(e);
    return std::any_of(titles.begin(), titles.end(),
                       [](std::string_view t) { return !splitAnnotation(t).annotation.empty(); });
}

// Collects every fault instead of stopping at the first, so one entry may appear several times. A
// code must not be empty, but a field may be.
std::vector<std::string> lengthFaults(const Entries &entries, std::size_t longestTime)
{
    const std::pair<Field, std::size_t> limits[] = {
        {Field::Title, 65}, {Field::AlbumTitle, 56}, {Field::Time, longestTime}, {Field::Author, 23}};
    std::vector<std::string> faults;
    for (const PlacedEntry &e : entries) {
        for (std::string_view c : e.entry->codes.all())
            if (c.empty() || c.size() > 12 || !printableAscii(c))
                faults.push_back(e.name() + ": code \"" + std::string(c) + "\" is not 1 to 12 printable characters");
        for (const auto &[field, limit] : limits) {
            const std::string_view text = textOf(e.entry->write(field));
            if (text.size() > limit)
                faults.push_back(e.name() + ": " + std::string(fieldName(field)) + " is longer than " +
                                 std::to_string(limit));
            if (!printableAscii(text))
                faults.push_back(e.name() + ": " + std::string(fieldName(field)) +
                                 " holds a character that is not printable ASCII");
        }
    }
    return faults;
}

// With "A" in one entry and "AB" in another, the first goes into longer and the second into
// beginning; an entry can be in both.
Prefixes prefixesOf(const Entries &entries)
{
    Prefixes found;
    std::set<const Entry *> longer, beginning;
    for (const PlacedEntry &e : entries) {
        for (std::string_view code : e.entry->codes.all()) {
            bool beginsLonger = false;
            for (const PlacedEntry &other : entries) {
                // Codes of one and the same entry may begin each other without being counted.
                if (other.entry == e.entry)
                    continue;
                for (std::string_view c : other.entry->codes.all()) {
                    // Strictly longer, so equal codes in two entries do not count. The search goes
                    // on after a hit, because each entry with a longer code must be recorded.
                    if (c.size() > code.size() && c.starts_with(code)) {
                        beginsLonger = true;
                        beginning.insert(other.entry);
                    }
                }
            }
            if (beginsLonger) {
                longer.insert(e.entry);
                found.longerCodes += " \"" + std::string(code) + "\"";
                // Counts codes, not pairs: a code that begins five others adds one.
                ++found.beginLongerCodes;
            }
        }
    }
    // The sets are ordered by address, so the results are selected from the input to keep
    // catalogue order.
    found.beginLonger = select(entries, [&](const PlacedEntry &e) { return longer.contains(e.entry); });
    found.beginWithAnother = select(entries, [&](const PlacedEntry &e) { return beginning.contains(e.entry); });
    return found;
}

std::vector<Entries> sameTexts(const Entries &entries)
{
    return groupsBy(entries, [](const Entry &e) { return std::tuple(e.title, e.album, e.time, e.author); });
}

QStringList fieldsOf(const ModelWindow &w)
{
    QStringList fields;
    for (Field f : allFields)
        fields << qText(w.field(f));
    return fields;
}

// Uses the same field order as fieldsOf(), so the two lists can be compared directly.
QStringList shownBy(const Entry &e)
{
    QStringList fields;
    for (Field f : allFields)
        fields << qText(textOf(e.write(f)));
    return fields;
}

namespace {
std::string perSection(const Entries &entries)
{
    std::map<int, int> counts;
    for (const PlacedEntry &e : entries)
        ++counts[e.section];
    std::string out;
    for (const auto &[section, count] : counts)
        out += (out.empty() ? "" : ", ") + std::to_string(section) + ": " + std::to_string(count);
    return out;
}
} // namespace

// Empty means the count is right. Otherwise the message names the smaller side if it has at most
// 20 entries: for 190 of 200 it lists the 10 others, for 50 of 200 it gives only counts by
// section.
std::string countFault(std::string_view what, const Entries &selected, int want, const Entries &from)
{
    if (int(selected.size()) == want)
        return {};
    std::string fault = std::string(what) + ": " + std::to_string(selected.size()) + " of " +
                        std::to_string(from.size()) + " entries, want " + std::to_string(want);
    const Entries others = select(from, [&](const PlacedEntry &e) {
        return std::none_of(selected.begin(), selected.end(), [&](const PlacedEntry &s) { return s.entry == e.entry; });
    });
    constexpr std::size_t fewEnoughToName = 20;
    if (selected.size() <= others.size() && selected.size() <= fewEnoughToName)
        return fault + "; they are " + names(selected);
    if (!others.empty() && others.size() <= fewEnoughToName)
        return fault + "; the others are " + names(others);
    return fault + "; by section " + perSection(selected);
}

// Each fault brings its own line break in front, so the result can follow a heading directly; no
// faults give an empty string.
std::string lines(const std::vector<std::string> &faults)
{
    std::string out;
    for (const std::string &f : faults)
        out += "\n   " + f;
    return out;
}

} // namespace vornix::checks
