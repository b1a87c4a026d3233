// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lookup procedure on the model window: walk-throughs, matching rules,
// nesting, Clear and hostile input.

#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "lookup/special_codes.h"

#include <QTest>

#include <array>
#include <string>

using namespace vornix;

// Drives a ModelWindow by typing, pasting, deleting and clearing, then compares the code box, the
// four result fields and the counters for runs, nesting and Info displays. Matching and merging
// are checked on a small fixture table, while the guard, mask, placeholder and bad input tests use
// the tables that lookupTable returns. A rule that rewrites the code box sets off a second lookup
// inside the first, which is why many tests pin the nesting depth at 1. Every test builds its own
// windows, so no state passes from one test to another.
Q_DECLARE_METATYPE(vornix::FormId)

namespace {

// Two entries share "AB": the later writes the title, the time (empty) and
// the author, and leaves the album alone.
constexpr Entry earlier[] = {
    {{"AB", "ab"}, "Earlier Title", "Earlier Album", "1.00", alone},
    {{"A", "a"}, "Short", "Short Album", "", "Writer"},
};
// In an entry, alone and "" differ: alone leaves the field as an earlier entry wrote it, ""
// overwrites it with nothing. For "AB" the album therefore stays "Earlier Album", while the time
// goes from "1.00" to empty.
constexpr Entry later[] = {
    {{"AB", "ab"}, "Later Title", alone, "", "Later Writer"},
    {{"ABC", "abc"}, "Longer", "Longer Album", "2.00", "Other"},
};
// The order of the sections matters: the second is applied after the first, so its writes win
// where both carry the same code.
constexpr Section fixtureSections[] = {{earlier}, {later}};
// The filter words are part of the fixture so that the mask rows in matching_data can run against
// the same table as the catalogue rows.
const LookupTable fixture{special::filterWords, fixtureSections, std::nullopt};

using Fields = std::array<std::string, 4>;

// The order here, title, album, time, author, must agree with every Fields literal and every
// QStringList row below.
Fields fieldsOf(const ModelWindow &w)
{
    return {w.field(Field::Title), w.field(Field::AlbumTitle), w.field(Field::Time),
            w.field(Field::Author)};
}

const Fields none{};

// Joins the four fields into one string, such as [Short|Short Album||Writer], so that a failed
// comparison prints all of them at once.
QString show(const Fields &f)
{
    return QString::fromStdString("[" + f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3] + "]");
}

// A macro, not a function, because QCOMPARE returns from the function it stands in: a failure then
// ends the test itself and reports the line of the call. A braced Fields argument needs its own
// parentheses, or the preprocessor splits it at the commas.
#define COMPARE_FIELDS(window, expected) QCOMPARE(show(fieldsOf(window)), show(expected))

// The codes of the band window's guard list, none in the 2002 edition.
std::span<const std::string_view> bandGuardCodes()
{
    for (const SpecialRule &rule : lookupTable(FormId::Form1).specials)
        if (rule.kind == SpecialKind::Guard)
            return rule.codes;
    // Without a guard rule the result is an empty span, so callers that loop over it would check
    // nothing; the tests skip or compare a count first.
    return {};
}

} // namespace

// QtTest finds the private slots by name and runs them in the order declared. A slot ending in
// _data fills the rows for the slot of the same name without the suffix, which then runs once per
// row.
class TestLookup : public QObject {
    Q_OBJECT

private slots:
    void filterWordTypedInPrecursorWindow();
    void guardCodeInBandWindow_data();
    void guardCodeInBandWindow();
    void guardCodeFiresAtItsPrefixWhenTyped();
    void collaborationsPlaceholder();
    void matching_data();
    void matching();
    void typingPassesThroughShorterCodes();
    void editingAfterMask();
    void lookupFocusesCodeBox();
    void clearRunsOneLookup();
    void clearOfEmptyBoxRunsNothing();
    void badInput_data();
    void badInput();
};

void TestLookup::filterWordTypedInPrecursorWindow()
{
    ModelWindow w(lookupTable(FormId::Form6));
    w.type("f");
    w.type("u");
    QCOMPARE(w.code(), "fu");
    COMPARE_FIELDS(w, none);
    w.type("c");
    QCOMPARE(w.code(), "* * * *");
    COMPARE_FIELDS(w, (Fields{"For Unlawful Carnal Knowledge.", "", "", ""}));
    // The mask is written into the box by the third run, and that change starts the fourth before
    // the third has ended.
    QCOMPARE(w.runs(), 4); // three keystrokes and the run on the mask
    QCOMPARE(w.deepestNesting(), 1);
}

