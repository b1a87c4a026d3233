// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solo, precursor, later-group and collaborations windows on the model
// window: every catalogue code, the special codes ahead of the catalogues,
// and the placeholder. The 2002 edition's solo window has no special codes
// and the edition no collaborations window.

#include "catalogue/catalogues.h"
#include "split.h"
#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "lookup/table_walk.h"

#include <QTest>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace vornix;

// Makes FormId a metatype, so that addColumn can carry it in a test row and QFETCH can read it
// back. The macro has to stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(vornix::FormId)

namespace {

// Form7 is left out because it answers every text with the placeholder and has a test of its own.
// Form1 joins in only where codes are compared between windows.
constexpr std::array<FormId, 3> catalogueWindows{FormId::Form5, FormId::Form6, FormId::Form9};

using Fields = std::array<std::string, 4>;

// The order here has to match the numeric values of Field, because expectedFields fills the same
// array by int(f) and the two are compared place by place.
Fields fieldsOf(const ModelWindow &w)
{
    return {w.field(Field::Title), w.field(Field::AlbumTitle), w.field(Field::Time), w.field(Field::Author)};
}

// One string for all four fields lets a failed QCOMPARE print them together. A title "a" and an
// album "b" with nothing else give [a|b||].
QString show(const Fields &f)
{
    return QString::fromStdString("[" + f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3] + "]");
}

// The length goes along because a string_view need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Each code of a window's catalogue with the entries that carry it, in catalogue order.
std::map<std::string_view, std::vector<const Entry *>> entriesByCode(FormId form)
{
    // The map holds views and pointers that lead into the lookup table, so it is of use only while
    // the table's entries stay where they are.
    std::map<std::string_view, std::vector<const Entry *>> byCode;
    for (const Section &s : lookupTable(form).catalogue) {
        for (const Entry &e : s.entries) {
            // An entry with several codes is listed under each of them, and a code shared by
            // several entries collects them all.
            for (std::string_view c : e.codes.all())
                byCode[c].push_back(&e);
        }
    }
    return byCode;
}

// What a code shows: each field as the last of its entries that writes it left it.
Fields expectedFields(const std::vector<const Entry *> &entries)
{
    // All four start empty, so a field that none of the entries writes is expected to be empty.
    Fields fields;
    for (const Entry *e : entries) {
        for (Field f : allFields) {
            // An entry that does not write a field leaves the earlier text alone. If the first
            // entry writes title A and time 1:00 and the second only title B, the result is B with
            // 1:00.
            if (const Write &w = e->write(f))
                fields[int(f)] = std::string(*w);
        }
    }
    return fields;
}

// Serves both as the name of a data row and as the message of a failed check, so either one tells
// the window and the code.
std::string windowRow(FormId form, std::string_view code)
{
    return std::string(formName(form)) + " \"" + std::string(code) + "\"";
}

// Both spellings are written out because the second is not always the first in small letters: in
// the fourth and sixth rows it is one letter shorter.
struct FilterWord {
    const char *upper;
    const char *lower;
    // Expected in the code box in place of the word. It is compared exactly, so the space at the
    // end of the eighth row and the double space in the last two count.
    const char *mask;
    // Expected in the title field, with the other three fields empty.
    const char *rebuke;
};

// Filter words 1 to 10, written out here so that a slip in the rules shows.
constexpr FilterWord filterRows[] = {
    {"FUC", "fuc", "* * * *", "For Unlawful Carnal Knowledge."},
    {"WANK", "wank", "* * * *", "Do you need relief?"},
    {"TIT", "tit", "* * *", "Do you mean breasts?"},
    {"CUNT", "cun", "* * * *", "You can't say that here."},
    {"TWA", "twa", "* * * *", "Minge Burger."},
    {"SHIT", "shi", "* * * *", "Ploppy pants."},
    {"COC", "coc", "* * * *", "Say 'Todger' instead."},
    {"BASTA", "basta", "* * * * * * * ", "It's a wise man who know's his own Father."},
    {"MOTHERF", "motherf", "* * * * * *  * * * * * *!", "Say 'Mother Love' instead"},
    {"MUTHA", "mutha", "* * * * * *  * * * * * *!", "Say 'Mother Love' instead"},
};

constexpr std::string_view placeholder = "Not implemented yet";

// The solo window's guest entry; the 2002 edition has none.
const SpecialRule &guestEntry()
{
    // The first rule of this kind wins, and the caller gets a reference into the lookup table, not
    // a copy.
    for (const SpecialRule &rule : lookupTable(FormId::Form5).specials)
        if (rule.kind == SpecialKind::Guest)
            return rule;
    // qFatal ends the process, so no return is needed after it. An edition without the entry must
    // therefore be skipped before this function is called.
    qFatal("the solo window has no guest entry");
}

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills the rows and the slot without the
// ending runs once for each. Every check builds its own ModelWindow, so no row depends on what an
// earlier one left behind.
class TestOtherWindows : public QObject {
    Q_OBJECT

private slots:
    void everyCodeShowsItsEntry_data();
    void everyCodeShowsItsEntry();
    void sameCodeInTwoWindows();
    void guestEntryInSoloWindow_data();
    void guestEntryInSoloWindow();
    void authorCode_data();
    void authorCode();
    void filterWords_data();
    void filterWords();
    void laterGroupShowsNoTimeOrCredit();
    void collaborationsAnswersEveryText();
};

