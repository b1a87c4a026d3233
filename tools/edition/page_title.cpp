// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the edition's band window caption, as its design holds it, on one
// line: the title of the edition's web page (dist/web).

#include "windows/catalogue_layout.h"

#include <cstdio>

int main()
{
    const std::string_view caption = vornix::catalogueDesign(vornix::WindowId::Band).caption;
    std::printf("%.*s\n", int(caption.size()), caption.data());
    return 0;
}
