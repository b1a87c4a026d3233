// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The secondary windows: About, Statistics, Info, Lyrics, picture, notice and
// Help. Each is built loaded (controls created, load action run) at its
// designed position, and hands its OK button, close box and clicks to the
// program's commands.

#include "editions/windows.h"

#include <memory>
#include <string_view>

class QWidget;

namespace vornix {

class Program;

// Opens the desktop's mail client or web browser without waiting for it.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void openMail(std::string_view address) = 0; // bare address, no "mailto:"
    virtual void openWeb(std::string_view address) = 0;
};

// For the windows of secondaryWindows.
std::unique_ptr<QWidget> createSecondaryWindow(WindowId form, Program &program, Launcher &launcher);

} // namespace vornix