void TestLookup::guardCodeInBandWindow_data()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guard list");
    QTest::addColumn<QString>("code");
    // Must come after the skip, since the list is empty in the 2002 edition. A guard code added or
    // removed makes this count fail until it is updated.
    QCOMPARE(bandGuardCodes().size(), std::size_t(30));
    for (std::string_view c : bandGuardCodes())
        QTest::newRow(std::string(c).c_str()) << QString::fromLatin1(c.data(), c.size());
}

void TestLookup::guardCodeInBandWindow()
{
    QFETCH(QString, code);
    ModelWindow w(lookupTable(FormId::Form1));
    w.paste(code.toStdString());
    QCOMPARE(w.code(), "");
    COMPARE_FIELDS(w, none);
    QCOMPARE(w.infoShows(), 1);
    // Emptying the box is itself a change of text, so it causes one nested run.
    QCOMPARE(w.deepestNesting(), 1);
    // A second code shows the Info window again; typing on starts afresh.
    w.paste(code.toStdString());
    QCOMPARE(w.infoShows(), 2);
    w.type("x");
    QCOMPARE(w.code(), "x");
    QCOMPARE(w.infoShows(), 2);
}

void TestLookup::guardCodeFiresAtItsPrefixWhenTyped()
{
    // A longer guard code that begins with a two-letter guard code never
    // stands whole in the box when typed.
    if (edition2002)
        QSKIP("the 2002 edition has no guard list");
    const auto codes = bandGuardCodes();
    int checked = 0;
    for (std::string_view longer : codes) {
        for (std::string_view shorter : codes) {
            // The size test on the longer code also rules out pairing a code with itself.
            if (shorter.size() != 2 || longer.size() <= 2 || !longer.starts_with(shorter))
                continue;
            ModelWindow w(lookupTable(FormId::Form1));
            w.type(longer.substr(0, 2));
            QCOMPARE(w.infoShows(), 1);
            QCOMPARE(w.code(), "");
            ++checked;
        }
    }
    // The exact count keeps the test from passing when the loops find no pair at all.
    QCOMPARE(checked, 6); // three longer codes, upper and lower case
}

void TestLookup::collaborationsPlaceholder()
{
    if (edition2002)
        QSKIP("the 2002 edition has no collaborations window");
    ModelWindow w(lookupTable(FormId::Form7));
    w.type("x");
    QCOMPARE(w.code(), "Not implemented yet");
    COMPARE_FIELDS(w, none);
    // One run for the "x" and one for the placeholder that it put in the box.
    QCOMPARE(w.runs(), 2);
    QCOMPARE(w.deepestNesting(), 1);

    // A paste of exactly the placeholder runs once and writes nothing new.
    ModelWindow fresh(lookupTable(FormId::Form7));
    // The text already equals what the rule would write, so the box does not change and no nested
    // run follows.
    fresh.paste("Not implemented yet");
    QCOMPARE(fresh.code(), "Not implemented yet");
    QCOMPARE(fresh.runs(), 1);
    QCOMPARE(fresh.deepestNesting(), 0);

    // Emptying the box leaves it empty.
    w.paste("");
    QCOMPARE(w.code(), "");
    COMPARE_FIELDS(w, none);
}

void TestLookup::matching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QStringList>("fields");
    const QStringList empty{"", "", "", ""};
    const QStringList merged{"Later Title", "Earlier Album", "", "Later Writer"};
    const QStringList rebuke4{"You can't say that here.", "", "", ""};
    QTest::newRow("later entry wins field by field") << "AB" << "AB" << merged;
    QTest::newRow("lower case") << "ab" << "ab" << merged;
    QTest::newRow("first letter only in capitals") << "Ab" << "Ab" << empty;
    QTest::newRow("leading space") << " AB" << " AB" << empty;
    QTest::newRow("trailing space") << "AB " << "AB " << empty;
    QTest::newRow("code followed by more") << "ABX" << "ABX" << empty;
    QTest::newRow("an empty write erases") << "A" << "A"
                                           << QStringList{"Short", "Short Album", "", "Writer"};
    QTest::newRow("filter upper") << "FUC" << "* * * *"
                                  << QStringList{"For Unlawful Carnal Knowledge.", "", "", ""};
    QTest::newRow("filter case changed") << "FuC" << "FuC" << empty;
    QTest::newRow("short lower-case form") << "cun" << "* * * *" << rebuke4;
    QTest::newRow("long upper-case form") << "CUNT" << "* * * *" << rebuke4;
    QTest::newRow("upper-case short form") << "CUN" << "CUN" << empty;
    QTest::newRow("lower-case long form") << "cunt" << "cunt" << empty;
    // A code must equal the whole text. Pasted at once, the longer word never stands in the box as
    // its first three letters alone, so no filter fires.
    QTest::newRow("paste beginning with a filter code") << "fucking" << "fucking" << empty;
    QTest::newRow("mask of row 8 ends in a space")
        << "basta" << "* * * * * * * "
        << QStringList{"It's a wise man who know's his own Father.", "", "", ""};
    QTest::newRow("mask of rows 9 and 10 has a double space")
        << "MUTHA" << "* * * * * *  * * * * * *!"
        << QStringList{"Say 'Mother Love' instead", "", "", ""};
}

