// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One lookup pass over the band window's table, next to its floor: a bare
// loop comparing the same text with a flat array of the same codes. Prints
// the medians side by side with the ratio and its budget.

#include "catalogue/tables.h"
#include "lookup/lookup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace vornix;

namespace {

// Times the real lookup on a window that only stores strings, and a plain comparison loop over the
// same codes. main picks the texts from the band window's table and registers a lookup and a floor
// benchmark for each under one case name. The reporter keeps their medians under those names, and
// the closing table pairs them again. The codes and cases are passed by reference, so they must
// stay in place until the benchmarks have run.
constexpr double budget = 1.5;

// The least a catalogue window can be: five texts, nothing drawn.
class BareWindow final : public CatalogueWindow {
public:
    explicit BareWindow(const LookupTable &table) : table_(table) {}

    bool codeBoxHolds(std::string_view c) const override { return code == c; }
    bool codeBoxEmpty() const override { return code.empty(); }
    // A new text runs a nested lookup before this returns. Text equal to the box's content stops
    // at once, which keeps a repeated write from recursing.
    void writeCodeBox(std::string_view text) override
    {
        if (code == text)
            return;
        code.assign(text);
        // Tells lookupPass that the box no longer holds the case's text.
        rewritten = true;
        runLookup(*this, table_);
    }
    void writeField(Field f, std::string_view text) override { fields[static_cast<int>(f)].assign(text); }
    void focusCodeBox() override {}
    void showInfoWindow() override {}

    std::string code;
    std::array<std::string, 4> fields;
    bool rewritten = false;

private:
    const LookupTable &table_;
};

// The views point into the table's own text, so the table must outlive them. Special codes come
// first, then the entries' codes, and duplicates are kept.
std::vector<std::string_view> allCodes(const LookupTable &table)
{
    std::vector<std::string_view> codes;
    for (const SpecialRule &rule : table.specials)
        codes.insert(codes.end(), rule.codes.begin(), rule.codes.end());
    for (const Section &section : table.catalogue)
        for (const Entry &entry : section.entries)
            for (std::string_view c : entry.codes.all())
                codes.push_back(c);
    return codes;
}

// Leaves the special codes out, so that the hit and longest cases are drawn from catalogue entries
// alone.
std::vector<std::string_view> entryCodes(const LookupTable &table)
{
    std::vector<std::string_view> codes;
    for (const Section &section : table.catalogue)
        for (const Entry &entry : section.entries)
            for (std::string_view c : entry.codes.all())
                codes.push_back(c);
    return codes;
}

struct Case {
    const char *name;
    std::string text;
    const char *missing; // why the case cannot run yet, or null
};

void lookupPass(benchmark::State &state, const LookupTable &table, const Case &c)
{
    BareWindow window(table);
    // Set directly, since writeCodeBox would already run a lookup before the timing starts.
    window.code = c.text;
    for (auto _ : state) {
        runLookup(window, table);
        if (window.rewritten) { // a special code rewrote the box: put the text back
            window.code = c.text;
            window.rewritten = false;
        }
    }
    // Marks the written fields as used, so that the compiler cannot drop the work that fills them.
    benchmark::DoNotOptimize(window.fields);
}

void floorPass(benchmark::State &state, const std::vector<std::string_view> &codes, const Case &c)
{
    const std::string text = c.text;
    for (auto _ : state) {
        // Counts matches instead of stopping at the first, so each pass goes through the whole
        // list wherever a hit lies.
        int matches = 0;
        for (std::string_view code : codes)
            matches += text == code;
        benchmark::DoNotOptimize(matches);
    }
}

// Keeps the median of each benchmark for the closing table.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    MedianKeeper() : ConsoleReporter(OO_Tabular) {} // no colour codes in logs
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Single repetitions have no aggregate name and are passed over. The key is the
            // registered name, such as "lookup/miss", which main looks up again.
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const LookupTable &band = lookupTable(WindowId::Band);
    const std::vector<std::string_view> codes = allCodes(band);
    const std::vector<std::string_view> entries = entryCodes(band);

    const char *noEntries = entries.empty() ? "the band catalogue has no entries yet" : nullptr;
    // The middle of the list: with 7 codes, index 3. An empty list is checked first, as it has no
    // element to take.
    const std::string_view hit = entries.empty() ? "" : entries[entries.size() / 2];
    // Of several codes of the greatest length, the first is taken.
    const std::string_view longest =
        entries.empty() ? "" : *std::ranges::max_element(entries, {}, &std::string_view::size);
    const std::string miss = "zzq";
    // The miss text is checked against the special codes too; if it is one of them, the case is
    // skipped and its reason printed. The last text is 1 << 20, or 1,048,576, characters long.
    const std::vector<Case> cases{
        {"miss", miss, std::ranges::find(codes, miss) == codes.end() ? nullptr : "the miss text is a code"},
        {"hit", std::string(hit), noEntries},
        {"longest code", std::string(longest), noEntries},
        {"1 MB text", std::string(1 << 20, 'A'), nullptr},
    };

    for (const Case &c : cases) {
        if (c.missing)
            continue;
        const std::string name(c.name);
        // Of five repetitions the median is the third in order of time, so one disturbed run does
        // not move the result.
        for (benchmark::internal::Benchmark *b :
             {benchmark::RegisterBenchmark(("lookup/" + name).c_str(),
                                           [&](benchmark::State &s) { lookupPass(s, band, c); }),
              benchmark::RegisterBenchmark(("floor/" + name).c_str(),
                                           [&](benchmark::State &s) { floorPass(s, codes, c); })})
            b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);
    }

    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nLookup pass over the band window's table (%zu codes), median ns a pass\n", codes.size());
    std::printf("%-14s %12s %12s %8s %8s\n", "case", "lookup", "floor", "ratio", "budget");
    for (const Case &c : cases) {
        const auto lookup = reporter.medians.find("lookup/" + std::string(c.name));
        const auto floor = reporter.medians.find("floor/" + std::string(c.name));
        // A case has no medians when it was skipped above or when a command-line filter left out
        // either of its two benchmarks.
        if (lookup == reporter.medians.end() || floor == reporter.medians.end()) {
            std::printf("%-14s %12s %12s %8s %8.2f  (%s)\n", c.name, "-", "-", "-", budget,
                        c.missing ? c.missing : "not run");
            continue;
        }
        // With a budget of 1.5, 300 ns over a floor of 200 ns gives 1.50 and is within; 310 ns
        // gives 1.55 and is over.
        const double ratio = lookup->second / floor->second;
        std::printf("%-14s %12.1f %12.1f %8.2f %8.2f  %s\n", c.name, lookup->second, floor->second, ratio, budget,
                    ratio <= budget ? "within" : "over");
    }
    return 0;
}
