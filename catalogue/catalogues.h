// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The built-in catalogues, and the band catalogue's share of the special
// codes. Each catalogue is constant data in its own file.

#include "editions/edition.h"
#include "lookup/catalogue_model.h"
#include "lookup/special_codes.h"

#include <span>
#include <string_view>

namespace vornix::catalogue {

Catalogue band();
#if !VORNIX_EDITION_2002
// The codes of the band's compilation and live albums, which the band catalogue leaves out.
std::span<const std::string_view> bandGuardCodes();
// A band song reachable from the solo window under a code of its own.
const special::GuestEntry &bandGuestSong();
#endif

Catalogue solo();
Catalogue precursor();
Catalogue laterGroup();

} // namespace vornix::catalogue