void TestOtherWindows::everyCodeShowsItsEntry_data()
{
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QString>("code");
    for (FormId form : catalogueWindows) {
        // The map has already grouped shared codes, so a code carried by three entries makes one
        // row, not three with the same name.
        for (const auto &[code, entries] : entriesByCode(form))
            QTest::newRow(windowRow(form, code).c_str()) << form << qs(code);
    }
}

void TestOtherWindows::everyCodeShowsItsEntry()
{
    QFETCH(FormId, form);
    QFETCH(QString, code);
    // The vector is copied because the map is a temporary that is gone after this statement. The
    // code is sure to be found, since the rows were made from the same map.
    const std::vector<const Entry *> entries = entriesByCode(form).at(code.toStdString());
    ModelWindow w(lookupTable(form));
    w.paste(code.toStdString());
    // A catalogue code stays in the box as pasted, unlike a filter word, which is replaced by its
    // mask.
    QCOMPARE(qs(w.code()), code);
    QCOMPARE(show(fieldsOf(w)), show(expectedFields(entries)));
    QCOMPARE(w.infoShows(), 0);
    // No song is lost under a shared code: every title of every entry that
    // carries the code is among the titles shown.
    const auto shown = split(w.field(Field::Title), " / ");
    // The comparison above cannot notice a lost title, because expectedFields lets the last entry
    // win as well. With titles "A" and then "B" both sides would agree on "B", but this loop fails
    // on "A"; the later entry has to carry "A / B".
    for (const Entry *e : entries) {
        // An entry without a title is split as an empty text, and the check for empty parts keeps
        // it from being looked for.
        for (const std::string &title : split(e->title.value_or(""), " / ")) {
            if (!title.empty())
                QVERIFY2(std::ranges::find(shown, title) != shown.end(), title.c_str());
        }
    }
}

void TestOtherWindows::sameCodeInTwoWindows()
{
    constexpr std::array<FormId, 4> withCatalogue{FormId::Form1, FormId::Form5, FormId::Form6, FormId::Form9};
    std::map<std::string_view, int> windowsWithCode;
    for (FormId form : withCatalogue) {
        // Counts windows, not entries: several entries of one window under the same code still add
        // one.
        for (const auto &[code, entries] : entriesByCode(form))
            ++windowsWithCode[code];
    }
    int shared = 0;
    for (const auto &[code, windows] : windowsWithCode) {
        if (windows < 2)
            continue;
        ++shared;
        // Starts afresh for each code, as only windows that share the code are compared with each
        // other.
        std::vector<Fields> shown;
        for (FormId form : withCatalogue) {
            const auto byCode = entriesByCode(form);
            const auto own = byCode.find(code);
            if (own == byCode.end())
                continue;
            ModelWindow w(lookupTable(form));
            w.paste(code);
            const std::string at = windowRow(form, code);
            QVERIFY2(show(fieldsOf(w)) == show(expectedFields(own->second)), at.c_str());
            // Unrelated entries: no two windows show the same texts.
            QVERIFY2(std::ranges::find(shown, fieldsOf(w)) == shown.end(), at.c_str());
            // Added after the search, or the window would find its own texts. The four fields are
            // compared as a whole, so two windows may agree in one of them.
            shown.push_back(fieldsOf(w));
        }
    }
    // Without a shared code the loop above would check nothing and the test would pass emptily.
    QVERIFY2(shared > 0, "no code stands in two catalogues");
}

void TestOtherWindows::guestEntryInSoloWindow_data()
{
    // Has to come before guestEntry is called, which would end the whole run in this edition. A
    // skip in the data function also keeps the test itself from running.
    if (edition2002)
        QSKIP("the 2002 edition has no guest entry");
    QTest::addColumn<QString>("code");
    for (std::string_view c : guestEntry().codes)
        QTest::newRow(std::string(c).c_str()) << qs(c);
}

void TestOtherWindows::guestEntryInSoloWindow()
{
    QFETCH(QString, code);
    const auto actions = guestEntry().actions;
    // A failed QCOMPARE leaves the function, so the two actions read next are sure to exist. The
    // first is taken as the title and the second as the album title.
    QCOMPARE(actions.size(), std::size_t(2));
    const std::string title(actions[0].text), album(actions[1].text);
    QVERIFY(!title.empty() && !album.empty());
    ModelWindow w(lookupTable(FormId::Form5));
    // The focus is taken off the code box first, so that finding it there at the end shows that
    // pasting the code brought it back.
    w.moveFocusAway();
    w.paste(code.toStdString());
    QCOMPARE(qs(w.code()), code);
    QCOMPARE(show(fieldsOf(w)), show({title, album, "", ""}));
    QVERIFY(w.codeFocused());
}

