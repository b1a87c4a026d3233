// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on the desktop, driven through its real menus and buttons:
// switching catalogue windows, secondary windows opened once and afresh,
// Quit, the close boxes and the end of the program. Secondary windows are
// plain stand-ins.

#include "tests/support/desktop_test.h"

#include "app/run.h"
#include "catalogue/tables.h"
#include "lookup/table_walk.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using namespace vornix;
using namespace vornix::guitest;

namespace {

using W = WindowId;

// A code of the window's catalogue that writes a song title.
QString titledCode(WindowId form)
{
    for (const RuleView &rule : flatten(lookupTable(form))) {
        if (rule.kind == RuleKind::Entry && rule.entry->title && !rule.entry->title->empty())
            return QString::fromLatin1(rule.codes.front());
    }
    return {};
}

QString guardCode()
{
    for (const SpecialRule &rule : lookupTable(W::Band).specials) {
        if (rule.kind == RuleKind::Guard)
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

// The control that has the keyboard while the window is active.
QString focusName(QWidget &window)
{
    QWidget *w = window.focusWidget();
    return w ? window.objectName() + "." + w->objectName() : QString("(none)");
}

// The menu item of the band window's Artists menu that leads to each catalogue window.
QString artistsItem(WindowId form)
{
    switch (form) {
    case W::Solo: return "Solo";
    case W::Precursor: return "Kesto";
    case W::Collaborations: return "Collaborations";
    case W::LaterGroup: return "TheDolvane";
    default: return "Tavro";
    }
}

// The window's frame moved, as by its user: under X11 a move() of a shown
// window places its client area.
void moveFrame(QWidget &window, QPoint to) { window.windowHandle()->setFramePosition(to); }

// Every window that is to go, watched until it has gone.
QList<QPointer<QWidget>> watchAll()
{
    QList<QPointer<QWidget>> out;
    for (WindowId f : allWindows) {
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
    void firstShowingAtTheDesignedPlace_data();
    void firstShowingAtTheDesignedPlace();
    void secondaryWindowOnceThenAfresh_data();
    void secondaryWindowOnceThenAfresh();
    void guardCodeOpensTheInfoWindow();
    void quitUnloadsEveryWindow_data();
    void quitUnloadsEveryWindow();
    void quitLeavesTheHelpWindow_data();
    void quitLeavesTheHelpWindow();
    void runShowsTheBandWindowAndEndsAtQuit();
};

void TestDesktop::startShowsTheBandWindowAlone()
{
    ProgramRun run(ProgramRun::StandIns);
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(windowOf(W::Band));
    EXPECT_ACTIVE(windowOf(W::Band));
    QCOMPARE(texts(*windowOf(W::Band)), QStringList(5, QString()));
    QCOMPARE(focusName(*windowOf(W::Band)), "Form1.txtCode");
    expectWindowsMatch(run.set());
}

// Band window, Artists > Solo, a code typed, Artists > Tavro, Artists > Solo:
// the solo window comes back as it was left, and its lookup does not run again
// (it would overwrite the author typed by hand over its result).
void TestDesktop::artistsRoundTripKeepsTheTexts()
{
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    QTest::keyClicks(control(*band, "txtCode"), titledCode(W::Band));
    const QStringList bandTexts = texts(*band);
    QVERIFY(!bandTexts[1].isEmpty());

    CHOOSE(*band, "Artists", "Solo");
    QPointer<QWidget> solo = windowOf(W::Solo);
    QVERIFY(solo);
    EXPECT_ACTIVE(solo.data());
    QVERIFY(!band->isVisible());
    QCOMPARE(texts(*solo), QStringList(5, QString()));
    QCOMPARE(focusName(*solo), "Form5.txtCode");
    QTest::keyClicks(solo->focusWidget(), titledCode(W::Solo));
    QVERIFY(!texts(*solo)[1].isEmpty());
    QTest::keyClicks(control(*solo, "txtAuthor"), " by hand");
    const QStringList soloTexts = texts(*solo);
    expectWindowsMatch(run.set());

    CHOOSE(*solo, "Artists", "Tavro");
    EXPECT_ACTIVE(band);
    QVERIFY(!solo->isVisible());
    QCOMPARE(texts(*band), bandTexts);
    expectWindowsMatch(run.set());

    CHOOSE(*band, "Artists", "Solo");
    QCOMPARE(windowOf(W::Solo), solo.data());
    EXPECT_ACTIVE(solo.data());
    QCOMPARE(texts(*solo), soloTexts);
    QCOMPARE(texts(*band), bandTexts);
    QVERIFY(run.built.empty());
    QCOMPARE(run.ended.count(), 0);
    expectWindowsMatch(run.set());
}

// A window's own item: nothing in three windows; in the solo window it brings
// the solo window to the front; in the collaborations window it goes to the
// band window. No window's texts change and its check mark stays.
void TestDesktop::ownArtistsItem_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("current");
    QTest::addColumn<bool>("activates"); // a command runs and shows a window
    QTest::newRow("band: Tavro") << W::Band << "Tavro" << W::Band << false;
    QTest::newRow("solo: Solo") << W::Solo << "Solo" << W::Solo << true;
    QTest::newRow("precursor: Kesto") << W::Precursor << "Kesto" << W::Precursor << false;
    if constexpr (!edition2002)
        QTest::newRow("collaborations: Collaborations") << W::Collaborations << "Collaborations" << W::Band << true;
    QTest::newRow("later group: The Dolvane") << W::LaterGroup << "TheDolvane" << W::LaterGroup << false;
}

void TestDesktop::ownArtistsItem()
{
    QFETCH(WindowId, form);
    QFETCH(QString, item);
    QFETCH(WindowId, current);
    QFETCH(bool, activates);
    ProgramRun run(ProgramRun::StandIns);
    if (form != W::Band)
        CHOOSE(*windowOf(W::Band), "Artists", artistsItem(form));
    QWidget *window = windowOf(form);
    // A window manager activates in its own time; the next choice is made in the active window.
    EXPECT_ACTIVE(window);
    QTest::keyClicks(control(*window, "txtCode"), "zz");
    QTest::keyClicks(control(*window, "txtTitle"), "by hand");
    const QStringList before = texts(*window);
    const QWidget *band = windowOf(W::Band);

    CHOOSE(*window, "Artists", item);
    QCOMPARE(run.set().currentCatalogue(), std::optional(current));
    if (activates)
        EXPECT_ACTIVE(windowOf(current));
    QCOMPARE(windowOf(form), window);
    QCOMPARE(windowOf(W::Band), band);
    QCOMPARE(texts(*window), before);
    QVERIFY(window->findChild<QAction *>(item)->isChecked());
    QVERIFY(run.built.empty());
    expectWindowsMatch(run.set());
}

// A first showing opens at the window's designed place, wherever the user
// moved the window before; a window shown again opens where it was left.
void TestDesktop::firstShowingAtTheDesignedPlace_data()
{
    QTest::addColumn<WindowId>("third");
    QTest::addColumn<QPoint>("designed");
    if constexpr (!edition2002)
        QTest::newRow("collaborations") << W::Collaborations << QPoint(240, 116);
    QTest::newRow("later group") << W::LaterGroup << QPoint(239, 116);
}

void TestDesktop::firstShowingAtTheDesignedPlace()
{
    QFETCH(WindowId, third);
    QFETCH(QPoint, designed);
    if (!windowingSystem().programPlaces)
        QSKIP("The compositor places the windows");
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    QTRY_COMPARE(band->pos(), QPoint(239, 116));
    moveFrame(*band, {400, 300});
    QTRY_COMPARE(band->pos(), QPoint(400, 300));

    CHOOSE(*band, "Artists", "Solo");
    QWidget *solo = windowOf(W::Solo);
    QTRY_COMPARE(solo->pos(), QPoint(239, 116));
    moveFrame(*solo, {10, 20});
    QTRY_COMPARE(solo->pos(), QPoint(10, 20));

    CHOOSE(*solo, "Artists", artistsItem(third));
    QTRY_COMPARE(windowOf(third)->pos(), designed);

    CHOOSE(*windowOf(third), "Artists", "Tavro");
    QTRY_COMPARE(band->pos(), QPoint(400, 300));
    CHOOSE(*band, "Artists", "Solo");
    QTRY_COMPARE(solo->pos(), QPoint(10, 20));
}

// Chosen twice, a secondary window opens once and comes to the front, restored
// if minimised; it stays open across switches; after its OK the next choice
// builds a fresh one at its own place. The About window is moved and closed;
// the other one is minimised and brought back by the second item. Which
// items open the Help window in which catalogue window is the model's test.
void TestDesktop::secondaryWindowOnceThenAfresh_data()
{
    QTest::addColumn<WindowId>("other");
    QTest::addColumn<QStringList>("opening");     // menu, item
    QTest::addColumn<QStringList>("openedAgain"); // menu, item
    if constexpr (!edition2002) {
        QTest::newRow("notice window: Print, then Tour Dates")
            << W::Notice << QStringList{"File", "Print"} << QStringList{"View", "TourDates"};
    }
    QTest::newRow("Statistics window: Statistics twice")
        << W::Statistics << QStringList{"View", "Statistics"} << QStringList{"View", "Statistics"};
    QTest::newRow("Help window: Help twice")
        << W::Help << QStringList{"help", "HelpMe"} << QStringList{"help", "HelpMe"};
}

void TestDesktop::secondaryWindowOnceThenAfresh()
{
    QFETCH(WindowId, other);
    QFETCH(QStringList, opening);
    QFETCH(QStringList, openedAgain);
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    CHOOSE(*band, "help", "About");
    QPointer<QWidget> about = windowOf(W::About);
    QVERIFY(about);
    EXPECT_ACTIVE(about.data());
    moveFrame(*about, {5, 5});
    EXPECT_AT(about, QPoint(5, 5));

    CHOOSE(*band, opening[0], opening[1]);
    QWidget *minimised = windowOf(other);
    QVERIFY(minimised);
    EXPECT_ACTIVE(minimised);
    minimiseAsTheUser(*minimised);
    // The keys typed next go to the catalogue window, as after an OK.
    EXPECT_ACTIVE(band);

    CHOOSE(*band, "help", "About");
    QCOMPARE(windowOf(W::About), about.data());
    EXPECT_ACTIVE(about.data());
    CHOOSE(*band, openedAgain[0], openedAgain[1]);
    QCOMPARE(windowOf(other), minimised);
    EXPECT_ACTIVE(minimised);
    QTRY_VERIFY(!minimised->isMinimized());
    QCOMPARE(run.built, (std::vector{W::About, other}));

    CHOOSE(*band, "Artists", "Kesto");
    QVERIFY(about->isVisible());
    EXPECT_AT(about, QPoint(5, 5));
    expectWindowsMatch(run.set());

    click(*about->findChild<QPushButton *>("Command1"));
    deletePending();
    QVERIFY(!about);
    expectWindowsMatch(run.set());

    CHOOSE(*windowOf(W::Precursor), "help", "About");
    QCOMPARE(run.built, (std::vector{W::About, other, W::About}));
    EXPECT_AT(windowOf(W::About), standInPosition(W::About));
    EXPECT_ACTIVE(windowOf(W::About));
    expectWindowsMatch(run.set());
}

// The Info window opens beside the band window without waiting; the user types
// on in the band window, and a second guard code only brings it to the front.
void TestDesktop::guardCodeOpensTheInfoWindow()
{
    if constexpr (edition2002)
        QSKIP("The 2002 edition has no Info window and no guard codes");
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    auto *code = qobject_cast<QLineEdit *>(control(*band, "txtCode"));
    type(*code, guardCode());
    QVERIFY(windowOf(W::Info));
    EXPECT_ACTIVE(windowOf(W::Info));

    activateAsTheUser(*band);
    EXPECT_ACTIVE(band);
    type(*code, guardCode());
    EXPECT_ACTIVE(windowOf(W::Info));
    QCOMPARE(run.built, std::vector{W::Info});
    QVERIFY(band->isVisible());
    expectWindowsMatch(run.set());
}

// Quit from inside a window's own handler unloads that window on the way and
// every other window after it; the program ends once, when the last is gone.
// secondaries: how many are open of, in this order, Statistics and About
// (from the band window), the notice window (Print in the band window) and
// Lyrics (from the window quit from).
void TestDesktop::quitUnloadsEveryWindow_data()
{
    QTest::addColumn<WindowId>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("secondaries");
    if constexpr (edition2002) {
        QTest::newRow("solo, File > Quit, About and Statistics open") << W::Solo << "menu" << 2;
        QTest::newRow("later group, Quit button, About and Statistics open") << W::LaterGroup << "button" << 2;
        QTest::newRow("precursor, close box, About and Statistics open") << W::Precursor << "close box" << 2;
        QTest::newRow("later group, File > Quit, alone") << W::LaterGroup << "menu" << 0;
    } else {
        QTest::newRow("solo, File > Quit, four secondary windows open") << W::Solo << "menu" << 4;
        QTest::newRow("solo, Quit button, four secondary windows open") << W::Solo << "button" << 4;
        QTest::newRow("solo, close box, four secondary windows open") << W::Solo << "close box" << 4;
        QTest::newRow("collaborations, File > Quit, alone") << W::Collaborations << "menu" << 0;
    }
    QTest::newRow("band, Quit button, alone") << W::Band << "button" << 0;
    QTest::newRow("band, close box, alone") << W::Band << "close box" << 0;
}

void TestDesktop::quitUnloadsEveryWindow()
{
    QFETCH(WindowId, from);
    QFETCH(QString, how);
    QFETCH(int, secondaries);
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    if (secondaries >= 2) {
        CHOOSE(*band, "View", "Statistics");
        CHOOSE(*band, "help", "About");
    }
    if (secondaries >= 3)
        CHOOSE(*band, "File", "Print");
    if (from != W::Band)
        CHOOSE(*band, "Artists", artistsItem(from));
    QWidget *window = windowOf(from);
    if (secondaries >= 4)
        CHOOSE(*window, "View", "Lyrics");
    QCOMPARE(run.built.size(), std::size_t(secondaries));
    const QList<QPointer<QWidget>> all = watchAll();

    if (how == "menu")
        CHOOSE(*window, "File", "Quit");
    else if (how == "button")
        click(*control(*window, "Command2"));
    else
        QVERIFY(!window->windowHandle()->close()); // as the desktop closes it

    QCOMPARE(run.ended.count(), 1);
    for (WindowId f : allWindows)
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
// The Help window is brought back into view and activated, minimised or not,
// so that the user sees why the program still runs.
void TestDesktop::quitLeavesTheHelpWindow_data()
{
    QTest::addColumn<bool>("minimised");
    // The solo window closed from outside while About has the focus: the
    // focus goes to Help, not to the solo window, which is about to go.
    QTest::addColumn<bool>("aboutActive");
    QTest::newRow("Help shown") << false << false;
    QTest::newRow("Help minimised") << true << false;
    QTest::newRow("About active") << false << true;
}

void TestDesktop::quitLeavesTheHelpWindow()
{
    QFETCH(bool, minimised);
    QFETCH(bool, aboutActive);
    ProgramRun run(ProgramRun::StandIns);
    QWidget *band = windowOf(W::Band);
    CHOOSE(*band, "help", "HelpMe");
    if (minimised) {
        QWidget *help = windowOf(W::Help);
        minimiseAsTheUser(*help);
        // As the desktop has it: Qt's record of the state now and then lags KWin's.
        QTRY_VERIFY(!inViewOnTheDesktop(*help));
    }
    if (aboutActive) {
        // About from the solo window, which the quit sequence unloads after About.
        CHOOSE(*band, "Artists", "Solo");
        QWidget *solo = windowOf(W::Solo);
        CHOOSE(*solo, "help", "About");
        EXPECT_ACTIVE(windowOf(W::About));
        requestClose(*solo);
    } else {
        CHOOSE(*band, "help", "About");
        CHOOSE(*band, "Artists", "Kesto");
        CHOOSE(*windowOf(W::Precursor), "File", "Quit");
    }

    QCOMPARE(run.ended.count(), 0);
    QStringList visible;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible << w->objectName();
    }
    QCOMPARE(visible, QStringList{"Form12"}); // at once, not only once the others are deleted
    QPointer<QWidget> help = windowOf(W::Help);
    QVERIFY(help && help->isVisible());
    QTRY_VERIFY(!help->isMinimized());
    // As the desktop has it: under mutter, on a loaded machine, Qt's own record
    // now and then stays empty although the window manager has given Help the
    // input focus (seen about once in eight runs), and keys reach Help.
    if (windowingSystem().programActivates)
        QTRY_VERIFY(activeOnTheDesktop(*help));
    for (WindowId f : allWindows)
        QCOMPARE(windowOf(f) != nullptr, f == W::Help);
    expectWindowsMatch(run.set());

    click(*help->findChild<QPushButton *>("Command1"));
    QCOMPARE(run.ended.count(), 1);
    deletePending();
    QVERIFY(!help);
}

// The program's own run, as main() starts it: the band window alone on the
// screen, and the run over, with exit code 0, once Quit has unloaded it.
void TestDesktop::runShowsTheBandWindowAndEndsAtQuit()
{
    QStringList visible;
    QTimer::singleShot(0, [&visible] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                visible << w->objectName();
        }
        if (QWidget *band = windowOf(W::Band))
            click(*band->findChild<QPushButton *>("Command2"));
    });
    // A run that does not end by itself fails here instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10'000);

    QCOMPARE(runProgram(*qobject_cast<QApplication *>(QCoreApplication::instance())), 0);
    QCOMPARE(visible, QStringList{"Form1"});
    deletePending();
    QVERIFY(!windowOf(W::Band));
}

VORNIX_GUI_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
