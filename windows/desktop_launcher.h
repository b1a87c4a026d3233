// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's own mail client and web browser, started and left alone.

#include "windows/secondary_windows.h"

namespace vornix {

class DesktopLauncher : public Launcher {
public:
    void openMail(std::string_view address) override;
    void openWeb(std::string_view address) override;
};

} // namespace vornix
