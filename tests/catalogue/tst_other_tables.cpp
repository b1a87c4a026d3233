// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue windows on the model window: every catalogue code pasted in
// every window, the special codes ahead of the catalogues (the band window's
// guard list in the band window's own suite) and the collaborations window's
// placeholder. The 2002 edition's band and solo windows have no special codes
// and the edition no collaborations window.

#include "lookup/table_walk.h"
#include "tests/support/catalogue_checks.h"

#include <QTest>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace vornix;
using namespace vornix::checks;

Q_DECLARE_METATYPE(vornix::WindowId)

namespace {

// The windows with a catalogue.
constexpr std::array<WindowId, 4> windowsWithCatalogue{WindowId::Band, WindowId::Solo, WindowId::Precursor,
                                                       WindowId::LaterGroup};

const QStringList nothing{"", "", "", ""};

// What a code shows: each field as the last of its entries that writes it left it.
QStringList expectedFields(const std::vector<const Entry *> &entries)
{
    QStringList fields = nothing;
    for (const Entry *e : entries) {
        for (Field f : allFields) {
            if (const Write &w = e->write(f))
                fields[int(f)] = qText(*w);
        }
    }
    return fields;
}

std::string windowRow(WindowId form, std::string_view code)
{
    return std::string(designName(form)) + " \"" + std::string(code) + "\"";
}

struct FilterWord {
    const char *upper;
    const char *lower;
    const char *mask;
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

} // namespace

class TestOtherTables : public QObject {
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

void TestOtherTables::everyCodeShowsItsEntry_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("code");
    for (WindowId form : windowsWithCatalogue) {
        for (const auto &[code, entries] : entriesByCode(lookupTable(form).catalogue))
            QTest::newRow(windowRow(form, code).c_str()) << form << qText(code);
    }
}

void TestOtherTables::everyCodeShowsItsEntry()
{
    QFETCH(WindowId, form);
    QFETCH(QString, code);
    const std::vector<const Entry *> entries = entriesByCode(lookupTable(form).catalogue).at(code.toStdString());
    ModelWindow w(lookupTable(form));
    w.paste(code.toStdString());
    QCOMPARE(qText(w.code()), code);
    QCOMPARE(fieldsOf(w), expectedFields(entries));
    QCOMPARE(w.infoShows(), 0);
    // No song is lost under a shared code: every title of every entry that
    // carries the code is among the titles shown.
    const auto shown = split(w.field(Field::Title), " / ");
    for (const Entry *e : entries) {
        for (std::string_view title : split(textOf(e->title), " / ")) {
            if (!title.empty())
                QVERIFY2(std::find(shown.begin(), shown.end(), title) != shown.end(), std::string(title).c_str());
        }
    }
}

void TestOtherTables::sameCodeInTwoWindows()
{
    std::map<std::string_view, int> windowsWithCode;
    for (WindowId form : windowsWithCatalogue) {
        for (const auto &[code, entries] : entriesByCode(lookupTable(form).catalogue))
            ++windowsWithCode[code];
    }
    int shared = 0;
    for (const auto &[code, windows] : windowsWithCode) {
        if (windows < 2)
            continue;
        ++shared;
        QList<QStringList> shown;
        for (WindowId form : windowsWithCatalogue) {
            const auto byCode = entriesByCode(lookupTable(form).catalogue);
            const auto own = byCode.find(code);
            if (own == byCode.end())
                continue;
            ModelWindow w(lookupTable(form));
            w.paste(code);
            const std::string at = windowRow(form, code);
            QVERIFY2(fieldsOf(w) == expectedFields(own->second), at.c_str());
            // Unrelated entries: no two windows show the same texts.
            QVERIFY2(!shown.contains(fieldsOf(w)), at.c_str());
            shown << fieldsOf(w);
        }
    }
    QVERIFY2(shared > 0, "no code stands in two catalogues");
}

void TestOtherTables::guestEntryInSoloWindow_data()
{
    if (edition2002)
        QSKIP("the 2002 edition has no guest entry");
    QTest::addColumn<QString>("code");
    for (std::string_view c : specialCodes(WindowId::Solo, RuleKind::Guest))
        QTest::newRow(std::string(c).c_str()) << qText(c);
}

void TestOtherTables::guestEntryInSoloWindow()
{
    QFETCH(QString, code);
    const auto actions = specialRule(WindowId::Solo, RuleKind::Guest)->actions;
    QCOMPARE(actions.size(), std::size_t(2));
    const std::string title(actions[0].text), album(actions[1].text);
    QVERIFY(!title.empty() && !album.empty());
    ModelWindow w(lookupTable(WindowId::Solo));
    w.moveFocusAway();
    w.paste(code.toStdString());
    QCOMPARE(qText(w.code()), code);
    QCOMPARE(fieldsOf(w), (QStringList{qText(title), qText(album), "", ""}));
    QVERIFY(w.codeFocused());
}

void TestOtherTables::authorCode_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QString>("author");
    for (WindowId form : windowsWithCatalogue) {
        for (const char *code : {"AUTHOR", "author"}) {
            const bool precursor = form == WindowId::Precursor;
            QTest::newRow(windowRow(form, code).c_str())
                << form << QString(code) << (form == WindowId::Collaborations ? qText(placeholder) : QString(code))
                << QString(precursor ? "Pelvard :-)" : "");
        }
    }
}

