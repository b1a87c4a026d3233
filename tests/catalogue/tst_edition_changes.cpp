// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two editions' table dumps side by side: everything in which the 2002
// edition's tables differ from the first edition's, sorted into the removed
// special codes and window, the changed band entries by kind, and the new
// entries. A rule is known by its window, kind and codes, not by its place,
// which the removed rules and the new solo entry shift.
//
// The removed codes are also typed into the 2002 edition's model windows.

#include "tests/support/catalogue_checks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <optional>
#include <set>

using namespace vornix;
using namespace vornix::checks;

namespace {

struct Rule {
    QString window;
    QString kind;
    int rule = 0;
    std::optional<int> section;
    QStringList codes;
    std::map<QString, QString> writes; // target: text; a field left alone is missing
    QByteArray line;

    QString key() const { return window + " " + kind + " " + codes.join(','); }
    std::optional<QString> write(const QString &target) const
    {
        const auto found = writes.find(target);
        return found == writes.end() ? std::nullopt : std::optional(found->second);
    }
    QString title() const { return write("txtTitle").value_or(""); }
    QString time() const { return write("txtTime").value_or(""); }
};

struct Dump {
    QList<QByteArray> windowLines;
    std::vector<Rule> rules;
    // Each rule under its key and its place among the rules with that key
    // (the solo catalogue gives one code to two entries).
    std::map<std::pair<QString, int>, const Rule *> byKey;
};

Dump readDump(const QString &program)
{
    QProcess process;
    process.start(program, {}, QIODevice::ReadOnly | QIODevice::Text); // \r\n on Windows
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s did not run", qPrintable(program));
    Dump dump;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains("placeholder")) {
            dump.windowLines << line;
            continue;
        }
        Rule r{o["window"].toString(), o["kind"].toString(), o["rule"].toInt(), std::nullopt, {}, {}, line};
        if (!o["section"].isNull())
            r.section = o["section"].toInt();
        for (const QJsonValue &c : o["codes"].toArray())
            r.codes << c.toString();
        for (const QJsonValue &a : o["actions"].toArray())
            r.writes[a.toArray()[0].toString()] = a.toArray().size() > 1 ? a.toArray()[1].toString() : "";
        dump.rules.push_back(r);
    }
    std::map<QString, int> seen;
    for (const Rule &r : dump.rules)
        dump.byKey[{r.key(), seen[r.key()]++}] = &r;
    return dump;
}

const Dump &first()
{
    static const Dump dump = readDump(QStringLiteral(FIRST_TABLE_DUMP));
    return dump;
}

const Dump &of2002()
{
    static const Dump dump = readDump(QStringLiteral(TABLE_DUMP_2002));
    return dump;
}

// The rules of `from` that `other` lacks.
std::vector<const Rule *> missingFrom(const Dump &from, const Dump &other)
{
    std::vector<const Rule *> missing;
    for (const auto &[key, rule] : from.byKey)
        if (!other.byKey.contains(key))
            missing.push_back(rule);
    return missing;
}

// The rules both dumps hold, first edition's and 2002 edition's, where their actions differ.
std::vector<std::pair<const Rule *, const Rule *>> changed()
{
    std::vector<std::pair<const Rule *, const Rule *>> pairs;
    for (const auto &[key, old] : first().byKey) {
        const auto now = of2002().byKey.find(key);
        if (now != of2002().byKey.end() && now->second->writes != old->writes)
            pairs.emplace_back(old, now->second);
    }
    return pairs;
}

QString names(const std::vector<const Rule *> &rules)
{
    QStringList out;
    for (const Rule *r : rules)
        out << r->window + " \"" + r->codes.value(0) + "\"";
    return out.join(", ");
}

const Rule &lastRule(const Dump &dump, const QString &window)
{
    for (auto r = dump.rules.rbegin(); r != dump.rules.rend(); ++r)
        if (r->window == window)
            return *r;
    qFatal("no rules for %s", qPrintable(window));
}

