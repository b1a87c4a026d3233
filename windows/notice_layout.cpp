// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice window: what Print, Tour Dates and Bootlegs show, an option
// not there yet. Rows in stacking order, the first on top; positions and
// sizes in twips.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

// Two lines high: the sentence wraps.
constexpr Look notice{std::nullopt, std::nullopt, false, Align::Centre, DesignFont{13.5, false}, true};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    button("Command1",                      {4260, 1320, 900,  360},  "OK"),
    label("Label1",                         {195,  435,  4875, 900},  "That option has not yet been implemented.", notice),
};
// clang-format on

} // namespace

const SecondaryDesign noticeWindow{
    .form = WindowId::Notice,
    .caption = "VORNIX",
    .position = {4350, 1770},
    .clientWidth = 5310,
    .clientHeight = 1770,
    .sizable = true,
    .titleBar = TitleBar::Full,
    .controls = controls,
};

template <>
const SecondaryDesign &designOf<WindowId::Notice>()
{
    return noticeWindow;
}

} // namespace vornix::secondary
