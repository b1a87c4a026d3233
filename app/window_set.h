// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which of the program's windows are loaded, shown or hidden, and the three
// operations that change it. The desktop layer carries out what this model
// decides; the model alone says when the program ends.

#include "editions/edition.h"
#include "lookup/forms.h"

#include <array>
#include <optional>

namespace vornix {

// The edition's windows, in identifier order. The 2002 edition lacks the
// Info, collaborations, Lyrics, picture and notice windows; their
// identifiers name nothing there.
#if VORNIX_EDITION_2002
inline constexpr std::array<FormId, 7> editionForms{FormId::Form1, FormId::Form2, FormId::Form3,
                                                    FormId::Form5, FormId::Form6, FormId::Form9,
                                                    FormId::Form12};
#else
inline constexpr std::array<FormId, 12> editionForms = allForms;
#endif

enum class WindowState { NotLoaded, Shown, Hidden };

// What the desktop does for each transition the model makes.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void load(FormId form) = 0;          // create afresh, run its load action
    virtual void showLoaded(FormId form) = 0;    // first showing: designed position, activated
    virtual void showAgain(FormId form) = 0;     // after a hide: where it was left, activated
    virtual void bringToFront(FormId form) = 0;  // already shown
    virtual void hide(FormId form) = 0;
    virtual void unload(FormId form) = 0;        // discard with its texts
    virtual void endProgram() = 0;               // no window is loaded any more
};

class WindowSet {
public:
    explicit WindowSet(WindowHost &host) : host_(host) {}

    WindowState state(FormId form) const { return states_[index(form)]; }
    bool loaded(FormId form) const { return state(form) != WindowState::NotLoaded; }
    bool ended() const { return ended_; }
    // The one catalogue window shown, if exactly one is.
    std::optional<FormId> currentCatalogue() const;

    void show(FormId form);
    void hide(FormId form);
    void unload(FormId form);

private:
    static int index(FormId form) { return static_cast<int>(form) - 1; }
    void set(FormId form, WindowState s) { states_[index(form)] = s; }

    WindowHost &host_;
    std::array<WindowState, 12> states_{};
    bool ended_ = false;
};

} // namespace vornix