const QString time = R"(\d\.[0-5]\d)";
bool whole(const QString &text, const QString &pattern)
{
    return QRegularExpression("^(?:" + pattern + ")$").match(text).hasMatch();
}

// The kinds of change of a band entry's time, and of its title with it.
QString changeKind(const Rule &old, const Rule &now)
{
    const int titles = int(old.title().split(" / ").size());
    const bool titleChanged = old.title() != now.title();
    const std::optional<QString> before = old.write("txtTime");
    const QString after = now.time();
    if (!before && !after.isEmpty() && !titleChanged)
        return "a time where the time was left alone";
    if (!before)
        return "another change";
    if (before->isEmpty() && !after.isEmpty())
        return titleChanged ? "a time where the time was written empty, and a changed title"
                            : "a time where the time was written empty";
    if (titles == 2 && !titleChanged && whole(*before, time + " / \\?") && whole(after, time + " / \\?") &&
        before->left(4) != after.left(4))
        return "two titles: the first time replaced";
    if (titles == 3 && titleChanged && whole(*before, time) && whole(after, time + " / " + time + " / \\?") &&
        after.startsWith(*before))
        return "three titles: a time each but the third, and a changed title";
    return "another change";
}

// The form of a time that a song gained.
QString newTimeForm(const Rule &now)
{
    const QString t = now.time();
    const int titles = int(now.title().split(" / ").size());
    const int albums = int(now.write("txtAlbumTitle").value_or("").split(" / ").size());
    if (whole(t, time))
        return "one time";
    if (whole(t, "a\\)" + time + " / b\\)" + time) && titles == 1 && albums == 2 && t.size() == 15)
        return "a) and b) for a song on two albums";
    if (whole(t, time + " / ") && titles == 2)
        return "the first of two titles";
    if (whole(t, time + " / \\? / \\?") && titles == 3)
        return "the first of three titles";
    return "another form";
}

// The album titles of the band catalogue, from the 2002 dump.
std::set<QString> bandAlbums()
{
    std::set<QString> albums;
    for (const Rule &r : of2002().rules)
        if (r.window == "Form1" && r.kind == "entry")
            for (QString a : r.write("txtAlbumTitle").value_or("").split(" / "))
                if (!a.isEmpty())
                    albums.insert(a.remove(QRegularExpression(" - \\d{4}$")));
    return albums;
}

QString titleChangeKind(const QString &old, const QString &now)
{
    static const QString date = R"(\((\d{1,2}(st|nd|rd|th)|\?) [A-Z][a-z]+ '\d\d\))";
    if (now == old + ")")
        return "closing parenthesis added";
    if (old.size() == now.size()) {
        QList<int> at;
        for (int i = 0; i < old.size(); ++i)
            if (old[i] != now[i])
                at << i;
        if (at.size() == 1) {
            const int i = at[0];
            if ((i == 0 || old[i - 1] == ' ') && old[i].isLower() && now[i] == old[i].toUpper())
                return "word given a capital initial";
            if (old[i].isLetter() && now[i].isLetter() && old[i].toLower() != now[i].toLower())
                return "one letter of a misspelt word replaced";
        }
    }
    const QStringList before = old.split(" / "), after = now.split(" / ");
    if (before.size() == 3 && after.size() == 3 && before[0] == after[0] && before[2] == after[2] &&
        after[1].startsWith(before[1] + " ") && whole(after[1].mid(before[1].size() + 1), date))
        return "second of three titles gains a release date";
    static const QRegularExpression fromAlbum(R"(^(.*) - from ([^)]+)\)$)");
    const auto m = fromAlbum.match(now);
    if (old.endsWith(')') && m.hasMatch() && m.captured(1) == old.chopped(1) && bandAlbums().contains(m.captured(2)))
        return "release date gains the album it was taken from";
    return "another change";
}

