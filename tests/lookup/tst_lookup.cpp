// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lookup procedure on the model window: walk-throughs, matching rules,
// nesting, Clear and hostile input.

#include "lookup/special_codes.h"
#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <array>
#include <string>

using namespace vornix;
using namespace vornix::checks;

// The tests drive a ModelWindow by typing, pasting and editing, then read back its code box, its
// four fields and its counts of lookup runs and nesting. Some use the program's own tables, others
// a small fixture whose two sections overlap. A lookup that changes the code box starts another
// lookup inside itself, which is why so many tests check that nesting stops at one level. Each
// test builds its own windows, so no state passes between them. The metatype lets a WindowId
// travel in a test data column.
Q_DECLARE_METATYPE(vornix::WindowId)

namespace {

// Two entries share "AB": the later writes the title, the time (empty) and
// the author, and leaves the album alone.
constexpr Entry earlier[] = {
    {{"AB", "ab"}, "Earlier Title", "Earlier Album", "1.00", alone},
    {{"A", "a"}, "Short", "Short Album", "", "Writer"},
};
constexpr Entry later[] = {
    {{"AB", "ab"}, "Later Title", alone, "", "Later Writer"},
    {{"ABC", "abc"}, "Longer", "Longer Album", "2.00", "Other"},
};
// The order of the sections decides the result: "AB" matches in both, and the writes of the second
// land last.
constexpr Section fixtureSections[] = {{earlier}, {later}};
const LookupTable fixture{special::filterWords, fixtureSections, std::nullopt};

// Title, album, time and author, in the order fieldsOf gives them.
const QStringList none{"", "", "", ""};

} // namespace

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
    ModelWindow w(lookupTable(WindowId::Precursor));
    w.type("f");
    w.type("u");
    QCOMPARE(w.code(), "fu");
    QCOMPARE(fieldsOf(w), none);
    w.type("c");
    QCOMPARE(w.code(), "* * * *");
    // The mask's own run matches no code, and such a run leaves the fields empty. The title is
    // still here, so it has to be written after the mask; the other order would lose it.
    QCOMPARE(fieldsOf(w), (QStringList{"For Unlawful Carnal Knowledge.", "", "", ""}));
    QCOMPARE(w.runs(), 4); // three keystrokes and the run on the mask
    QCOMPARE(w.deepestNesting(), 1);
}

void TestLookup::guardCodeInBandWindow_data()
{
    // A skip in the data function skips the whole test, so the test body needs no edition check of
    // its own.
    if (edition2002)
        QSKIP("the 2002 edition has no guard list");
    QTest::addColumn<QString>("code");
    for (std::string_view c : specialCodes(WindowId::Band, RuleKind::Guard))
        QTest::newRow(std::string(c).c_str()) << qText(c);
}

void TestLookup::guardCodeInBandWindow()
{
    QFETCH(QString, code);
    ModelWindow w(lookupTable(WindowId::Band));
    w.paste(code.toStdString());
    QCOMPARE(w.code(), "");
    QCOMPARE(fieldsOf(w), none);
    QCOMPARE(w.infoShows(), 1);
    // The guard rule empties the box, and that change starts the one nested run.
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
    const auto codes = specialCodes(WindowId::Band, RuleKind::Guard);
    int checked = 0;
    for (std::string_view longer : codes) {
        for (std::string_view shorter : codes) {
            // Only pairs with a two-letter code and a strictly longer one count; the size test
            // also keeps a code from being paired with itself.
            if (shorter.size() != 2 || longer.size() <= 2 || !longer.starts_with(shorter))
                continue;
            ModelWindow w(lookupTable(WindowId::Band));
            // Two letters are enough: the guard fires on them and empties the box, so any further
            // letters would start from nothing.
            w.type(longer.substr(0, 2));
            QCOMPARE(w.infoShows(), 1);
            QCOMPARE(w.code(), "");
            ++checked;
        }
    }
    // Without this count the test would pass with nothing checked if the table held no such pairs.
    QCOMPARE(checked, 6); // three longer codes, upper and lower case
}

