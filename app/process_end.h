// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the process ends once the program has: main() returns the exit code,
// and the application object's teardown follows, unless a bug in the
// windowing system's Qt makes that teardown unsafe (platform/workarounds.h):
// then the process ends here, its output flushed. The suites end the same way.

namespace vornix {

int endOfProcess(int exitCode);

} // namespace vornix
