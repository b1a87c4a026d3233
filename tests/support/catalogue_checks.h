// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the catalogue and window suites share to check catalogue data: the
// entries with their places, so that a failing check names the entry at
// fault ("#34 section 4 entry 3 "LK""), the texts cut into their parts, the
// release-date rules, the field usage, the special rules of a window, and
// reports of counts and faults.

#include "catalogue/catalogues.h"
#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "windows/qt_text.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornix::checks {

// Entries -------------------------------------------------------------------

struct PlacedEntry {
    int number;  // place in the catalogue, from 1
    int section; // from 1
    int index;   // from 1 within its section
    const Entry *entry;

    // The code in capitals, which the data lists first.
    std::string_view capital() const { return entry->codes.all().front(); }
    std::string name() const;
};

using Entries = std::vector<PlacedEntry>;

Entries entriesOf(Catalogue catalogue);
Entries select(const Entries &from, const std::function<bool(const PlacedEntry &)> &pick);
Entries inSection(const Entries &from, int section);
std::string names(const Entries &entries); // "none" for none

// Each code of a catalogue with the entries that carry it, in catalogue order.
std::map<std::string_view, std::vector<const Entry *>> entriesByCode(Catalogue catalogue);

// The rule of this kind among the window's special codes; none where the
// window has no such rule (the 2002 edition has no guard list, no guest entry).
const SpecialRule *specialRule(WindowId window, RuleKind kind);
std::span<const std::string_view> specialCodes(WindowId window, RuleKind kind);

// Texts ---------------------------------------------------------------------

inline bool hasText(const Write &w) { return w && !w->empty(); }
inline bool writtenEmpty(const Write &w) { return w && w->empty(); }
inline std::string_view textOf(const Write &w) { return w ? *w : std::string_view{}; }

// The parts between the separators; one part, the whole text, where there is none.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string lower(std::string_view s);
std::string upper(std::string_view s);
bool matches(std::string_view text, const std::regex &pattern);
bool printableAscii(std::string_view text);
// As the program shows a catalogue text.

bool isHeader(const PlacedEntry &e);
bool isMultiTitle(const PlacedEntry &e);
std::vector<std::string_view> titlesOf(const PlacedEntry &e);
std::vector<std::string_view> albumsOf(const PlacedEntry &e);
bool onSeveralAlbums(const PlacedEntry &e);

// How an entry uses the four fields: "value", "empty" or "alone" for each of
// title, album, time and author, joined by "|".
std::string usageOf(const Entry &e);

// Release dates: " (3rd Mar '84)" after a title; "?" for a day or a month not
// given, both as "? ?" or "??"; two dates joined by " & "; a note after " - ".
bool validDate(std::string_view date);
bool validAnnotation(std::string_view inside);

struct TitlePart {
    std::string_view words;      // without the annotation
    std::string_view annotation; // the text inside its parentheses, or empty
    bool closed = true;          // false: the closing parenthesis is missing
};

// A trailing group in parentheses that holds a digit is meant as a release
// date, even where its closing parenthesis is missing.
TitlePart splitAnnotation(std::string_view title);
bool hasReleaseDate(const PlacedEntry &e);

// Figures of a whole catalogue ---------------------------------------------------

// The codes and texts that do not fit their boxes or are not printable
// ASCII: codes of 1 to 12 characters, a title of 65 at most, an album of 56,
// a time of `longestTime`, a credit of 23. One line a fault.
std::vector<std::string> lengthFaults(const Entries &entries, std::size_t longestTime);

// The codes that begin a longer code of another entry, and so are passed on
// the way when that one is typed.
struct Prefixes {
    Entries beginLonger;      // entries with a code that begins a longer code of another entry
    std::string longerCodes;  // those codes, each quoted
    int beginLongerCodes = 0; // how many
    Entries beginWithAnother; // entries with a code that begins with another entry's shorter code
};
Prefixes prefixesOf(const Entries &entries);

// The groups of two or more entries that agree in the key, ordered by it.
template <typename Key>
std::vector<Entries> groupsBy(const Entries &entries, Key key)
{
    std::map<decltype(key(*entries.front().entry)), Entries> groups;
    for (const PlacedEntry &e : entries)
        groups[key(*e.entry)].push_back(e);
    std::vector<Entries> found;
    for (auto &[k, members] : groups)
        if (members.size() > 1)
            found.push_back(members);
    return found;
}

// The groups of entries that write the same texts into all four fields.
std::vector<Entries> sameTexts(const Entries &entries);

// The model window -----------------------------------------------------------

// The four output fields, title first.
QStringList fieldsOf(const ModelWindow &w);
// What a lookup of one of the entry's codes alone leaves in the four fields.
QStringList shownBy(const Entry &e);

// Reports ---------------------------------------------------------------------

// Empty when `selected` holds `want` entries of `from`; otherwise says so and
// names the selected entries, or the others when those are fewer, or counts
// them by section when both are many.
std::string countFault(std::string_view what, const Entries &selected, int want, const Entries &from);
std::string lines(const std::vector<std::string> &faults);

} // namespace vornix::checks

#define CHECK_COUNT(what, selected, want, from)                                                                        \
    do {                                                                                                               \
        const std::string fault_ = vornix::checks::countFault(what, selected, want, from);                             \
        QVERIFY2(fault_.empty(), fault_.c_str());                                                                      \
    } while (false)

#define CHECK_NO_FAULTS(faults)                                                                                        \
    do {                                                                                                               \
        const std::vector<std::string> &faults_ = (faults);                                                            \
        QVERIFY2(faults_.empty(), vornix::checks::lines(faults_).c_str());                                             \
    } while (false)
