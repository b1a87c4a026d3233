#include "resident_memory.h"

#if defined(__linux__)
#include <cstdio>
#include <unistd.h>
#endif

namespace vornix {

#if defined(__linux__)
std::optional<std::int64_t> residentBytes()
{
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
