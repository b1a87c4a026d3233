// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help window: where the help is. The first edition names the help
// file; the 2002 edition links to the website, where the file is. Rows in
// stacking order, the first on top; positions and sizes in twips.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

#if VORNIX_EDITION_2002
constexpr Rgb lightGrey = rgb(192, 192, 192);
constexpr DesignFont text{9.75, false};
constexpr Look note{rgb(0, 0, 0), std::nullopt, true, Align::Centre, text};
constexpr Look link{rgb(0, 0, 255), lightGrey, false, Align::Centre, text, false, Pointer::ArrowQuestion};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    button("Command1",                      {4260, 1320, 900,  360},  "OK"),
    label("Label2",                         {1920, 840,  1305, 240},  "( click the link )", note),
    label("Label7",                         {960,  600,  3270, 240},  release::website, link),
    label("Label1",                         {1335, 360,  2475, 240},  "Download the help file from:", note),
};
// clang-format on

constexpr Click clicks[] = {
    {"Command1", ClickAction::Ok},
    {"Label7", ClickAction::Web},
};
#else
constexpr Look redNote{rgb(255, 0, 0), std::nullopt, true, Align::Centre, DesignFont{13.5, false}};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    button("Command1",                      {4260, 1320, 900,  360},  "OK"),
    label("Label1",                         {135,  570,  4875, 510},  "Please see the Help.doc for help.", redNote),
};
// clang-format on

constexpr Click clicks[] = {
    {"Command1", ClickAction::Ok},
};
#endif

constexpr std::string_view tabOrder[] = {"Command1"};

} // namespace

const SecondaryDesign helpWindow{
    .form = WindowId::Help,
    .caption = "Help",
    .position = {4365, 1770},
    .clientWidth = 5295,
    .clientHeight = 1785,
    .sizable = true,
    .titleBar = TitleBar::Full,
    .background = ofEdition(rgb(255, 255, 255), rgb(192, 192, 192)),
    .controls = controls,
    .tabOrder = tabOrder,
    .clicks = clicks,
};

template <>
const SecondaryDesign &designOf<WindowId::Help>()
{
    return helpWindow;
}

} // namespace vornix::secondary
