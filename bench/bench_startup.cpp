// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: each edition's program from its start to the band window's first
// paint and its end, next to the fair floor: the same band window written the
// plain way (a hand-built QMainWindow with the same menu bar and controls, no
// tables, no program), and, as a second line, a bare Qt program that shows an
// empty window of the same size. Each shows its window to its first paint and
// ends. Whole processes, run in turn (program, plain, bare, program, ...) so
// that a change in the machine's load touches all alike; medians of the wall
// time and of the peak resident memory, the program's beside its budgets
// against the plain window. The CPU time is printed too, without a budget: on
// a busy machine it varies less than the wall time.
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

// Against the plain window.
constexpr double timeBudget = 1.10;
constexpr double memoryBudget = 1.05;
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

struct Medians {
    double seconds, cpuSeconds, peakMiB;
};

Medians medians(const Samples &samples)
{
    return {median(samples.seconds), median(samples.cpuSeconds), median(samples.peakMiB)};
}

void printLine(const char *edition, const std::string &label, const Medians &m)
{
    std::printf("%-12s %-26s %9.1f %9.1f %9.1f\n", edition, label.c_str(), m.seconds * 1e3, m.cpuSeconds * 1e3,
                m.peakMiB);
}

void printRatios(const std::string &label, const Medians &program, const Medians &floor)
{
    std::printf("%-12s %-26s %9.2f %9.2f %9.2f\n", "", label.c_str(), program.seconds / floor.seconds,
                program.cpuSeconds / floor.cpuSeconds, program.peakMiB / floor.peakMiB);
}

void measure(const std::string &platform, int runs)
{
    struct Floors {
        const Edition &edition;
        std::string size; // of the band window, the bare window's too
        std::vector<std::string> bare;
        Samples programRuns, plainRuns, bareRuns;
    };
    std::vector<Floors> editionsMeasured;
    // One unmeasured run of each first: it reads the programs and the
    // libraries into the file cache, and tells the band window's size.
    for (const Edition &edition : editions) {
        const std::string size = paintedSize(runToFirstPaint({edition.program}, platform).output);
        const std::size_t x = size.find('x');
        editionsMeasured.push_back(
            {edition, size, {FIRST_PAINT_BARE, size.substr(0, x), size.substr(x + 1)}, {}, {}, {}});
        for (const std::vector<std::string> &floor :
             {std::vector<std::string>{FIRST_PAINT_PLAIN}, editionsMeasured.back().bare}) {
            const std::string floorSize = paintedSize(runToFirstPaint(floor, platform).output);
            if (floorSize != size) {
                std::fprintf(stderr, "bench_startup: %s painted at %s, not at %s\n", floor.front().c_str(),
                             floorSize.c_str(), size.c_str());
                std::exit(1);
            }
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (Floors &e : editionsMeasured) {
            add(e.programRuns, runToFirstPaint({e.edition.program}, platform));
            add(e.plainRuns, runToFirstPaint({FIRST_PAINT_PLAIN}, platform));
            add(e.bareRuns, runToFirstPaint(e.bare, platform));
        }
    }

    std::printf("\nStart-up to the band window's first paint, then exit (QT_QPA_PLATFORM=%s):\n"
                "medians of %d runs of each, taken in turn\n",
                platform.c_str(), runs);
    std::printf("%-12s %-26s %9s %9s %9s\n", "edition", "", "wall ms", "CPU ms", "peak MiB");
    for (const Floors &e : editionsMeasured) {
        const Medians program = medians(e.programRuns), plain = medians(e.plainRuns), bare = medians(e.bareRuns);
        printLine(e.edition.label, "plain band window", plain);
        printLine("", "bare window " + e.size, bare);
        printLine("", "the program", program);
        printRatios("the program / plain", program, plain);
        std::printf("%-12s %-26s %9.2f %9s %9.2f\n", "", "budget", timeBudget, "-", memoryBudget);
        std::printf("%-12s %-26s %9s %9s %9s\n", "", "", verdict(program.seconds / plain.seconds, timeBudget), "",
                    verdict(program.peakMiB / plain.peakMiB, memoryBudget));
        printRatios("the program / bare", program, bare);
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
