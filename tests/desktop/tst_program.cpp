// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program as main() builds it: the real secondary windows beside
// the catalogue windows, with launches recorded instead of made.

#include "desktop_test.h"

#include "catalogue/tables.h"

#include <QPointer>

using namespace vornix;
using namespace vornix::guitest;
using namespace vornix::desktoptest;

using F = FormId;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void aboutChosenTwiceOpensOneWindow();
    void pictureRoundTrip();
    void quitWithEverySecondaryWindowOpen();
};

// A second About window would fail the test inside windowOf(), and a rebuilt one would leave the
// QPointer null, so the comparison passes only for the original object.
void TestProgram::aboutChosenTwiceOpensOneWindow()
{
    ProgramRun run;
    QWidget *band = windowOf(F::Form1);
    CHOOSE(*band, "help", "About");
    QPointer<QWidget> about = windowOf(F::Form2);
    QVERIFY(about);
    CHOOSE(*band, "help", "About");
    QCOMPARE(windowOf(F::Form2), about.data());
    expectWindowsMatch(run.set());
}

// Clicking the picture hides About instead of unloading it, which is why the bare pointer can
// still be compared after the picture window's OK.
void TestProgram::pictureRoundTrip()
{
    ProgramRun run;
    CHOOSE(*windowOf(F::Form1), "help", "About");
    QWidget *about = windowOf(F::Form2);
    click(*about->findChild<QWidget *>("Image1"));
    QCOMPARE(run.set().state(F::Form2), WindowState::Hidden);
    QVERIFY(windowOf(F::Form10) && windowOf(F::Form10)->isVisible());
    expectWindowsMatch(run.set());

    click(*windowOf(F::Form10)->findChild<QPushButton *>("Command1"));
    deletePending();
    QCOMPARE(windowOf(F::Form2), about); // the same window, shown again as it was
    QVERIFY(about->isVisible());
    QVERIFY(!windowOf(F::Form10));
    expectWindowsMatch(run.set());
}

void TestProgram::quitWithEverySecondaryWindowOpen()
{
    ProgramRun run;
    QWidget *band = windowOf(F::Form1);
    CHOOSE(*band, "help", "About");
    CHOOSE(*band, "View", "Statistics");
    CHOOSE(*band, "View", "Lyrics");
    CHOOSE(*band, "File", "Print");
    CHOOSE(*band, "help", "HelpMe");
    auto *code = qobject_cast<QLineEdit *>(control(*band, "txtCode"));
    // The Info window is opened by typing a guard code, taken here from the lookup table. A guard
    // code also empties the box, so a further one starts from no text.
    for (const SpecialRule &rule : lookupTable(F::Form1).specials) {
        if (rule.kind == RuleKind::Guard)
            QTest::keyClicks(code, QString::fromLatin1(rule.codes.front()));
    }
    QVERIFY(windowOf(F::Form4));
    // About is now loaded but hidden and the picture window is open, so Quit has to unload a
    // hidden window as well as visible ones.
    click(*windowOf(F::Form2)->findChild<QWidget *>("Image1"));
    expectWindowsMatch(run.set());

    click(*control(*band, "Command2"));
    deletePending();
    // Quit spares the Help window, Form12, so the program has not ended yet; that window's OK
    // unloads the last one and brings the single programEnded.
    for (FormId f : allForms)
        QCOMPARE(run.set().loaded(f), f == F::Form12);
    expectWindowsMatch(run.set());
    QCOMPARE(run.ended.count(), 0);

    click(*windowOf(F::Form12)->findChild<QPushButton *>("Command1"));
    QCOMPARE(run.ended.count(), 1);
    QVERIFY(run.launcher.launched.empty());
}

VORNIX_GUI_TEST_MAIN(TestProgram)
#include "tst_program.moc"
