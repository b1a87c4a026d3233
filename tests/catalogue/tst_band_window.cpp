// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The band window's lookup over its whole table: every catalogue code pasted
// and typed, the codes that the guard list cuts short, and texts that must
// show nothing.

#include "band_entries.h"
#include "catalogue/tables.h"
#include "lookup/model_window.h"

#include <QTest>

#include <algorithm>

using namespace vornix;

namespace {

const std::vector<PlacedEntry> &entries()
{
    static const std::vector<PlacedEntry> all = bandEntries();
    return all;
}

QString q(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QStringList fieldsOf(const ModelWindow &w)
{
    QStringList fields;
    for (Field f : allFields)
        fields << q(w.field(f));
    return fields;
}

// What a lookup of one of the entry's codes leaves in the four fields.
QStringList shownBy(const Entry &e)
{
    QStringList fields;
    for (Field f : allFields)
        fields << q(e.write(f).value_or(""));
    return fields;
}

const QStringList nothing{"", "", "", ""};

const Entry *entryWithCode(std::string_view code)
{
    for (const PlacedEntry &e : entries())
        for (std::string_view c : e.entry->codes.all())
            if (c == code)
                return e.entry;
    return nullptr;
}

// The codes of a special rule of the window, none where it has no such rule
// (the 2002 edition has no guard list and no guest entry).
std::span<const std::string_view> specialCodes(FormId window, SpecialKind kind)
{
    for (const SpecialRule &rule : lookupTable(window).specials)
        if (rule.kind == kind)
            return rule.codes;
    return {};
}

// The guard-list code that a catalogue code begins with, if any.
std::string_view guardPrefix(std::string_view code)
{
    for (std::string_view g : specialCodes(FormId::Form1, SpecialKind::Guard))
        if (code.starts_with(g))
            return g;
    return {};
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

class TestBandWindow : public QObject {
    Q_OBJECT

private slots:
    void codePasted_data();
    void codePasted();
    void codeTyped_data();
    void codeTyped();
    void guardListCutsTypingShort_data();
    void guardListCutsTypingShort();
    void showsNothing_data();
    void showsNothing();
};

void TestBandWindow::codePasted_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("code");
    for (int i = 0; i < int(entries().size()); ++i)
        for (std::string_view c : entries()[i].entry->codes.all())
            QTest::newRow(std::string(c).c_str()) << i << q(c);
}

void TestBandWindow::codePasted()
{
    QFETCH(int, entry);
    QFETCH(QString, code);
    ModelWindow w(lookupTable(FormId::Form1));
    w.paste(code.toStdString());
    QCOMPARE(q(w.code()), code);
    QCOMPARE(fieldsOf(w), shownBy(*entries()[entry].entry));
    QCOMPARE(w.infoShows(), 0);
}

void TestBandWindow::codeTyped_data()
{
    QTest::addColumn<QString>("code");
    for (const PlacedEntry &e : entries())
        for (std::string_view c : e.entry->codes.all())
            if (guardPrefix(c).empty())
                QTest::newRow(std::string(c).c_str()) << q(c);
}

// Each letter on the way shows the entry whose code the box then holds, and
// nothing where it holds no code.
void TestBandWindow::codeTyped()
{
    QFETCH(QString, code);
    const std::string text = code.toStdString();
    ModelWindow w(lookupTable(FormId::Form1));
    for (std::size_t length = 1; length <= text.size(); ++length) {
        const std::string_view typed = std::string_view(text).substr(0, length);
        w.type(typed.substr(length - 1));
        QCOMPARE(q(w.code()), q(typed));
        const Entry *shown = entryWithCode(typed);
        QCOMPARE(fieldsOf(w), shown ? shownBy(*shown) : nothing);
    }
    QCOMPARE(w.infoShows(), 0);
}

void TestBandWindow::guardListCutsTypingShort_data()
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
            QTest::newRow(std::string(c).c_str()) << i << q(c) << int(guardPrefix(c).size());
            ++rows;
        }
    }
    QCOMPARE(rows, 4); // two entries, both codes of each
}

// Typed letter by letter, the guard list fires as soon as its code stands in
// the box, so the entry is never reached; pasted whole, the code shows it.
void TestBandWindow::guardListCutsTypingShort()
{
    QFETCH(int, entry);
    QFETCH(QString, code);
    QFETCH(int, guardLength);
    const std::string text = code.toStdString();

    ModelWindow typed(lookupTable(FormId::Form1));
    typed.type(text.substr(0, guardLength));
    QCOMPARE(typed.infoShows(), 1);
    QCOMPARE(q(typed.code()), QString());
    QCOMPARE(fieldsOf(typed), nothing);
    typed.type(text.substr(guardLength));
    QCOMPARE(q(typed.code()), q(text.substr(guardLength)));
    QVERIFY(fieldsOf(typed) != shownBy(*entries()[entry].entry));

    ModelWindow pasted(lookupTable(FormId::Form1));
    pasted.paste(text);
    QCOMPARE(fieldsOf(pasted), shownBy(*entries()[entry].entry));
    QCOMPARE(pasted.infoShows(), 0);
}

void TestBandWindow::showsNothing_data()
{
    QTest::addColumn<QString>("text");
    // The second section's header: its capital code in small letters, and its
    // digit form in capitals.
    const auto header = std::ranges::find_if(entries(), [](const PlacedEntry &e) {
                            return e.section == 2;
                        })->entry->codes.all();
    QTest::newRow("Roman code in small letters") << q(lower(header[0]));
    QTest::newRow("digit code in capitals") << q(header[1]).toUpper();
    // A code with only its first letter in capitals.
    const std::string_view song = std::ranges::find_if(entries(), [](const PlacedEntry &e) {
                                      return e.capital().size() > 2;
                                  })->capital();
    QTest::newRow("first letter in capitals") << q(song.substr(0, 1)) + q(lower(song.substr(1)));
    // The guest song answers in the first edition's solo window only.
    for (std::string_view c : specialCodes(FormId::Form5, SpecialKind::Guest))
        QTest::newRow(std::string(c).c_str()) << q(c);
}

void TestBandWindow::showsNothing()
{
    QFETCH(QString, text);
    ModelWindow w(lookupTable(FormId::Form1));
    w.paste(text.toStdString());
    QCOMPARE(q(w.code()), text);
    QCOMPARE(fieldsOf(w), nothing);
    QCOMPARE(w.infoShows(), 0);
}

QTEST_APPLESS_MAIN(TestBandWindow)
#include "tst_band_window.moc"
