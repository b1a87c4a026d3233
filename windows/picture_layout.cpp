// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture window: the About window's picture of the author, larger, with
// a greeting. Rows in stacking order, the first on top; positions and sizes
// in twips.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

// Over the picture's dark top-left corner.
constexpr Look greeting{rgb(255, 255, 255), std::nullopt, true, Align::Centre, DesignFont{12, true}};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    button("Command1",                      {915,  2205, 900,  360},  "OK"),
    label("Label1",                         {120,  90,   690,  270},  "Hello", greeting),
    picture("Image1",                       {105,  120,  1695, 1995}, ":/pictures/hobsnell.xpm", "Hobsnell",
            "The author's picture, larger", Pointer::Default),
};
// clang-format on

} // namespace

const SecondaryDesign pictureWindow{
    .form = WindowId::Picture,
    .caption = "Big Hobsnell",
    .position = {6090, 1485},
    .clientWidth = 1935,
    .clientHeight = 2625,
    .sizable = true,
    .titleBar = TitleBar::Bare,
    .controls = controls,
};

template <>
const SecondaryDesign &designOf<WindowId::Picture>()
{
    return pictureWindow;
}

} // namespace vornix::secondary
