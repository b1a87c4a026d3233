// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which design each secondary window of the edition has. Free of Qt, as the
// designs are: the light web page's build reads them too.

#include "windows/secondary_layout.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vornix {

const SecondaryDesign &secondaryDesign(WindowId form)
{
    // The design of each secondary window of the edition's table.
    const SecondaryDesign *design = nullptr;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((form == secondaryWindows[I] ? design = &secondary::designOf<secondaryWindows[I]>() : design), ...);
    }(std::make_index_sequence<secondaryWindows.size()>());
    if (!design)
        std::abort(); // not a secondary window of this edition: a programming error
    // The table says which windows have a close box; the design's title bar has to agree.
    if (editionRow(form)->closeBox != (design->titleBar == TitleBar::Full)) {
        std::fprintf(stderr, "%s: the title bar and the edition's table disagree on the close box\n",
                     designName(form).data());
        std::abort();
    }
    return *design;
}

} // namespace vornix
