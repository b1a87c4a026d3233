// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table dump prints every window's table as JSON Lines that read back to
// the tables themselves.

#include "catalogue/tables.h"
#include "lookup/table_walk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace vornix;

// The dump program runs once, before the tests, and its output is kept as a list of lines that the
// tests only read. One test checks the window lines at the top, one compares chosen rule lines as
// text, and the last parses each rule line and compares it with the flattened tables. That last
// test relies on the dump listing windows and rules in the same order as catalogueWindows and
// flatten.
class TestTableDump : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLinesComeFirst();
    void specialRulesExactly_data();
    void specialRulesExactly();
    void everyRuleReadsBack();

private:
    // The dump's lines without their line ends, filled by initTestCase; if that fails, Qt Test
    // does not run the tests that need them.
    QList<QByteArray> lines_;
};

void TestTableDump::initTestCase()
{
    QProcess dump;
    // Its lines end as its platform's text does: \r\n on Windows.
    dump.start(QStringLiteral(TABLE_DUMP), {}, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY(dump.waitForFinished(30000));
    QCOMPARE(dump.exitCode(), 0);
    lines_ = dump.readAllStandardOutput().split('\n');
    // Splitting text that ends in a newline leaves an empty last piece. Taking it off makes the
    // size of the list the true number of lines, which the last test depends on.
    QCOMPARE(lines_.takeLast(), QByteArray()); // ends with a newline
}

void TestTableDump::windowLinesComeFirst()
{
    QList<QByteArray> windows{
        R"({"window":"Form1","placeholder":null})", R"({"window":"Form5","placeholder":null})",
        R"({"window":"Form6","placeholder":null})", R"({"window":"Form7","placeholder":"Not implemented yet"})",
        R"({"window":"Form9","placeholder":null})",
    };
    if (edition2002)
        windows.removeAt(3); // no collaborations window
    QCOMPARE(lines_.mid(0, windows.size()), windows);
    // The line after the window lines must already be a rule, so no extra window line can hide
    // there.
    QVERIFY(!lines_[windows.size()].contains("placeholder"));
}

void TestTableDump::specialRulesExactly_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("rest");
    // The guard codes lie between the two parts and are not compared here; everyRuleReadsBack
    // compares them one by one.
    if (!edition2002)
        QTest::newRow("guard list") << QByteArray(
                                           R"({"window":"Form1","rule":0,"kind":"guard","section":null,"codes":[)")
                                    << QByteArray(R"(],"actions":[["txtCode",""],["Form4"]]})");
    QTest::newRow("filter word")
        << QByteArray(R"({"window":"Form6","rule":0,"kind":"filter","section":null,"codes":["FUC","fuc"],)")
        << QByteArray(R"("actions":[["txtCode","* * * *"],["txtTitle","For Unlawful Carnal Knowledge."]]})");
    QTest::newRow("author code")
        << QByteArray(R"({"window":"Form6","rule":10,"kind":"author","section":null,"codes":["AUTHOR","author"],)")
        << QByteArray(R"x("actions":[["txtAuthor","Pelvard :-)"]]})x");
}

void TestTableDump::specialRulesExactly()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, rest);
    const auto found =
        std::find_if(lines_.begin(), lines_.end(), [&](const QByteArray &l) { return l.startsWith(prefix); });
    // The iterator may only be read once it is known to point at a line.
    QVERIFY2(found != lines_.end(), prefix.constData());
    QVERIFY2(found->endsWith(rest), found->constData());
}

void TestTableDump::everyRuleReadsBack()
{
    // There is one window line for each window, so the first rule stands at this index.
    qsizetype line = qsizetype(catalogueWindows.size());
    for (WindowId form : catalogueWindows) {
        for (const RuleView &rule : flatten(lookupTable(form))) {
            // A dump that is too short fails here instead of reading past the end of the list.
            QVERIFY(line < lines_.size());
            QJsonParseError error{};
            const QJsonObject o = QJsonDocument::fromJson(lines_[line], &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, lines_[line].constData());
            QCOMPARE(o["window"].toString(), QString::fromLatin1(designName(form)));
            QCOMPARE(o["rule"].toInt(), rule.index);
            QCOMPARE(o["kind"].toString(), QString::fromLatin1(ruleKindName(rule.kind)));
            // Special rules belong to no section and carry null; catalogue entries carry their
            // section number.
            QCOMPARE(o["section"].isNull(), !rule.section.has_value());
            if (rule.section)
                QCOMPARE(o["section"].toInt(), *rule.section);
            const QJsonArray codes = o["codes"].toArray();
            // The sizes must agree first, because the loop counts by the JSON array and indexes
            // the rule's codes with the same number.
            QCOMPARE(codes.size(), qsizetype(rule.codes.size()));
            for (qsizetype i = 0; i < codes.size(); ++i)
                QCOMPARE(codes[i].toString().toStdString(), std::string(rule.codes[i]));
            const QJsonArray actions = o["actions"].toArray();
            QCOMPARE(actions.size(), qsizetype(rule.actions.size()));
            for (qsizetype i = 0; i < actions.size(); ++i) {
                const QJsonArray a = actions[i].toArray();
                // Showing the Info window is printed as a name alone, as in ["Form4"]; other
                // actions are a pair of box and text, as in ["txtCode",""].
                const bool info = rule.actions[i].kind == ActionKind::ShowInfoWindow;
                QCOMPARE(a.size(), info ? 1 : 2);
                if (!info)
                    QCOMPARE(a[1].toString().toStdString(), std::string(rule.actions[i].text));
            }
            ++line;
        }
    }
    // The count must end exactly at the last line, so a line that belongs to no rule fails the
    // test too.
    QCOMPARE(line, lines_.size());
}

QTEST_APPLESS_MAIN(TestTableDump)
#include "tst_table_dump.moc"