void TestOtherWindows::authorCode_data()
{
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QString>("author");
    for (FormId form : catalogueForms) {
        for (const char *code : {"AUTHOR", "author"}) {
            // Only Form6 answers with a text, in the author field. Form7 swaps the code for its
            // placeholder, and the remaining windows keep the code and show nothing.
            const bool precursor = form == FormId::Form6;
            QTest::newRow(windowRow(form, code).c_str())
                << form << QString(code) << (form == FormId::Form7 ? qs(placeholder) : QString(code))
                << QString(precursor ? "Pelvard :-)" : "");
        }
    }
}

void TestOtherWindows::authorCode()
{
    QFETCH(FormId, form);
    QFETCH(QString, code);
    QFETCH(QString, codeAfter);
    QFETCH(QString, author);
    ModelWindow w(lookupTable(form));
    w.paste(code.toStdString());
    QCOMPARE(qs(w.code()), codeAfter);
    QCOMPARE(show(fieldsOf(w)), show({"", "", "", author.toStdString()}));
    QCOMPARE(w.infoShows(), 0);
}

void TestOtherWindows::filterWords_data()
{
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("rebuke");
    for (FormId form : catalogueWindows) {
        // The 2002 edition's solo window knows no filter word: the code stays and shows nothing.
        const bool filters = !(edition2002 && form == FormId::Form5);
        for (const FilterWord &row : filterRows) {
            for (const char *code : {row.upper, row.lower})
                QTest::newRow(windowRow(form, code).c_str())
                    << form << QString(code) << QString(filters ? row.mask : code)
                    << QString(filters ? row.rebuke : "");
        }
    }
}

void TestOtherWindows::filterWords()
{
    // Typed letter by letter, through whatever catalogue codes lie on the way.
    QFETCH(FormId, form);
    QFETCH(QString, code);
    QFETCH(QString, mask);
    QFETCH(QString, rebuke);
    ModelWindow w(lookupTable(form));
    // Texts shown for a shorter code on the way must be gone by the last letter, as only the
    // rebuke may be left.
    w.type(code.toStdString());
    QCOMPARE(qs(w.code()), mask);
    QCOMPARE(show(fieldsOf(w)), show({rebuke.toStdString(), "", "", ""}));
    // Mask and code are equal only in the rows where no filter applies, and nothing may nest
    // there. Elsewhere replacing the word is expected to nest once and no deeper.
    QCOMPARE(w.deepestNesting(), mask == code ? 0 : 1);
}

void TestOtherWindows::laterGroupShowsNoTimeOrCredit()
{
    // Typed letter by letter, every text on the way to every code as well.
    for (const auto &[code, entries] : entriesByCode(FormId::Form9)) {
        ModelWindow w(lookupTable(FormId::Form9));
        for (char c : code) {
            w.type(std::string_view(&c, 1));
            // Takes the text in the box at this moment, so a failure names the partial code that
            // caused it. For a code "12" the check runs after "1" and again after "12".
            const std::string at = windowRow(FormId::Form9, w.code());
            QVERIFY2(w.field(Field::Time).empty() && w.field(Field::Author).empty(), at.c_str());
        }
        // A window that showed nothing at all would pass the check in the loop, so the finished
        // code must bring up a title or an album title.
        QVERIFY2(!w.field(Field::Title).empty() || !w.field(Field::AlbumTitle).empty(), std::string(code).c_str());
    }
}

void TestOtherWindows::collaborationsAnswersEveryText()
{
    if (edition2002)
        QSKIP("the 2002 edition has no collaborations window");
    // Every code of every other window, pasted or typed, and the texts the
    // other windows write into their code boxes.
    std::vector<std::string> texts{"", " ", std::string(placeholder), std::string(placeholder) + "x"};
    for (FormId form : catalogueForms) {
        for (const RuleView &rule : flatten(lookupTable(form))) {
            texts.insert(texts.end(), rule.codes.begin(), rule.codes.end());
            for (const Action &a : rule.actions) {
                if (a.target == Target::CodeBox)
                    texts.emplace_back(a.text);
            }
        }
    }
    for (const std::string &text : texts) {
        // Only an empty text leaves the box empty. A single space already brings up the
        // placeholder, and so does the placeholder with an "x" after it.
        const std::string expected = text.empty() ? "" : std::string(placeholder);
        ModelWindow pasted(lookupTable(FormId::Form7));
        pasted.paste(text);
        QVERIFY2(pasted.code() == expected, text.c_str());
        QVERIFY2(show(fieldsOf(pasted)) == show({}), text.c_str());

        // A second window, so that typing starts from an empty box and not from the placeholder
        // left by the paste.
        ModelWindow typed(lookupTable(FormId::Form7));
        typed.type(text);
        QVERIFY2(typed.code() == expected, text.c_str());
        QVERIFY2(show(fieldsOf(typed)) == show({}) && typed.infoShows() == 0, text.c_str());
    }
}

// No application object is created, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TestOtherWindows)
#include "tst_other_windows.moc"
