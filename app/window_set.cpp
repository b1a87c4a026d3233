// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_set.h"

namespace vornix {

std::optional<WindowId> WindowSet::currentCatalogue() const
{
    std::optional<WindowId> current;
    for (WindowId form : catalogueWindows) {
        if (state(form) != WindowState::Shown)
            continue;
        if (current)
            return std::nullopt;
        current = form;
    }
    return current;
}

void WindowSet::show(WindowId form)
{
    if (ended_)
        return;
    if (!loaded(form))
        host_.load(form);
    set(form, WindowState::Shown);
    host_.show(form);
}

void WindowSet::hide(WindowId form)
{
    if (state(form) != WindowState::Shown)
        return;
    set(form, WindowState::Hidden);
    host_.hide(form);
}

void WindowSet::unload(WindowId form)
{
    if (!loaded(form))
        return;
    set(form, WindowState::NotLoaded);
    host_.unload(form);
    for (WindowId f : allWindows) {
        if (loaded(f))
            return;
    }
    ended_ = true;
    host_.endProgram();
}

} // namespace vornix