WindowId formNamed(const QString &name)
{
    for (WindowId f : allWindows)
        if (designName(f) == name.toStdString())
            return f;
    qFatal("no window %s", qPrintable(name));
}

} // namespace

class TestEditionChanges : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCollaborationsWindowIsGone();
    void removedRules();
    void removedCodesMatchNothing_data();
    void removedCodesMatchNothing();
    void changedEntries_data();
    void changedEntries();
    void newTimes_data();
    void newTimes();
    void changedTitles();
    void newEntries();
    void newEntriesTypedLetterByLetter_data();
    void newEntriesTypedLetterByLetter();
};

void TestEditionChanges::onlyTheCollaborationsWindowIsGone()
{
    QList<QByteArray> gone = first().windowLines;
    for (const QByteArray &line : of2002().windowLines)
        QVERIFY2(gone.removeOne(line), line.constData());
    QCOMPARE(gone, QList<QByteArray>{R"({"window":"Form7","placeholder":"Not implemented yet"})"});
}

// Exactly the special codes of the band and solo windows, and whatever
// belonged to the collaborations window; no catalogue entry.
void TestEditionChanges::removedRules()
{
    const auto removed = missingFrom(first(), of2002());
    std::vector<const Rule *> specials;
    for (const Rule &r : first().rules)
        if (r.window == "Form7" || ((r.window == "Form1" || r.window == "Form5") && r.kind != "entry"))
            specials.push_back(&r);
    std::set<const Rule *> wanted(specials.begin(), specials.end());
    QVERIFY2(std::set<const Rule *>(removed.begin(), removed.end()) == wanted,
             qPrintable("removed: " + names(removed) + "\nwanted: " + names(specials)));
    QStringList shown;
    for (const Rule *r : removed)
        shown << r->window + " " + r->kind + " " + r->codes.join(',');
    qInfo("%zu rules removed:\n  %s", removed.size(), qPrintable(shown.join("\n  ")));
    QVERIFY(removed.size() > 10);
}

// In the 2002 edition's windows the codes of the removed rules, pasted or
// typed, leave the text as it is, show nothing and open nothing.
void TestEditionChanges::removedCodesMatchNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    std::set<QString> rows;
    for (const Rule *r : missingFrom(first(), of2002())) {
        if (r->window == "Form7")
            continue;
        for (const QString &code : r->codes)
            if (rows.insert(r->window + " " + code).second)
                QTest::newRow(qPrintable(r->window + " " + code)) << r->window << code;
    }
}

void TestEditionChanges::removedCodesMatchNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, code);
    const LookupTable &table = lookupTable(formNamed(window));
    ModelWindow pasted(table), typed(table);
    pasted.paste(code.toStdString());
    typed.type(code.toStdString());
    for (const ModelWindow *w : {&pasted, &typed}) {
        QCOMPARE(QString::fromStdString(w->code()), code);
        QCOMPARE(fieldsOf(*w), QStringList(4, ""));
        QCOMPARE(w->infoShows(), 0);
    }
}

void TestEditionChanges::changedEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a time where the time was written empty") << 45;
    QTest::newRow("a time where the time was left alone") << 5;
    QTest::newRow("a time where the time was written empty, and a changed title") << 4;
    QTest::newRow("two titles: the first time replaced") << 1;
    QTest::newRow("three titles: a time each but the third, and a changed title") << 1;
    QTest::newRow("another change") << 0;
}

// Every changed rule is a band entry that writes another time, and in some
// another title; nothing else about it changed.
void TestEditionChanges::changedEntries()
{
    QFETCH(int, count);
    const QString kind = QTest::currentDataTag();
    std::vector<const Rule *> found;
    for (const auto &[old, now] : changed()) {
        std::map<QString, QString> otherOld = old->writes, otherNow = now->writes;
        for (const char *target : {"txtTime", "txtTitle"}) {
            otherOld.erase(target);
            otherNow.erase(target);
        }
        const bool plain =
            old->window == "Form1" && old->kind == "entry" && otherOld == otherNow && old->time() != now->time();
        if ((plain ? changeKind(*old, *now) : "another change") == kind)
            found.push_back(now);
    }
    QVERIFY2(int(found.size()) == count, qPrintable(QString::number(found.size()) + ": " + names(found)));
}

