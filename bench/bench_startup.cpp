// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: each edition's program from its start to the band window's first
// paint and its end, next to a bare Qt program that shows an empty window of
// the same size to its first paint and ends. Whole processes, run in turn
// (program, bare, program, bare, ...) so that a change in the machine's load
// touches both alike; medians of the wall time and of the peak resident
// memory, beside their budgets. The CPU time is printed too, without a
// budget: on a busy machine it varies less than the wall time.
//
// Qt-free on purpose: what this process holds in memory when it starts a
// child can count towards the child's peak.

#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double timeBudget = 1.15;
constexpr double memoryBudget = 1.10;
constexpr int defaultRuns = 15;

struct Edition {
    const char *label;
    const char *program;
};

const Edition editions[] = {
    {"VORNIX", FIRST_PAINT_VORNIX},
    {"VORNIX 2002", FIRST_PAINT_VORNIX_2002},
};

struct Samples {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakMiB;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "WxH" from the "painted WxH" line both programs print at their first paint.
std::string paintedSize(const std::string &output)
{
    const std::string tag = "painted ";
    const std::size_t at = output.find(tag);
    if (at == std::string::npos)
        return {};
    const std::size_t end = output.find('\n', at);
    return output.substr(at + tag.size(), end == std::string::npos ? end : end - at - tag.size());
}

// Runs the program once; it must reach its first paint and end well.
ChildRun runToFirstPaint(const std::vector<std::string> &command, const std::string &platform)
{
    ChildRun run = runChild(command, {"QT_QPA_PLATFORM=" + platform});
    if (run.exitCode != 0 || paintedSize(run.output).empty()) {
        std::fprintf(stderr, "bench_startup: %s on %s did not end at its first paint (exit code %d):\n%s\n",
                     command.front().c_str(), platform.c_str(), run.exitCode, run.output.c_str());
        std::exit(1);
    }
    return run;
}

void add(Samples &samples, const ChildRun &run)
{
    samples.seconds.push_back(run.seconds);
    samples.cpuSeconds.push_back(run.cpuSeconds);
    samples.peakMiB.push_back(run.peakMiB);
}

const char *verdict(double ratio, double budget) { return ratio <= budget ? "within" : "over"; }

void measure(const std::string &platform, int runs)
{
    struct Pair {
        const Edition &edition;
        std::string size; // of the band window, the bare window's too
        std::vector<std::string> bare;
        Samples programRuns, bareRuns;
    };
    std::vector<Pair> pairs;
    // One unmeasured run of each first: it reads the programs and the
    // libraries into the file cache, and tells the band window's size.
    for (const Edition &edition : editions) {
        const std::string size = paintedSize(runToFirstPaint({edition.program}, platform).output);
        const std::size_t x = size.find('x');
        pairs.push_back({edition, size, {FIRST_PAINT_BARE, size.substr(0, x), size.substr(x + 1)}, {}, {}});
        const std::string bareSize = paintedSize(runToFirstPaint(pairs.back().bare, platform).output);
        if (bareSize != size) {
            std::fprintf(stderr, "bench_startup: the bare window painted at %s, not at %s\n", bareSize.c_str(),
                         size.c_str());
            std::exit(1);
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (Pair &pair : pairs) {
            add(pair.programRuns, runToFirstPaint({pair.edition.program}, platform));
            add(pair.bareRuns, runToFirstPaint(pair.bare, platform));
        }
    }

    std::printf("\nStart-up to the band window's first paint, then exit (QT_QPA_PLATFORM=%s):\n"
                "medians of %d runs of each, taken in turn with the bare program's\n",
                platform.c_str(), runs);
    std::printf("%-12s %-22s %9s %9s %9s\n", "edition", "", "wall ms", "CPU ms", "peak MiB");
    for (const Pair &pair : pairs) {
        const double bareSeconds = median(pair.bareRuns.seconds), seconds = median(pair.programRuns.seconds);
        const double bareCpu = median(pair.bareRuns.cpuSeconds), cpu = median(pair.programRuns.cpuSeconds);
        const double bareMiB = median(pair.bareRuns.peakMiB), mib = median(pair.programRuns.peakMiB);
        const double timeRatio = seconds / bareSeconds, memoryRatio = mib / bareMiB;
        const std::string bareLabel = "bare window " + pair.size;
        std::printf("%-12s %-22s %9.1f %9.1f %9.1f\n", pair.edition.label, bareLabel.c_str(), bareSeconds * 1e3,
                    bareCpu * 1e3, bareMiB);
        std::printf("%-12s %-22s %9.1f %9.1f %9.1f\n", "", "the program", seconds * 1e3, cpu * 1e3, mib);
        std::printf("%-12s %-22s %9.2f %9.2f %9.2f\n", "", "the program / bare", timeRatio, cpu / bareCpu,
                    memoryRatio);
        std::printf("%-12s %-22s %9.2f %9s %9.2f\n", "", "budget", timeBudget, "-", memoryBudget);
        std::printf("%-12s %-22s %9s %9s %9s\n", "", "", verdict(timeRatio, timeBudget), "",
                    verdict(memoryRatio, memoryBudget));
    }
}

} // namespace

// Optional argument: the number of measured runs of each program.
int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultRuns;
    measure("offscreen", runs);
    // On the desktop as well when there is one.
    if (const char *display = std::getenv("DISPLAY"); display && *display)
        measure("xcb", runs);
    return 0;
}
