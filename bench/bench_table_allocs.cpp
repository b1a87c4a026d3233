// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the heap allocations made for the catalogues and the lookup tables:
// before main (static initialisation) and on the first use of every table.
// The tables are meant to be static data, so both figures should be 0.
//
// A program of its own, without Google Benchmark, whose start-up would
// allocate too and blur the count before main.

#include "catalogue/tables.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main()
{
    const std::size_t beforeMain = allocations;
    for (vornix::WindowId form : vornix::catalogueWindows)
        (void)vornix::lookupTable(form);
    const std::size_t onFirstUse = allocations - beforeMain;

    // A figure of 0 means something only if the counter sees allocations.
    void *(*volatile allocate)(std::size_t) = ::operator new;
    ::operator delete(allocate(1));
    if (allocations != beforeMain + onFirstUse + 1) {
        std::fprintf(stderr, "bench_table_allocs: the counting allocator is not in use\n");
        return 1;
    }

    std::printf("\nHeap allocations for the catalogues and lookup tables (budget: 0)\n");
    std::printf("%-28s %8zu\n", "before main", beforeMain);
    std::printf("%-28s %8zu\n", "first use of every table", onFirstUse);
    return 0;
}
