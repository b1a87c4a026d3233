// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table checker finds each kind of fault and names the rule at fault;
// every table of the program passes it, and so does every catalogue under
// every other window's special codes.

#include "catalogue/tables.h"
#include "lookup/special_codes.h"
#include "lookup/table_check.h"

#include <QTest>

using namespace vornix;

// Small tables, each built around one kind of fault, go through checkTable, and the messages it
// returns are searched for an expected fragment. A clean table and the program's own tables must
// return no message. The cases array ties each faulty table to its fragment, and the data rows
// carry only an index into it. The metatype lets the program's windows be used as data columns.
Q_DECLARE_METATYPE(vornix::WindowId)

namespace {

constexpr Entry emptyCode[] = {{{"", "x"}, "T", "A", "", ""}};
// The first entry is sound, so the fault must be reported for rule 1, which shows that the index
// counts entries and not faults.
constexpr Entry asterisk[] = {{{"OK", "ok"}, "T", "A", "", ""}, {{"A*", "a*"}, "T", "A", "", ""}};
constexpr Entry bang[] = {{{"A!", "a!"}, "T", "A", "", ""}};
constexpr Entry leadingSpace[] = {{{" AB", "ab"}, "T", "A", "", ""}};
constexpr Entry trailingSpace[] = {{{"AB", "ab "}, "T", "A", "", ""}};
// This is checked under the filter words, which take rules 0 to 9, so the entry is reported as
// rule 10.
constexpr Entry beginsWithFilter[] = {{{"TITAN", "titan"}, "T", "A", "", ""}};
constexpr Entry equalsAuthor[] = {{{"AUTHOR", "author"}, "T", "A", "", ""}};
constexpr Entry equalsPlaceholder[] = {{{"Not implemented yet", "ni"}, "T", "A", "", ""}};
// The guest code "MID CAR" followed by one more letter: typed, the entry could not be reached
// without passing through the guest code.
constexpr Entry beginsWithGuest[] = {{{"MID CARD", "mc"}, "T", "A", "", ""}};
// "A" is the beginning of "ABC", and that is allowed: the rule against shared beginnings concerns
// special codes, not catalogue codes among themselves.
constexpr Entry clean[] = {{{"ABC", "abc"}, "T", "A", "", ""}, {{"A", "a"}, "T", alone, alone, alone}};

constexpr special::GuestEntry guest{"Mid Car", "MID CAR", "Title", "Album"};
const SpecialRule guestRules[] = {guest.rule()};
const SpecialRule authorRules[] = {special::authorCode};
constexpr std::string_view maskCodes[] = {"* * *x"};
constexpr Action maskAction[] = {writeCodeBox("* * *x")};
// The rule's code and the text it writes into the box are the same string, so it is at fault
// without any catalogue entry.
const SpecialRule selfMasking[] = {{RuleKind::Filter, maskCodes, maskAction}};
// The same codes and action as above; only the kind differs, and entries belong in the catalogue,
// not among the special rules.
const SpecialRule markedAsEntry[] = {{RuleKind::Entry, maskCodes, maskAction}};

// One faulty table and what the checker says of it. The spans only view the arrays above, which
// must live as long as the cases do; an empty span means no rules of that sort.
struct Case {
    const char *name;
    std::span<const SpecialRule> specials;
    std::span<const Entry> entries;
    std::optional<std::string_view> placeholder;
    const char *expected; // a fragment of the one fault reported
};

// clang-format off
const Case cases[] = {
    {"empty code", {}, emptyCode, std::nullopt, "rule 0 (entry, section 1, \"\"): code \"\" is empty"},
    {"asterisk", {}, asterisk, std::nullopt, "rule 1 (entry, section 1, \"A*\"): code \"A*\" contains"},
    {"exclamation mark", {}, bang, std::nullopt, "code \"A!\" contains"},
    {"leading space", {}, leadingSpace, std::nullopt, "code \" AB\" begins or ends with a space"},
    {"trailing space", {}, trailingSpace, std::nullopt, "code \"ab \" begins or ends with a space"},
    {"begins with a filter word", special::filterWords, beginsWithFilter, std::nullopt,
     "rule 10 (entry, section 1, \"TITAN\"): code \"TITAN\" equals or begins with the code \"TIT\""},
    {"equals the author code", authorRules, equalsAuthor, std::nullopt,
     "code \"author\" equals or begins with the code \"author\" of rule 0 (author"},
    {"equals the placeholder", {}, equalsPlaceholder, "Not implemented yet",
     "code \"Not implemented yet\" equals a text the lookup writes"},
    {"begins with the guest code", guestRules, beginsWithGuest, std::nullopt,
     "code \"MID CARD\" equals or begins with the code \"MID CAR\" of rule 0 (guest"},
    {"a code equal to its own mask", selfMasking, {}, std::nullopt,
     "rule 0 (filter, \"* * *x\"): code \"* * *x\" equals a text the lookup writes"},
    {"a special rule marked as an entry", markedAsEntry, {}, std::nullopt,
     "rule 0 (entry, \"* * *x\"): a special rule marked as a catalogue entry"},
};
// clang-format on

} // namespace

