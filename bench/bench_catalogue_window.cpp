// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the live lookup costs on the desktop: a key press in a catalogue
// window's code box, from the key event to the fields being set, the same key
// press up to the painted frame, as the user sees it, and a 1 MB paste into
// the box, each next to the same input into a bare QLineEdit with no handler.

#include "catalogue/tables.h"
#include "windows/catalogue_form.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <map>
#include <string>

using namespace vornix;

namespace {

const std::string bare = "bare QLineEdit";
constexpr double keyPressBudget = 1.2;

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so for every window it shows; nothing to see.
void dropPlatformLimits(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        defaultHandler(type, context, message);
}

std::string formLabel(WindowId form) { return std::string(designName(form)); }

void show(QWidget &window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

// One iteration is two key presses: a letter, then Backspace, each a full lookup.
void typeAndDelete(benchmark::State &state, QLineEdit *box)
{
    QTest::keyClicks(box, "zz");
    for (auto _ : state) {
        QTest::keyClick(box, 'q');
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(2 * state.iterations());
}

// The event loop run until the window has painted what changed: the update
// request that carries the repaint of a top-level window, handled to its end
// (the paint and the flush of the frame).
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget &window) { window.installEventFilter(this); }

    void waitForFrame()
    {
        framed_ = false;
        while (!framed_)
            QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            framed_ = true;
        return false;
    }

private:
    bool framed_ = false;
};

// As typeAndDelete, each key press followed by the frame that shows it.
void typeAndDeleteToFrame(benchmark::State &state, QWidget &window, QLineEdit *box)
{
    FrameWatch watch(window);
    QTest::keyClicks(box, "zz");
    watch.waitForFrame();
    for (auto _ : state) {
        QTest::keyClick(box, 'q');
        watch.waitForFrame();
        QTest::keyClick(box, Qt::Key_Backspace);
        watch.waitForFrame();
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void keyPressToFrameInWindow(benchmark::State &state, WindowId form)
{
    CatalogueForm window(form);
    show(window);
    typeAndDeleteToFrame(state, window, window.findChild<QLineEdit *>("txtCode"));
}

void keyPressToFrameInBareBox(benchmark::State &state)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    show(window);
    typeAndDeleteToFrame(state, window, box);
}

void keyPressInWindow(benchmark::State &state, WindowId form)
{
    CatalogueForm window(form);
    show(window);
    typeAndDelete(state, window.findChild<QLineEdit *>("txtCode"));
}

void keyPressInBareBox(benchmark::State &state)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    show(window);
    typeAndDelete(state, box);
}

void pasteInto(benchmark::State &state, QLineEdit *box)
{
    QGuiApplication::clipboard()->setText(QString(1 << 20, 'y'));
    box->setFocus();
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        state.PauseTiming();
        box->clear();
        state.ResumeTiming();
    }
}

void pasteInWindow(benchmark::State &state, WindowId form)
{
    CatalogueForm window(form);
    show(window);
    pasteInto(state, window.findChild<QLineEdit *>("txtCode"));
}

void pasteInBareBox(benchmark::State &state)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    box->setMaxLength(std::numeric_limits<int>::max()); // as the code box: take it whole
    show(window);
    pasteInto(state, box);
}

// Prints the table as usual, then each window's time over the bare box's.
// CPU time: the machine may be busy with other work, and all of this runs on
// the one thread.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // budget: the most a window may take, in times the bare box; 0 for none.
    void printRatios(const char *what, double budget) const
    {
        const std::string prefix = std::string(what) + "/";
        const auto base = seconds_.find(prefix + bare);
        if (base == seconds_.end())
            return;
        for (const auto &[name, seconds] : seconds_) {
            if (!name.starts_with(prefix) || name == base->first)
                continue;
            const double ratio = seconds / base->second;
            if (budget > 0)
                std::printf("%-28s %6.2f x the bare box  budget %4.2f  %s\n", name.c_str(), ratio, budget,
                            ratio <= budget ? "within" : "over");
            else
                std::printf("%-28s %6.2f x the bare box  no budget\n", name.c_str(), ratio);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(dropPlatformLimits);
    QApplication app(argc, argv);
    substituteDesignFamily();

    for (WindowId form : catalogueWindows) {
        benchmark::RegisterBenchmark(("key press/" + formLabel(form)).c_str(), keyPressInWindow, form)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("key press to frame/" + formLabel(form)).c_str(), keyPressToFrameInWindow, form)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("1 MB paste/" + formLabel(form)).c_str(), pasteInWindow, form)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::RegisterBenchmark(("key press/" + bare).c_str(), keyPressInBareBox)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("key press to frame/" + bare).c_str(), keyPressToFrameInBareBox)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("1 MB paste/" + bare).c_str(), pasteInBareBox)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nCatalogue windows against a bare QLineEdit, CPU time\n");
    reporter.printRatios("key press", keyPressBudget);
    reporter.printRatios("key press to frame", 0);
    reporter.printRatios("1 MB paste", 0);
    benchmark::Shutdown();
    return 0;
}
