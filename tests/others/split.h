// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts a catalogue text at every separator, as the multi-title forms join them.

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> split(std::string_view s, std::string_view sep)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = s.find(sep, at);
        parts.emplace_back(s.substr(at, next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + sep.size();
    }
}
