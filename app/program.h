// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the user's commands do to the window set: menu items, Quit, close
// boxes, OK buttons, the About window's picture and the guard list's request
// for the Info window.

#include "app/menus.h"
#include "app/window_set.h"

namespace vornix {

class Program {
public:
    explicit Program(WindowHost &host) : windows_(host) {}

    const WindowSet &windows() const { return windows_; }

    void start();
    // An item of the given catalogue window's menu bar; greyed items do nothing.
    void choose(WindowId window, MenuItem item);
    void quitSequence();
    // The desktop's request to close a window, whether its design has a close box or not.
    void closeBox(WindowId window);
    void okButton(WindowId window);
    // Both do nothing in an edition without the window they show.
    void aboutPictureClicked();
    void infoRequested();

private:
    WindowSet windows_;
};

} // namespace vornix
