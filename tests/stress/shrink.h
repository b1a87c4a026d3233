// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shrinks a failing list of steps to a short one that still fails: delta
// debugging over subsequences, order kept. The result fails, and taking any
// one step out of it makes it pass.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vornix {

// fails(list) replays a candidate from scratch and says whether it still
// fails; it must hold for the list given.
template <class Step, class Fails>
std::vector<Step> shrinkFailure(std::vector<Step> failing, Fails fails)
{
    std::size_t parts = 2;
    while (failing.size() >= 2) {
        const std::size_t size = failing.size();
        parts = std::min(parts, size);
        auto bounds = [&](std::size_t i) { return std::pair{size * i / parts, size * (i + 1) / parts}; };
        bool reduced = false;
        // One part alone first: a small culprit is found in few replays.
        for (std::size_t i = 0; i < parts && !reduced; ++i) {
            const auto [from, to] = bounds(i);
            std::vector<Step> part(failing.begin() + from, failing.begin() + to);
            if (fails(part)) {
                failing = std::move(part);
                parts = 2;
                reduced = true;
            }
        }
        // Then everything but one part.
        for (std::size_t i = 0; i < parts && !reduced && parts > 2; ++i) {
            const auto [from, to] = bounds(i);
            std::vector<Step> rest(failing.begin(), failing.begin() + from);
            rest.insert(rest.end(), failing.begin() + to, failing.end());
            if (fails(rest)) {
                failing = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
            }
        }
        if (reduced)
            continue;
        if (parts == size)
            break; // every single step is needed
        parts = std::min(size, parts * 2);
    }
    return failing;
}

} // namespace vornix