class TestTableCheck : public QObject {
    Q_OBJECT

private slots:
    void findsFault_data();
    void findsFault();
    void cleanTablePasses();
    void programTables_data();
    void programTables();
};

void TestTableCheck::findsFault_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(cases)); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestTableCheck::findsFault()
{
    QFETCH(int, index);
    const Case &c = cases[index];
    // All entries go into one section, which the messages call section 1: sections count from one,
    // rules from zero.
    const Section sections[] = {{c.entries}};
    const LookupTable table{c.specials, sections, c.placeholder};
    const auto faults = checkTable(table);
    // This returns early on an empty list, so front() below has an element to show.
    QVERIFY2(!faults.empty(), "no fault reported");
    bool named = false;
    // The fragment may stand in any of the messages, since one bad code can break more than one
    // rule.
    for (const std::string &f : faults)
        named = named || f.find(c.expected) != std::string::npos;
    QVERIFY2(named, faults.front().c_str());
}

void TestTableCheck::cleanTablePasses()
{
    const Section sections[] = {{clean}};
    // Filter words and a placeholder are both present, so the checks against special codes and
    // written texts have something to compare with and must still find nothing.
    const LookupTable table{special::filterWords, sections, "Not implemented yet"};
    const auto faults = checkTable(table);
    // The message must not call front() on an empty list, which is the state when the test passes.
    QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
}

// Every table of the program, and every window's catalogue under every other
// window's special codes: no catalogue code of any window equals or begins
// with a special code of any window.
void TestTableCheck::programTables_data()
{
    QTest::addColumn<WindowId>("catalogueOf");
    QTest::addColumn<WindowId>("specialsOf");
    for (WindowId catalogueOf : catalogueWindows) {
        for (WindowId specialsOf : catalogueWindows) {
            // The pairs with the same window twice are the program's real tables; the others are
            // combinations that exist only here.
            const std::string name = catalogueOf == specialsOf
                                         ? std::string(designName(catalogueOf))
                                         : std::string(designName(catalogueOf)) + "'s catalogue under " +
                                               std::string(designName(specialsOf)) + "'s special codes";
            QTest::newRow(name.c_str()) << catalogueOf << specialsOf;
        }
    }
}

void TestTableCheck::programTables()
{
    QFETCH(WindowId, catalogueOf);
    QFETCH(WindowId, specialsOf);
    const LookupTable &own = lookupTable(catalogueOf);
    // Only the special codes are exchanged. The placeholder stays with its catalogue, because it
    // is a text that the catalogue's own window writes.
    const LookupTable table{lookupTable(specialsOf).specials, own.catalogue, own.placeholder};
    // All faults are joined, so that one failure shows the whole list.
    std::string report;
    for (const std::string &fault : checkTable(table))
        report += fault + "\n";
    QVERIFY2(report.empty(), report.c_str());
}

QTEST_APPLESS_MAIN(TestTableCheck)
#include "tst_table_check.moc"
