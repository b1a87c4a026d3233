// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The process's resident memory, where the platform tells it.

#include <cstdint>
#include <optional>

namespace vornix {

// Bytes; nothing on platforms not handled yet.
std::optional<std::int64_t> residentBytes();

} // namespace vornix
