// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The band window's lookup over its whole table: every catalogue code typed
// (pasted, in tst_other_tables with every window's codes), the codes
// that the guard list cuts short, and texts that must show nothing.

#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <algorithm>

using namespace vornix;
using namespace vornix::checks;

namespace {

const Entries &entries()
{
    static const Entries all = entriesOf(catalogue::band());
    return all;
}

const QStringList nothing{"", "", "", ""};

const Entry *entryWithCode(std::string_view code)
{
    static const auto byCode = entriesByCode(catalogue::band());
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : found->second.front();
}

// The guard-list code that a catalogue code begins with, if any.
std::string_view guardPrefix(std::string_view code)
{
    for (std::string_view g : specialCodes(WindowId::Band, RuleKind::Guard))
        if (code.starts_with(g))
            return g;
    return {};
}

} // namespace

class TestBandTable : public QObject {
    Q_OBJECT

private slots:
    void codeTyped_data();
    void codeTyped();
    void guardListCutsTypingShort_data();
    void guardListCutsTypingShort();
    void showsNothing_data();
    void showsNothing();
};

void TestBandTable::codeTyped_data()
{
    QTest::addColumn<QString>("code");
    for (const PlacedEntry &e : entries())
        for (std::string_view c : e.entry->codes.all())
            if (guardPrefix(c).empty())
                QTest::newRow(std::string(c).c_str()) << qText(c);
}

// Each letter on the way shows the entry whose code the box then holds, and
// nothing where it holds no code.
void TestBandTable::codeTyped()
{
    QFETCH(QString, code);
    const std::string text = code.toStdString();
    ModelWindow w(lookupTable(WindowId::Band));
    for (std::size_t length = 1; length <= text.size(); ++length) {
        const std::string_view typed = std::string_view(text).substr(0, length);
        w.type(typed.substr(length - 1));
        QCOMPARE(qText(w.code()), qText(typed));
        const Entry *shown = entryWithCode(typed);
        QCOMPARE(fieldsOf(w), shown ? shownBy(*shown) : nothing);
    }
    QCOMPARE(w.infoShows(), 0);
}

void TestBandTable::guardListCutsTypingShort_data()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guard list: codeTyped reaches every code");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("guardLength");
    int rows = 0;
    for (int i = 0; i < int(entries().size()); ++i) {
        for (std::string_view c : entries()[i].entry->codes.all()) {
            if (guardPrefix(c).empty())
                continue;
            QTest::newRow(std::string(c).c_str()) << i << qText(c) << int(guardPrefix(c).size());
            ++rows;
        }
    }
    QCOMPARE(rows, 4); // two entries, both codes of each
}

// Typed letter by letter, the guard list fires as soon as its code stands in
// the box, so the entry is never reached; pasted whole, the code shows it.
void TestBandTable::guardListCutsTypingShort()
{
    QFETCH(int, entry);
    QFETCH(QString, code);
    QFETCH(int, guardLength);
    const std::string text = code.toStdString();

    ModelWindow typed(lookupTable(WindowId::Band));
    typed.type(text.substr(0, guardLength));
    QCOMPARE(typed.infoShows(), 1);
    QCOMPARE(qText(typed.code()), QString());
    QCOMPARE(fieldsOf(typed), nothing);
    typed.type(text.substr(guardLength));
    QCOMPARE(qText(typed.code()), qText(text.substr(guardLength)));
    QVERIFY(fieldsOf(typed) != shownBy(*entries()[entry].entry));

    ModelWindow pasted(lookupTable(WindowId::Band));
    pasted.paste(text);
    QCOMPARE(fieldsOf(pasted), shownBy(*entries()[entry].entry));
    QCOMPARE(pasted.infoShows(), 0);
}

void TestBandTable::showsNothing_data()
{
    QTest::addColumn<QString>("text");
    // The second section's header: its capital code in small letters, and its
    // digit form in capitals.
    const auto header = std::find_if(entries().begin(), entries().end(), [](const PlacedEntry &e) {
                            return e.section == 2;
                        })->entry->codes.all();
    QTest::newRow("Roman code in small letters") << qText(lower(header[0]));
    QTest::newRow("digit code in capitals") << qText(header[1]).toUpper();
    // A code with only its first letter in capitals.
    const std::string_view song = std::find_if(entries().begin(), entries().end(), [](const PlacedEntry &e) {
                                      return e.capital().size() > 2;
                                  })->capital();
    QTest::newRow("first letter in capitals") << qText(song.substr(0, 1)) + qText(lower(song.substr(1)));
    // The guest song answers in the first edition's solo window only.
    for (std::string_view c : specialCodes(WindowId::Solo, RuleKind::Guest))
        QTest::newRow(std::string(c).c_str()) << qText(c);
}

void TestBandTable::showsNothing()
{
    QFETCH(QString, text);
    ModelWindow w(lookupTable(WindowId::Band));
    w.paste(text.toStdString());
    QCOMPARE(qText(w.code()), text);
    QCOMPARE(fieldsOf(w), nothing);
    QCOMPARE(w.infoShows(), 0);
}

QTEST_APPLESS_MAIN(TestBandTable)
#include "tst_band_table.moc"
