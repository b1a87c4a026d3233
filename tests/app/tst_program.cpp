// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program as main() builds it: the real secondary windows beside
// the catalogue windows, with launches recorded instead of made.

#include "tests/support/desktop_test.h"

#include "catalogue/tables.h"

#include <QPointer>

using namespace vornix;
using namespace vornix::guitest;

using W = WindowId;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void quitWithEverySecondaryWindowOpen();
};

// Opens the secondary windows through the band window's own menus, code field and picture, then
// quits by button. The Help window must be the only one left, and closing it must end the program.
void TestProgram::quitWithEverySecondaryWindowOpen()
{
    ProgramRun run;
    QWidget *band = windowOf(W::Band);
    CHOOSE(*band, "help", "About");
    CHOOSE(*band, "View", "Statistics");
    CHOOSE(*band, "View", "Lyrics");
    CHOOSE(*band, "File", "Print");
    CHOOSE(*band, "help", "HelpMe");
    auto *code = qobject_cast<QLineEdit *>(control(*band, "txtCode"));
    // Types the first code of each guard rule in the band window's table; the check below needs
    // the Info window to have come of it.
    for (const SpecialRule &rule : lookupTable(W::Band).specials) {
        if (rule.kind == RuleKind::Guard)
            QTest::keyClicks(code, QString::fromLatin1(rule.codes.front()));
    }
    QVERIFY(windowOf(W::Info));
    click(*windowOf(W::About)->findChild<QWidget *>("Image1"));
    expectWindowsMatch(run.set());

    click(*control(*band, "Command2"));
    // Comes before the checks so that widgets awaiting deletion are not still found beside the
    // model's set.
    deletePending();
    for (WindowId f : allWindows)
        QCOMPARE(run.set().loaded(f), f == W::Help);
    expectWindowsMatch(run.set());
    // Signalled only once Help closes, not by the quit itself.
    QCOMPARE(run.ended.count(), 0);

    click(*windowOf(W::Help)->findChild<QPushButton *>("Command1"));
    QCOMPARE(run.ended.count(), 1);
    QVERIFY(run.launcher.launches.empty());
}

VORNIX_GUI_TEST_MAIN(TestProgram)
#include "tst_program.moc"