void TestLookup::collaborationsPlaceholder()
{
    if (edition2002)
        QSKIP("the 2002 edition has no collaborations window");
    ModelWindow w(lookupTable(WindowId::Collaborations));
    w.type("x");
    QCOMPARE(w.code(), "Not implemented yet");
    QCOMPARE(fieldsOf(w), none);
    // One run for the keystroke and one for the placeholder that it puts into the box.
    QCOMPARE(w.runs(), 2);
    QCOMPARE(w.deepestNesting(), 1);

    // A paste of exactly the placeholder runs once and writes nothing new.
    ModelWindow fresh(lookupTable(WindowId::Collaborations));
    fresh.paste("Not implemented yet");
    QCOMPARE(fresh.code(), "Not implemented yet");
    // The box already holds the placeholder, so writing it again changes nothing and starts no
    // nested run.
    QCOMPARE(fresh.runs(), 1);
    QCOMPARE(fresh.deepestNesting(), 0);

    // Emptying the box leaves it empty.
    w.paste("");
    // The box held the placeholder until now, so this is a real change to empty text, and the
    // placeholder is not written for it.
    QCOMPARE(w.code(), "");
    QCOMPARE(fieldsOf(w), none);
}

void TestLookup::matching_data()
{
    QTest::addColumn<QStringList>("edits"); // what each edit of the user leaves in the box
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QStringList>("fields");
    const QStringList empty{"", "", "", ""};
    // For "AB" the earlier entry writes title, album and time "1.00". The later one then replaces
    // the title, leaves the album, erases the time with its empty text and adds the author.
    const QStringList merged{"Later Title", "Earlier Album", "", "Later Writer"};
    const QStringList rebuke4{"You can't say that here.", "", "", ""};
    QTest::newRow("later entry wins field by field") << QStringList{"AB"} << "AB" << merged;
    QTest::newRow("lower case") << QStringList{"ab"} << "ab" << merged;
    // Codes match only in the exact spellings listed, so mixed case finds nothing although both
    // "AB" and "ab" are codes.
    QTest::newRow("first letter only in capitals") << QStringList{"Ab"} << "Ab" << empty;
    QTest::newRow("leading space") << QStringList{" AB"} << " AB" << empty;
    QTest::newRow("trailing space") << QStringList{"AB "} << "AB " << empty;
    QTest::newRow("code followed by more") << QStringList{"ABX"} << "ABX" << empty;
    QTest::newRow("an empty write erases")
        << QStringList{"A"} << "A" << QStringList{"Short", "Short Album", "", "Writer"};
    QTest::newRow("filter upper") << QStringList{"FUC"} << "* * * *"
                                  << QStringList{"For Unlawful Carnal Knowledge.", "", "", ""};
    QTest::newRow("filter case changed") << QStringList{"FuC"} << "FuC" << empty;
    QTest::newRow("short lower-case form") << QStringList{"cun"} << "* * * *" << rebuke4;
    QTest::newRow("long upper-case form") << QStringList{"CUNT"} << "* * * *" << rebuke4;
    // This word's short form is a code only in lower case and its long form only in capitals.
    // Typed in capitals it therefore gets past three letters and is masked at the fourth.
    QTest::newRow("upper-case short form") << QStringList{"CUN"} << "CUN" << empty;
    QTest::newRow("lower-case long form") << QStringList{"cunt"} << "cunt" << empty;
    // A paste is a single edit, and a code has to equal the whole box. Typed letter by letter, the
    // same word would be masked at its third letter.
    QTest::newRow("paste beginning with a filter code") << QStringList{"fucking"} << "fucking" << empty;
    QTest::newRow("mask of row 8 ends in a space")
        << QStringList{"basta"} << "* * * * * * * "
        << QStringList{"It's a wise man who know's his own Father.", "", "", ""};
    QTest::newRow("mask of rows 9 and 10 has a double space")
        << QStringList{"MUTHA"} << "* * * * * *  * * * * * *!" << QStringList{"Say 'Mother Love' instead", "", "", ""};
    // Each edit gives the whole text of the box, so "ABC" is reached from "AC" without "AB" ever
    // standing there.
    QTest::newRow("a code reached by an edit in the middle")
        << QStringList{"A", "AC", "ABC"} << "ABC" << QStringList{"Longer", "Longer Album", "2.00", "Other"};
    QTest::newRow("a filter word reached by an edit in the middle")
        << QStringList{"F", "FC", "FUC"} << "* * * *" << QStringList{"For Unlawful Carnal Knowledge.", "", "", ""};
}

