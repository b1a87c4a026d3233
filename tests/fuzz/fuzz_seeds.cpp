// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzzer's seed corpus into the directory given: one input for
// every code of every window's table, putting that code into the window's
// box in one edit. Run before each fuzzing session, so codes added to the
// catalogues are seeds at once.

#include "catalogue/tables.h"
#include "tests/fuzz/edit_script.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

using namespace vornix;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    int written = 0;

    for (std::size_t w = 0; w < catalogueWindows.size(); ++w) {
        const std::string window(designName(catalogueWindows[w]));
        auto seed = [&](std::string_view code) {
            if (code.size() > 255) {
                std::fprintf(stderr, "fuzz-seeds: a code longer than one edit can carry\n");
                std::exit(1);
            }
            std::ofstream out(dir / (window + "-" + std::to_string(written++)), std::ios::binary);
            out.put(static_cast<char>(w));
            out.put(static_cast<char>(fuzz::Op::Replace));
            out.put(static_cast<char>(code.size()));
            out.write(code.data(), static_cast<std::streamsize>(code.size()));
        };
        const LookupTable &table = lookupTable(catalogueWindows[w]);
        for (const SpecialRule &rule : table.specials)
            for (std::string_view code : rule.codes)
                seed(code);
        for (const Section &section : table.catalogue)
            for (const Entry &entry : section.entries)
                for (std::string_view code : entry.codes.all())
                    seed(code);
    }
    std::printf("fuzz-seeds: %d seeds in %s\n", written, dir.c_str());
    return 0;
}
