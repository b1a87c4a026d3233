// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A desktop of the tests' own: writes down every step the program asks of
// the desktop, keeps each window's state as a desktop would see it, and
// notes any step that does not fit that state. The model tests use it alone;
// the window tests have it carry each step out on real windows too. Free of
// Qt, like the model it serves.

#include "app/window_set.h"

#include <functional>
#include <string>
#include <vector>

namespace vornix {

enum class HostStep { Load, Show, ShowAgain, Front, Hide, Unload };

struct RecordingHost : WindowHost {
    std::vector<std::string> log; // "load Form10", "show again Form2", "end", in order
    WindowArray<int> instance;    // which load made the window, from 1; 0: not loaded
    WindowArray<bool> visible;
    WindowArray<bool> shownBefore; // since its load
    WindowArray<int> loads;        // loads of each window over the host's life
    std::vector<WindowId> unloads;
    int broughtToFront = 0;
    int created = 0;
    int ends = 0;
    std::vector<std::string> faults; // steps that do not fit the window's state
    // Runs after each step is written down, to carry it out.
    std::function<void(HostStep, WindowId)> carryOut;

    void load(WindowId form) override;
    // Written down as the desktop sees it: "show" (the first since the
    // window's load), "show again" (after a hide) or "front" (already shown).
    void show(WindowId form) override;
    void hide(WindowId form) override;
    void unload(WindowId form) override;
    void endProgram() override;

private:
    void step(HostStep step, WindowId form, const char *name, bool fits, const char *fault);
};

} // namespace vornix
