// The program on the desktop, driven through its real menus and buttons:
// switching catalogue windows, secondary windows opened once and afresh,
// Quit, the close boxes and the end of the program. Secondary windows are
// plain stand-ins.

#include "desktop_test.h"

#include "catalogue/tables.h"
#include "lookup/table_walk.h"

#include <QPointer>
#include <QSignalSpy>

using namespace vornix;
using namespace vornix::guitest;
using namespace vornix::desktoptest;

namespace {

using F = FormId;

// A started program with stand-in secondary windows.
struct Run {
    StandIns standIns;
    Desktop desktop{standIns.factory()};
    QSignalSpy ended{&desktop, &Desktop::programEnded};

    Run() { desktop.program().start(); }
    const WindowSet &set() { return desktop.program().windows(); }
};

// A code of the window's catalogue that writes a song title.
QString titledCode(FormId form)
{
    for (const RuleView &rule : flatten(lookupTable(form))) {
        if (rule.kind == RuleKind::Entry && rule.entry->title && !rule.entry->title->empty())
            return QString::fromLatin1(rule.codes.front());
    }
    return {};
}

QString guardCode()
{
    for (const SpecialRule &rule : lookupTable(F::Form1).specials) {
        if (rule.kind == SpecialKind::Guard)
            return QString::fromLatin1(rule.codes.front());
    }
    return {};
}

QStringList texts(QWidget &w)
{
    QStringList out;
    for (const char *name : {"txtCode", "txtTitle", "txtAlbumTitle", "txtTime", "txtAuthor"})
        out << qobject_cast<QLineEdit *>(control(w, name))->text();
    return out;
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->window()->objectName() + "." + w->objectName() : QString("(none)");
}

// The menu item of the band window's Artists menu that leads to each catalogue window.
QString artistsItem(FormId form)
{
    switch (form) {
    case F::Form5: return "Solo";
    case F::Form6: return "Kesto";
    case F::Form7: return "Collaborations";
    case F::Form9: return "TheDolvane";
    default: return "Tavro";
    }
}

// Every window that is to go, watched until it has gone.
QList<QPointer<QWidget>> watchAll()
{
    QList<QPointer<QWidget>> out;
    for (FormId f : allForms) {
        if (QWidget *w = windowOf(f))
            out << w;
    }
    return out;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheBandWindowAlone();
    void artistsRoundTripKeepsTheTexts();
    void ownArtistsItem_data();
    void ownArtistsItem();
    void firstShowingAtTheDesignedPlace();
    void secondaryWindowOnceThenAfresh();
    void guardCodeOpensTheInfoWindow();
    void quitUnloadsEveryWindow_data();
    void quitUnloadsEveryWindow();
    void quitLeavesTheHelpWindow();
};

void TestDesktop::startShowsTheBandWindowAlone()
{
    Run run;
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(windowOf(F::Form1));
    QTRY_COMPARE(QApplication::activeWindow(), windowOf(F::Form1));
    QCOMPARE(texts(*windowOf(F::Form1)), QStringList(5, QString()));
    QCOMPARE(focusName(), "Form1.txtCode");
    expectWindowsMatch(run.set());
}

// Band window, Artists > Solo, a code typed, Artists > Tavro, Artists > Solo:
// the solo window comes back as it was left, and its lookup does not run again
// (it would overwrite the author typed by hand over its result).
void TestDesktop::artistsRoundTripKeepsTheTexts()
{
    Run run;
    QWidget *band = windowOf(F::Form1);
    QTest::keyClicks(control(*band, "txtCode"), titledCode(F::Form1));
    const QStringList bandTexts = texts(*band);
    QVERIFY(!bandTexts[1].isEmpty());

    CHOOSE(*band, "Artists", "Solo");
    QPointer<QWidget> solo = windowOf(F::Form5);
    QVERIFY(solo);
    QTRY_COMPARE(QApplication::activeWindow(), solo.data());
    QVERIFY(!band->isVisible());
    QCOMPARE(texts(*solo), QStringList(5, QString()));
    QCOMPARE(focusName(), "Form5.txtCode");
    QTest::keyClicks(QApplication::focusWidget(), titledCode(F::Form5));
    QVERIFY(!texts(*solo)[1].isEmpty());
    QTest::keyClicks(control(*solo, "txtAuthor"), " by hand");
    const QStringList soloTexts = texts(*solo);
    expectWindowsMatch(run.set());

    CHOOSE(*solo, "Artists", "Tavro");
    QTRY_COMPARE(QApplication::activeWindow(), band);
    QVERIFY(!solo->isVisible());
    QCOMPARE(texts(*band), bandTexts);
    expectWindowsMatch(run.set());

    CHOOSE(*band, "Artists", "Solo");
    QCOMPARE(windowOf(F::Form5), solo.data());
    QTRY_COMPARE(QApplication::activeWindow(), solo.data());
    QCOMPARE(texts(*solo), soloTexts);
    QCOMPARE(texts(*band), bandTexts);
    QVERIFY(run.standIns.built.empty());
    QCOMPARE(run.ended.count(), 0);
    expectWindowsMatch(run.set());
}

// A window's own item: nothing in three windows; in the solo window it brings
// the solo window to the front; in the collaborations window it goes to the
// band window. No window's texts change and its check mark stays.
void TestDesktop::ownArtistsItem_data()
{
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QString>("item");
    QTest::addColumn<FormId>("current");
    QTest::addColumn<bool>("activates"); // a command runs and shows a window
    QTest::newRow("band: Tavro") << F::Form1 << "Tavro" << F::Form1 << false;
    QTest::newRow("solo: Solo") << F::Form5 << "Solo" << F::Form5 << true;
    QTest::newRow("precursor: Kesto") << F::Form6 << "Kesto" << F::Form6 << false;
    QTest::newRow("collaborations: Collaborations") << F::Form7 << "Collaborations" << F::Form1 << true;
    QTest::newRow("later group: The Dolvane") << F::Form9 << "TheDolvane" << F::Form9 << false;
}

void TestDesktop::ownArtistsItem()
{
    QFETCH(FormId, form);
    QFETCH(QString, item);
    QFETCH(FormId, current);
    QFETCH(bool, activates);
    Run run;
    if (form != F::Form1)
        CHOOSE(*windowOf(F::Form1), "Artists", artistsItem(form));
    QWidget *window = windowOf(form);
    QTest::keyClicks(control(*window, "txtCode"), "zz");
    QTest::keyClicks(control(*window, "txtTitle"), "by hand");
    const QStringList before = texts(*window);
    const QWidget *band = windowOf(F::Form1);

    CHOOSE(*window, "Artists", item);
    QCOMPARE(run.set().currentCatalogue(), std::optional(current));
    if (activates)
        QTRY_COMPARE(QApplication::activeWindow(), windowOf(current));
    QCOMPARE(windowOf(form), window);
    QCOMPARE(windowOf(F::Form1), band);
    QCOMPARE(texts(*window), before);
    QVERIFY(window->findChild<QAction *>(item)->isChecked());
    QVERIFY(run.standIns.built.empty());
    expectWindowsMatch(run.set());
}

// A first showing opens at the window's designed place, wherever the user
// moved the window before; a window shown again opens where it was left.
void TestDesktop::firstShowingAtTheDesignedPlace()
{
    Run run;
    QWidget *band = windowOf(F::Form1);
    QCOMPARE(band->pos(), QPoint(239, 116));
    band->move(400, 300);

    CHOOSE(*band, "Artists", "Solo");
    QWidget *solo = windowOf(F::Form5);
    QCOMPARE(solo->pos(), QPoint(239, 116));
    solo->move(10, 20);

    CHOOSE(*solo, "Artists", "Collaborations");
    QCOMPARE(windowOf(F::Form7)->pos(), QPoint(240, 116));

    CHOOSE(*windowOf(F::Form7), "Artists", "Tavro");
    QCOMPARE(band->pos(), QPoint(400, 300));
    CHOOSE(*band, "Artists", "Solo");
    QCOMPARE(solo->pos(), QPoint(10, 20));
}

// Chosen twice, a secondary window opens once and comes to the front, restored
// if minimised; it stays open across switches; after its OK the next choice
// builds a fresh one at its own place.
void TestDesktop::secondaryWindowOnceThenAfresh()
{
    Run run;
    QWidget *band = windowOf(F::Form1);
    CHOOSE(*band, "help", "About");
    QPointer<QWidget> about = windowOf(F::Form2);
    QVERIFY(about);
    QTRY_COMPARE(QApplication::activeWindow(), about.data());
    about->move(5, 5);

    CHOOSE(*band, "File", "Print");
    QWidget *notice = windowOf(F::Form11);
    QTRY_COMPARE(QApplication::activeWindow(), notice);
    notice->showMinimized();

    CHOOSE(*band, "help", "About");
    QTRY_COMPARE(QApplication::activeWindow(), about.data());
    CHOOSE(*band, "View", "TourDates");
    QTRY_COMPARE(QApplication::activeWindow(), notice);
    QVERIFY(!notice->isMinimized());
    QCOMPARE(run.standIns.built, (std::vector{F::Form2, F::Form11}));

    CHOOSE(*band, "Artists", "Kesto");
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), QPoint(5, 5));
    expectWindowsMatch(run.set());

    click(*about->findChild<QPushButton *>("Command1"));
    deletePending();
    QVERIFY(!about);
    expectWindowsMatch(run.set());

    CHOOSE(*windowOf(F::Form6), "help", "About");
    QCOMPARE(run.standIns.built, (std::vector{F::Form2, F::Form11, F::Form2}));
    QCOMPARE(windowOf(F::Form2)->pos(), standInPosition(F::Form2));
    QTRY_COMPARE(QApplication::activeWindow(), windowOf(F::Form2));
    expectWindowsMatch(run.set());
}

