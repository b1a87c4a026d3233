// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/process_end.h"

#include "platform/workarounds.h"

#include <cstdio>
#include <cstdlib>

namespace vornix {

int endOfProcess(int exitCode)
{
    if (!workaroundActs(Workaround::WaylandTeardownHang))
        return exitCode;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

} // namespace vornix
