// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the edition loaded and unloaded thousands of times, as the
// program does it: each cycle starts a program as main() does, opens every
// window through the program's own commands, lets them paint, runs the quit
// sequence, closes what outlives it, and lets the event loop's deferred
// deletion discard the windows. Nothing may stay behind: no widget, no leak
// (the sanitizer build checks at exit), no growth of resident memory.

#include "resident_memory.h"
#include "tests/support/desktop_test.h"

#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define VORNIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNIX_ASAN 1
#endif
#endif

using namespace vornix;
using namespace vornix::guitest;

namespace {

int cyclesWanted()
{
    bool set = false;
    const int cycles = qEnvironmentVariableIntValue("VORNIX_CHURN_CYCLES", &set);
    return set ? cycles : 10000;
}

} // namespace

class TestChurn : public QObject {
    Q_OBJECT

private slots:
    void everyWindowLoadedAndUnloaded();
};

void TestChurn::everyWindowLoadedAndUnloaded()
{
    const int cycles = cyclesWanted();
    QVERIFY(cycles >= 2);
    std::optional<std::int64_t> afterFirst;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        {
            ProgramRun run;
            Program &program = run.program();
            for (WindowId form : editionWindows) {
                if (!program.windows().loaded(form))
                    openThroughProgram(program, form);
                QVERIFY2(program.windows().loaded(form), designName(form).data());
            }
            QCoreApplication::processEvents(); // the shown windows paint

            program.quitSequence();
            for (WindowId form : editionWindows) {
                if (program.windows().loaded(form))
                    program.okButton(form);
            }
            QCOMPARE(run.ended.count(), 1);
            deletePending();
            QVERIFY2(QApplication::allWidgets().isEmpty(),
                     qPrintable(QString("cycle %1 left %2 widgets").arg(cycle).arg(QApplication::allWidgets().size())));
        }
        if (cycle == 0)
            afterFirst = residentBytes();
    }
    const std::optional<std::int64_t> afterLast = residentBytes();
    if (!afterFirst || !afterLast)
        QSKIP("Resident memory is not read on this platform");
    qInfo("%d cycles: resident memory %.2f MB after the first, %.2f MB after the last", cycles, *afterFirst / 1048576.0,
          *afterLast / 1048576.0);
#ifdef VORNIX_ASAN
    // AddressSanitizer holds freed memory in quarantine, so resident memory
    // grows without a leak; LeakSanitizer checks at exit instead.
    return;
#endif
    QVERIFY2(*afterLast - *afterFirst <= 2 * 1048576,
             qPrintable(QString("grew by %1 bytes").arg(*afterLast - *afterFirst)));
}

VORNIX_GUI_TEST_MAIN(TestChurn)
#include "tst_churn.moc"