void TestLookup::matching()
{
    QFETCH(QString, text);
    QFETCH(QString, codeAfter);
    QFETCH(QStringList, fields);
    ModelWindow w(fixture);
    w.paste(text.toStdString());
    QCOMPARE(QString::fromStdString(w.code()), codeAfter);
    COMPARE_FIELDS(w, (Fields{fields[0].toStdString(), fields[1].toStdString(),
                              fields[2].toStdString(), fields[3].toStdString()}));
    QVERIFY(w.deepestNesting() <= 1);
}

void TestLookup::typingPassesThroughShorterCodes()
{
    ModelWindow w(fixture);
    const Fields shortEntry{"Short", "Short Album", "", "Writer"};
    const Fields longer{"Longer", "Longer Album", "2.00", "Other"};
    w.type("A");
    COMPARE_FIELDS(w, shortEntry);
    w.type("BC");
    COMPARE_FIELDS(w, longer);
    // "ABCD" matches nothing, and the fields of "ABC" must not linger; two backspaces then lead
    // back through "ABC" to "AB".
    w.type("D");
    COMPARE_FIELDS(w, none);
    w.backspace();
    w.backspace();
    COMPARE_FIELDS(w, (Fields{"Later Title", "Earlier Album", "", "Later Writer"}));
}

void TestLookup::editingAfterMask()
{
    ModelWindow w(lookupTable(FormId::Form9));
    w.type("tit");
    QCOMPARE(w.code(), "* * *");
    // The letter is appended to the mask, and the new text is no code, so the rebuke goes as well.
    w.type("x");
    QCOMPARE(w.code(), "* * *x");
    COMPARE_FIELDS(w, none);
}

void TestLookup::lookupFocusesCodeBox()
{
    ModelWindow w(fixture);
    w.moveFocusAway();
    w.paste("zz");
    QVERIFY(w.codeFocused());
}

void TestLookup::clearRunsOneLookup()
{
    ModelWindow w(fixture);
    w.paste("ABC");
    // Taken after the paste, so that only the runs caused by clear are counted.
    const int before = w.runs();
    w.moveFocusAway();
    w.clear();
    QCOMPARE(w.runs(), before + 1);
    QCOMPARE(w.code(), "");
    COMPARE_FIELDS(w, none);
    QVERIFY(w.codeFocused()); // the run on the empty text focused the box
}

void TestLookup::clearOfEmptyBoxRunsNothing()
{
    ModelWindow w(fixture);
    w.moveFocusAway();
    w.clear();
    QCOMPARE(w.runs(), 0);
    // Focus comes from the lookup, not from clear itself; with no change of text there is no run,
    // and the focus stays away.
    QVERIFY(!w.codeFocused());
}

void TestLookup::badInput_data()
{
    QTest::addColumn<FormId>("form");
    // A QByteArray column keeps the raw bytes; invalid UTF-8 would not survive a trip through
    // QString.
    QTest::addColumn<QByteArray>("text");
    const std::array<std::pair<const char *, QByteArray>, 9> texts{{
        {"1 MB", QByteArray(1 << 20, 'A')},
        {"accents", "caf\xc3\xa9"},
        {"emoji", "\xf0\x9f\x8e\xb8"},
        {"right to left", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},
        {"combining mark", "A\xcc\x81"},
        {"control characters", "\x01\x1b\x7f\t\n"},
        {"NUL inside", QByteArray("A\0B", 3)},
        {"lone NUL", QByteArray(1, '\0')},
        {"invalid UTF-8", "\xff\xfe\xc0"},
    }};
    for (FormId form : catalogueForms) {
        for (const auto &[name, text] : texts) {
            const std::string row = std::string(formName(form)) + ": " + name;
            QTest::newRow(row.c_str()) << form << text;
        }
    }
}

void TestLookup::badInput()
{
    QFETCH(FormId, form);
    QFETCH(QByteArray, text);
    ModelWindow w(lookupTable(form));
    // The size is passed along because the text may hold a NUL, where a plain C string would end:
    // "A\0B" must arrive as three bytes.
    w.paste(std::string_view(text.constData(), text.size()));
    const std::string expected =
        form == FormId::Form7 ? "Not implemented yet" : text.toStdString();
    // QVERIFY prints only the expression on failure, not the megabyte of text.
    QVERIFY(w.code() == expected);
    COMPARE_FIELDS(w, none);
    QCOMPARE(w.infoShows(), 0);
    QVERIFY(w.deepestNesting() <= 1);
}

// Supplies a main function that creates no application object.
QTEST_APPLESS_MAIN(TestLookup)
#include "tst_lookup.moc"