// The Info window opens beside the band window without waiting; the user types
// on in the band window, and a second guard code only brings it to the front.
void TestDesktop::guardCodeOpensTheInfoWindow()
{
    Run run;
    QWidget *band = windowOf(F::Form1);
    auto *code = qobject_cast<QLineEdit *>(control(*band, "txtCode"));
    QTest::keyClicks(code, guardCode());
    QVERIFY(windowOf(F::Form4));
    QTRY_COMPARE(QApplication::activeWindow(), windowOf(F::Form4));

    band->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), band);
    QTest::keyClicks(code, guardCode());
    QTRY_COMPARE(QApplication::activeWindow(), windowOf(F::Form4));
    QCOMPARE(run.standIns.built, std::vector{F::Form4});
    QVERIFY(band->isVisible());
    expectWindowsMatch(run.set());
}

// Quit from inside a window's own handler unloads that window on the way and
// every other window after it; the program ends once, when the last is gone.
void TestDesktop::quitUnloadsEveryWindow_data()
{
    QTest::addColumn<FormId>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("secondaries");
    QTest::newRow("solo, File > Quit, four secondary windows open") << F::Form5 << "menu" << true;
    QTest::newRow("solo, Quit button, four secondary windows open") << F::Form5 << "button" << true;
    QTest::newRow("solo, close box, four secondary windows open") << F::Form5 << "close box" << true;
    QTest::newRow("collaborations, File > Quit, alone") << F::Form7 << "menu" << false;
    QTest::newRow("band, Quit button, alone") << F::Form1 << "button" << false;
    QTest::newRow("band, close box, alone") << F::Form1 << "close box" << false;
}