void TestOtherTables::authorCode()
{
    QFETCH(WindowId, form);
    QFETCH(QString, code);
    QFETCH(QString, codeAfter);
    QFETCH(QString, author);
    ModelWindow w(lookupTable(form));
    w.paste(code.toStdString());
    QCOMPARE(qText(w.code()), codeAfter);
    QCOMPARE(fieldsOf(w), (QStringList{"", "", "", author}));
    QCOMPARE(w.infoShows(), 0);
}

void TestOtherTables::filterWords_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("rebuke");
    // The band window knows the first filter word alone, and none in the 2002
    // edition; nor does the 2002 edition's solo window. A word the window does
    // not know stays in the box and shows nothing.
    for (WindowId form : windowsWithCatalogue) {
        for (const FilterWord &row : filterRows) {
            const bool filters = form == WindowId::Band   ? !edition2002 && &row == &filterRows[0]
                                 : form == WindowId::Solo ? !edition2002
                                                          : true;
            for (const char *code : {row.upper, row.lower})
                QTest::newRow(windowRow(form, code).c_str())
                    << form << QString(code) << QString(filters ? row.mask : code)
                    << QString(filters ? row.rebuke : "");
        }
    }
}

void TestOtherTables::filterWords()
{
    // Typed letter by letter, through whatever catalogue codes lie on the way.
    QFETCH(WindowId, form);
    QFETCH(QString, code);
    QFETCH(QString, mask);
    QFETCH(QString, rebuke);
    ModelWindow w(lookupTable(form));
    w.type(code.toStdString());
    QCOMPARE(qText(w.code()), mask);
    QCOMPARE(fieldsOf(w), (QStringList{rebuke, "", "", ""}));
    QCOMPARE(w.deepestNesting(), mask == code ? 0 : 1);
}

void TestOtherTables::laterGroupShowsNoTimeOrCredit()
{
    // Typed letter by letter, every text on the way to every code as well.
    for (const auto &[code, entries] : entriesByCode(lookupTable(WindowId::LaterGroup).catalogue)) {
        ModelWindow w(lookupTable(WindowId::LaterGroup));
        for (char c : code) {
            w.type(std::string_view(&c, 1));
            const std::string at = windowRow(WindowId::LaterGroup, w.code());
            QVERIFY2(w.field(Field::Time).empty() && w.field(Field::Author).empty(), at.c_str());
        }
        QVERIFY2(!w.field(Field::Title).empty() || !w.field(Field::AlbumTitle).empty(), std::string(code).c_str());
    }
}

void TestOtherTables::collaborationsAnswersEveryText()
{
    if (edition2002)
        QSKIP("the 2002 edition has no collaborations window");
    // Every code of every other window, pasted or typed, and the texts the
    // other windows write into their code boxes.
    std::vector<std::string> texts{"", " ", std::string(placeholder), std::string(placeholder) + "x"};
    for (WindowId form : windowsWithCatalogue) {
        for (const RuleView &rule : flatten(lookupTable(form))) {
            texts.insert(texts.end(), rule.codes.begin(), rule.codes.end());
            for (const Action &a : rule.actions) {
                if (a.kind == ActionKind::WriteCodeBox)
                    texts.emplace_back(a.text);
            }
        }
    }
    for (const std::string &text : texts) {
        const std::string expected = text.empty() ? "" : std::string(placeholder);
        ModelWindow pasted(lookupTable(WindowId::Collaborations));
        pasted.paste(text);
        QVERIFY2(pasted.code() == expected, text.c_str());
        QVERIFY2(fieldsOf(pasted) == nothing, text.c_str());

        ModelWindow typed(lookupTable(WindowId::Collaborations));
        typed.type(text);
        QVERIFY2(typed.code() == expected, text.c_str());
        QVERIFY2(fieldsOf(typed) == nothing && typed.infoShows() == 0, text.c_str());
    }
}

QTEST_APPLESS_MAIN(TestOtherTables)
#include "tst_other_tables.moc"