void TestLookup::matching()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, codeAfter);
    QFETCH(QStringList, fields);
    ModelWindow w(fixture);
    // Only the state after the last edit is compared; the earlier edits show that what they leave
    // behind does not disturb it.
    for (const QString &text : edits)
        w.userEdit(text.toStdString());
    QCOMPARE(QString::fromStdString(w.code()), codeAfter);
    QCOMPARE(fieldsOf(w), fields);
    // Rows that write no mask do not nest at all, so zero is allowed as well as one.
    QVERIFY(w.deepestNesting() <= 1);
}

void TestLookup::typingPassesThroughShorterCodes()
{
    ModelWindow w(fixture);
    const QStringList shortEntry{"Short", "Short Album", "", "Writer"};
    const QStringList longer{"Longer", "Longer Album", "2.00", "Other"};
    w.type("A");
    QCOMPARE(fieldsOf(w), shortEntry);
    w.type("BC");
    QCOMPARE(fieldsOf(w), longer);
    // "ABCD" is no code, so its run leaves the fields empty instead of keeping those of "ABC".
    w.type("D");
    QCOMPARE(fieldsOf(w), none);
    // The box goes from "ABCD" through "ABC" to "AB". The time "2.00" shown for "ABC" must be gone
    // again at the end.
    w.backspace();
    w.backspace();
    QCOMPARE(fieldsOf(w), (QStringList{"Later Title", "Earlier Album", "", "Later Writer"}));
}

void TestLookup::editingAfterMask()
{
    ModelWindow w(lookupTable(WindowId::LaterGroup));
    w.type("tit");
    QCOMPARE(w.code(), "* * *");
    // A mask stays in the box as ordinary text: the next key is appended to it, and the result is
    // looked up like any other text.
    w.type("x");
    QCOMPARE(w.code(), "* * *x");
    QCOMPARE(fieldsOf(w), none);
}

void TestLookup::lookupFocusesCodeBox()
{
    ModelWindow w(fixture);
    // The focus has to be elsewhere first, or the check would prove nothing. "zz" is no code, so
    // the run takes the focus even when nothing matches.
    w.moveFocusAway();
    w.paste("zz");
    QVERIFY(w.codeFocused());
}

void TestLookup::clearRunsOneLookup()
{
    ModelWindow w(fixture);
    w.paste("ABC");
    // The paste has already caused runs, so Clear is measured against this count.
    const int before = w.runs();
    w.moveFocusAway();
    w.clear();
    QCOMPARE(w.runs(), before + 1);
    QCOMPARE(w.code(), "");
    QCOMPARE(fieldsOf(w), none);
    QVERIFY(w.codeFocused()); // the run on the empty text focused the box
}

void TestLookup::clearOfEmptyBoxRunsNothing()
{
    ModelWindow w(fixture);
    w.moveFocusAway();
    w.clear();
    // Clearing an empty box is no change, so no run takes place and nothing brings the focus back,
    // unlike in the test above.
    QCOMPARE(w.runs(), 0);
    QVERIFY(!w.codeFocused());
}

void TestLookup::badInput_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QByteArray>("text");
    // The rows with a NUL state their length, because a QByteArray built from a plain C string
    // ends at the first NUL.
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
    // Every text is tried in every window, nine rows for each.
    for (WindowId form : catalogueWindows) {
        for (const auto &[name, text] : texts) {
            const std::string row = std::string(designName(form)) + ": " + name;
            QTest::newRow(row.c_str()) << form << text;
        }
    }
}

void TestLookup::badInput()
{
    QFETCH(WindowId, form);
    QFETCH(QByteArray, text);
    ModelWindow w(lookupTable(form));
    // The explicit size carries NUL bytes through to the window; a conversion from a plain pointer
    // would cut the text at the first one.
    w.paste(std::string_view(text.constData(), text.size()));
    // The collaborations window answers each of these texts with its placeholder; elsewhere the
    // text must stay in the box byte for byte, invalid UTF-8 included.
    const std::string expected = form == WindowId::Collaborations ? "Not implemented yet" : text.toStdString();
    QVERIFY(w.code() == expected);
    QCOMPARE(fieldsOf(w), none);
    QCOMPARE(w.infoShows(), 0);
    QVERIFY(w.deepestNesting() <= 1);
}

QTEST_APPLESS_MAIN(TestLookup)
#include "tst_lookup.moc"
