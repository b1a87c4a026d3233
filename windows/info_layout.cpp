// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Info window: the notice that the band catalogue leaves out the
// compilations and live albums, opened by their codes in the band window.
// One frame holds everything; rows in stacking order, the first on top;
// positions and sizes in twips, inside the frame from the second row on.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

constexpr Look plain{std::nullopt, std::nullopt, false, Align::Centre, std::nullopt};
constexpr Look heading{std::nullopt, std::nullopt, false, Align::Centre, DesignFont{8.25, true}};
constexpr Look warning{rgb(255, 0, 0), std::nullopt, false, Align::Centre, DesignFont{9.75, true}, true};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    frame("Frame2",                         {105,  90,   4425, 1815}, ""),
    in("Frame2", button("Command1",         {3450, 1350, 900,  360},  "OK")),
    in("Frame2", label("Label5",            {1455, 1080, 1455, 285},  "(See the Help file.)", plain)),
    in("Frame2", label("Label6",            {75,   600,  4290, 570},  "Compilations and Live albums not included.", warning)),
    in("Frame2", label("Label3",            {1860, 165,  735,  255},  "VORNIX", heading)),
};
// clang-format on

} // namespace

const SecondaryDesign infoWindow{
    .form = WindowId::Info,
    .caption = "Info",
    .position = {4965, 1590},
    .clientWidth = 4635,
    .clientHeight = 2010,
    .sizable = false,
    .titleBar = TitleBar::Bare,
    .controls = controls,
};

template <>
const SecondaryDesign &designOf<WindowId::Info>()
{
    return infoWindow;
}

} // namespace vornix::secondary
