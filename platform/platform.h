// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windowing system the program runs on: what it does by itself, which
// the windows and the suites ask here, and what the program asks of it beyond
// Qt. One file a system: x11.cpp, wayland.cpp, windows.cpp, browser.cpp, and
// plain.cpp for a Qt platform with no desktop of its own (offscreen). The
// build takes those its Qt can run on; the platform Qt runs on picks one.
// Workarounds of other projects' bugs are in workarounds.h.

#include <QString>
#include <QWidget>

namespace vornix {

// Hands the address to Qt's opener (plain.cpp): the way of the systems whose
// desktop Qt knows how to reach.
void openWithQt(const QString &address);

// Each system states where it differs from these: what a desktop with a
// window manager does, and nothing asked of it beyond Qt.
struct WindowingSystem {
    enum Kind { X11, Wayland, Windows, Browser, Plain };
    Kind kind;
    // A window goes where the program puts it, and its place can be read back
    // (under Wayland the compositor places windows and tells nobody where).
    bool programPlaces = true;
    // The program can ask for a window's activation (under Wayland the
    // compositor alone activates, and only a window that comes on the screen
    // afresh).
    bool programActivates = true;
    // A window coming on the screen is activated: everywhere but under a
    // compositor without a seat (headless weston).
    bool activatesNewWindows = true;
    // A minimised window is reported as such, and comes back to the screen
    // when its state is put back (a Wayland compositor does neither: only a
    // new surface comes on the screen).
    bool reportsMinimised = true;
    // A maximised window must take the size it is given, even one of a fixed
    // size, or the compositor ends the connection (Wayland).
    bool maximisedTakesTheSize = false;

    // Keeps the window out of the taskbar (and the pager, where there is one).
    // Called before every showing.
    void (*keepOutOfTaskbar)(QWidget &window) = [](QWidget &) {};
    // Maps the window, which asks the window manager to take it out of the
    // iconic state; a window already mapped is left as it is (X11 only).
    void (*mapIconic)(QWidget &window) = [](QWidget &) {};
    // Hands a mailto: or web address to the desktop, which opens the mail
    // client or browser. The address goes as one argument, never through a
    // shell, and nobody waits for what it starts or hears whether it could.
    void (*openWithDesktop)(const QString &address) = openWithQt;
    // The last window is unloaded and the program ends. On a desktop Qt's
    // event loop returns and the process ends: nothing more to do. In a
    // browser the loop never returns and the page would keep a dead canvas:
    // the page is told.
    void (*programEnded)() = [] {};
};

// The one the program runs on, once the application object exists.
const WindowingSystem &windowingSystem();

// Each system's own, where the build has it (platform.cpp picks).
extern const WindowingSystem x11System;
extern const WindowingSystem waylandSystem;
extern const WindowingSystem windowsSystem;
extern const WindowingSystem browserSystem;
extern const WindowingSystem plainSystem;

} // namespace vornix
