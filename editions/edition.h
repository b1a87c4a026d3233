// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which edition this build is. The build sets VORNIX_EDITION_2002 for every
// file of an edition's libraries, programs and tests.

#include <type_traits>

#ifndef VORNIX_EDITION_2002
#error "VORNIX_EDITION_2002 is set by the build for each edition"
#endif

namespace vornix {

inline constexpr bool edition2002 = VORNIX_EDITION_2002;

// A value as the first edition has it, or as the 2002 edition changed it.
// Both are constants, so only the edition's own reaches its program.
template <class T>
constexpr T ofEdition(T first, std::type_identity_t<T> in2002)
{
    return edition2002 ? in2002 : first;
}

} // namespace vornix