void TestDesktop::quitUnloadsEveryWindow()
{
    QFETCH(FormId, from);
    QFETCH(QString, how);
    QFETCH(bool, secondaries);
    Run run;
    QWidget *band = windowOf(F::Form1);
    if (secondaries) {
        CHOOSE(*band, "View", "Statistics");
        CHOOSE(*band, "help", "About");
        CHOOSE(*band, "File", "Print");
    }
    if (from != F::Form1)
        CHOOSE(*band, "Artists", artistsItem(from));
    QWidget *window = windowOf(from);
    if (secondaries)
        CHOOSE(*window, "View", "Lyrics");
    QCOMPARE(run.standIns.built.size(), secondaries ? 4u : 0u);
    const QList<QPointer<QWidget>> all = watchAll();

    if (how == "menu")
        CHOOSE(*window, "File", "Quit");
    else if (how == "button")
        click(*control(*window, "Command2"));
    else
        QVERIFY(!window->windowHandle()->close()); // as the desktop closes it

    QCOMPARE(run.ended.count(), 1);
    for (FormId f : allForms)
        QVERIFY(!run.set().loaded(f));
    deletePending();
    QStringList outlived;
    for (const QPointer<QWidget> &w : all) {
        if (w)
            outlived << w->objectName();
    }
    QCOMPARE(outlived, QStringList());
}

// Quit leaves the Help window open and the program running; its OK ends it.
void TestDesktop::quitLeavesTheHelpWindow()
{
    Run run;
    QWidget *band = windowOf(F::Form1);
    CHOOSE(*band, "help", "HelpMe");
    CHOOSE(*band, "help", "About");
    CHOOSE(*band, "Artists", "Kesto");
    CHOOSE(*windowOf(F::Form6), "File", "Quit");

    QCOMPARE(run.ended.count(), 0);
    QStringList visible;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible << w->objectName();
    }
    QCOMPARE(visible, QStringList{"Form12"}); // at once, not only once the others are deleted
    QPointer<QWidget> help = windowOf(F::Form12);
    QVERIFY(help && help->isVisible());
    for (FormId f : allForms)
        QCOMPARE(windowOf(f) != nullptr, f == F::Form12);
    expectWindowsMatch(run.set());

    click(*help->findChild<QPushButton *>("Command1"));
    QCOMPARE(run.ended.count(), 1);
    deletePending();
    QVERIFY(!help);
}

VORNIX_GUI_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
