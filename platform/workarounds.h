// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every workaround of another project's bug that the program carries, in one
// table (workarounds.cpp): the bug, where it was fixed if it was, the versions
// that have it. Each is compiled only for those versions and acts only on the
// windowing system that has the bug. VORNIX_WORKAROUNDS_OFF, names separated
// by commas, switches workarounds off for a run, to see whether the bug is
// still there:
//   VORNIX_WORKAROUNDS_OFF=wayland-frame-race tests/display/on-display --wayland -- ...
// The build's own, for compilers and packages, are in build_quirks.cmake.

#include <QWidget>

#include <functional>
#include <span>
#include <string_view>

namespace vornix {

enum class Workaround {
    // Qt's Wayland client before 6.4.3: a window hidden while its frame
    // thread destroys the frame callback it waits for.
    WaylandFrameRace,
    // Qt's Wayland client up to 6.8: the application object's teardown may
    // wait for ever for a display read that nobody cancels.
    WaylandTeardownHang,
    // Qt for the web from 6.5 on: a window's frame placed as its client area.
    BrowserFramePlace,
};

struct WorkaroundFacts {
    Workaround workaround;
    std::string_view name;     // as VORNIX_WORKAROUNDS_OFF names it
    std::string_view bug;      // what goes wrong without it
    std::string_view versions; // which have it, and where it was fixed
    bool compiled;             // this build's versions have the bug
};

std::span<const WorkaroundFacts> workarounds();

// Compiled in, the bug's windowing system in use, and not switched off.
bool workaroundActs(Workaround workaround);

// Hides the window, then calls hidden: at once, or where WaylandFrameRace
// acts, only between two of the window's frames, once it has stopped drawing
// and two update requests have come through (Qt lets one through only while
// no frame is pending, but may hand on one asked for before a newer frame),
// or after half a second without (a minimised window gets no frames). A hide
// asked for again while one waits replaces it.
void hideWindow(QWidget &window, std::function<void()> hidden = {});

// A hide still waiting for its moment is called off: the window stays shown.
void callOffHide(QWidget &window);

// Runs the event loop, but for the user's input, until no window waits to be
// hidden: half a second at the most.
void letWaitingHidesThrough();

} // namespace vornix
