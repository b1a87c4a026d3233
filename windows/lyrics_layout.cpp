// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lyrics window: a place kept for the songs' words, which the program
// does not have yet; its load action says so. Rows in stacking order, the
// first on top; positions and sizes in twips.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    button("Command1",                      {8190, 4860, 1065, 420},  "OK"),
    scrollBar("HScroll1", Kind::HScrollBar, {90,   4380, 8850, 300},  "Lyrics, sideways"),
    scrollBar("VScroll1", Kind::VScrollBar, {9030, 105,  270,  4200}, "Lyrics, up and down"),
    disabledTextBox("Text1",                {105,  120,  8835, 4170}, "Lyrics"),
};
// clang-format on

// Text1 comes first but, disabled, passes the focus on to VScroll1.
constexpr std::string_view tabOrder[] = {"Text1", "VScroll1", "HScroll1", "Command1"};

} // namespace

const SecondaryDesign lyricsWindow{
    .form = WindowId::Lyrics,
    .caption = "Lyrics",
    .position = {1290, 3930},
    .clientWidth = 9345,
    .clientHeight = 5385,
    .sizable = true,
    .titleBar = TitleBar::Bare,
    .icon = ":/icons/lyrics",
    .controls = controls,
    .tabOrder = tabOrder,
    .load = LoadWrite{"Text1", "Not implemented yet."},
};

template <>
const SecondaryDesign &designOf<WindowId::Lyrics>()
{
    return lyricsWindow;
}

} // namespace vornix::secondary
