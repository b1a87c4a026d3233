// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which of the program's windows are loaded, shown or hidden, and the three
// operations that change it. The desktop layer carries out what this model
// decides; the model alone says when the program ends.

#include "editions/windows.h"

#include <optional>

namespace vornix {

enum class WindowState { NotLoaded, Shown, Hidden };

// What the desktop does for each transition the model makes.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void load(WindowId form) = 0; // create afresh, run its load action
    // Into view, in front and active, whether it was shown, hidden or only
    // just loaded. A window keeps its place: the first showing puts it at its
    // designed place, a later one where it was left.
    virtual void show(WindowId form) = 0;
    virtual void hide(WindowId form) = 0;
    virtual void unload(WindowId form) = 0; // discard with its texts
    virtual void endProgram() = 0;          // no window is loaded any more
};

class WindowSet {
public:
    explicit WindowSet(WindowHost &host) : host_(host) {}

    WindowState state(WindowId form) const { return states_[form]; }
    bool loaded(WindowId form) const { return state(form) != WindowState::NotLoaded; }
    bool ended() const { return ended_; }
    // The one catalogue window shown, if exactly one is.
    std::optional<WindowId> currentCatalogue() const;

    void show(WindowId form);
    void hide(WindowId form);
    void unload(WindowId form);

private:
    void set(WindowId form, WindowState s) { states_[form] = s; }

    WindowHost &host_;
    WindowArray<WindowState> states_;
    bool ended_ = false;
};

} // namespace vornix