void TestEditionChanges::newTimes_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one time") << 51;
    QTest::newRow("a) and b) for a song on two albums") << 1;
    QTest::newRow("the first of two titles") << 1;
    QTest::newRow("the first of three titles") << 1;
    QTest::newRow("another form") << 0;
}

// The times of the 54 entries that had none.
void TestEditionChanges::newTimes()
{
    QFETCH(int, count);
    std::vector<const Rule *> found, gained;
    for (const auto &[old, now] : changed()) {
        if (old->time().isEmpty() && !now->time().isEmpty())
            gained.push_back(now);
        if (old->time().isEmpty() && !now->time().isEmpty() && newTimeForm(*now) == QTest::currentDataTag())
            found.push_back(now);
    }
    QCOMPARE(int(gained.size()), 54);
    QVERIFY2(int(found.size()) == count, qPrintable(QString::number(found.size()) + ": " + names(found)));
}

// Five titles changed, one of each kind.
void TestEditionChanges::changedTitles()
{
    QStringList kinds;
    for (const auto &[old, now] : changed())
        if (old->title() != now->title())
            kinds << titleChangeKind(old->title(), now->title()) + " (" + now->codes[0] + ")";
    QCOMPARE(kinds.size(), 5);
    for (const char *kind :
         {"one letter of a misspelt word replaced", "word given a capital initial", "closing parenthesis added",
          "second of three titles gains a release date", "release date gains the album it was taken from"})
        QVERIFY2(kinds.filter(kind).size() == 1, qPrintable(kind + QString(" in ") + kinds.join("; ")));
    qInfo("%s", qPrintable(kinds.join("\n")));
}

// A band recording after the last entry, and the solo catalogue's 51st
// entry as a section of its own.
void TestEditionChanges::newEntries()
{
    const auto added = missingFrom(of2002(), first());
    QCOMPARE(added.size(), std::size_t(2));
    std::map<QString, const Rule *> byWindow;
    for (const Rule *r : added)
        byWindow[r->window] = r;
    QCOMPARE(byWindow.size(), std::size_t(2));

    const Rule *band = byWindow.at("Form1");
    QCOMPARE(band->line, lastRule(of2002(), "Form1").line);
    QCOMPARE(band->kind, QString("entry"));
    QCOMPARE(band->section, lastRule(first(), "Form1").section); // among the recordings after the albums

    const Rule *solo = byWindow.at("Form5");
    QCOMPARE(solo->kind, QString("entry"));
    QCOMPARE(solo->rule, 50); // the 51st, behind no special codes
    for (const Rule &r : of2002().rules)
        if (r.window == "Form5" && &r != solo)
            QVERIFY2(r.section != solo->section, r.line.constData());
}

void TestEditionChanges::newEntriesTypedLetterByLetter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    for (const Rule *r : missingFrom(of2002(), first()))
        for (const QString &code : r->codes)
            QTest::newRow(qPrintable(r->window + " " + code)) << r->window << code;
}

// Typed letter by letter, a new code shows a one-letter code's entry first,
// and no code of its window runs on past it.
void TestEditionChanges::newEntriesTypedLetterByLetter()
{
    QFETCH(QString, window);
    QFETCH(QString, code);
    const auto byCode = entriesByCode(lookupTable(formNamed(window)).catalogue);
    const std::string typed = code.toStdString();
    QVERIFY(byCode.contains(typed.substr(0, 1)));
    for (const auto &[other, entries] : byCode)
        QVERIFY2(other.size() <= typed.size() || !other.starts_with(typed), std::string(other).c_str());
}

QTEST_APPLESS_MAIN(TestEditionChanges)
#include "tst_edition_changes.moc"
