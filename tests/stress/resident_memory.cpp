// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resident_memory.h"

#if defined(__linux__)
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#endif

namespace vornix {

#if defined(__linux__)
std::optional<std::int64_t> residentBytes()
{
    // Free pages the allocator keeps for later are handed back first, so that
    // what is counted is memory in use, not a high-water mark of the heap.
    malloc_trim(0);
    // /proc/self/statm: total and resident size, in pages.
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return std::nullopt;
    long total = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &total, &resident) == 2;
    std::fclose(statm);
    if (!read)
        return std::nullopt;
    return std::int64_t(resident) * sysconf(_SC_PAGESIZE);
}
#else
std::optional<std::int64_t> residentBytes() { return std::nullopt; }
#endif

} // namespace vornix
