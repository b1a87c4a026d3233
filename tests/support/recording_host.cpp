// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_host.h"

#include <utility>

namespace vornix {

void RecordingHost::step(HostStep step, WindowId form, const char *name, bool fits, const char *fault)
{
    const std::string window(designName(form));
    if (!fits)
        faults.push_back(window + ": " + fault);
    log.push_back(name + (" " + window));
    if (carryOut)
        carryOut(step, form);
}

void RecordingHost::load(WindowId form)
{
    const bool fresh = instance[form] == 0;
    instance[form] = ++created;
    shownBefore[form] = false;
    ++loads[form];
    step(HostStep::Load, form, "load", fresh, "loaded twice");
}

void RecordingHost::show(WindowId form)
{
    const bool fits = instance[form] != 0;
    if (visible[form]) {
        ++broughtToFront;
        return step(HostStep::Front, form, "front", fits, "brought to the front while not loaded");
    }
    visible[form] = true;
    if (std::exchange(shownBefore[form], true))
        return step(HostStep::ShowAgain, form, "show again", fits, "shown again while not loaded");
    step(HostStep::Show, form, "show", fits, "shown while not loaded");
}

void RecordingHost::hide(WindowId form)
{
    const bool fits = visible[form];
    visible[form] = false;
    step(HostStep::Hide, form, "hide", fits, "hidden while not shown");
}

void RecordingHost::unload(WindowId form)
{
    const bool fits = instance[form] != 0;
    instance[form] = 0;
    visible[form] = false;
    unloads.push_back(form);
    step(HostStep::Unload, form, "unload", fits, "unloaded while not loaded");
}

void RecordingHost::endProgram()
{
    ++ends;
    log.push_back("end");
}

} // namespace vornix
