// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the program's name and version, its author's pen name,
// where to write to him and where the program lives on the web, and, in the
// first edition, his picture, which opens the picture window. One frame
// holds everything; rows in stacking order, the first on top; positions and
// sizes in twips, inside the frame from the second row on. The 2002 edition
// moved a few rows and has its own texts.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

constexpr Rgb blue = rgb(0, 0, 255);

constexpr Look plain(Align align) { return {std::nullopt, std::nullopt, false, align, std::nullopt}; }
constexpr Look heading{std::nullopt, std::nullopt, false, Align::Centre, DesignFont{8.25, true}};
constexpr Look longName{std::nullopt, std::nullopt, true, Align::Centre, std::nullopt};
constexpr Look address{blue, std::nullopt, false, Align::Left, std::nullopt, false, Pointer::ArrowQuestion};

//                                           left, top   width × height
// clang-format off
constexpr Control controls[] = {
    frame("Frame2",                         {75,   ofEdition(15, 0), 4710, 2040}, ""),
    in("Frame2", button("Command1",         {3735, 1605, 900,  360},  "OK")),
    in("Frame2", label("Label8",            {135,  375,  4455, 285},  "(Vault Of Rock Names: Initials Xpanded)", longName)),
#if !VORNIX_EDITION_2002
    in("Frame2", picture("Image1",          {3840, 735,  675,  780},  ":/pictures/hobsnell.xpm", "Hobsnell",
                         "The author's picture; a click shows it larger", Pointer::ArrowQuestion)),
#endif
    in("Frame2", label("Label4",            {45,   1725, 720,  240},  "Website",                  heading)),
    in("Frame2", label("Label2",            {165,  1440, 630,  255},  "Email",                    heading)),
    in("Frame2", label("Label7",            {765,  1710, 3570, 300},  release::quotedWebsite,     address)),
    in("Frame2", label("Label1",            {795,  1440, 2565, 225},
                       ofEdition<std::string_view>("\"hobsnell@example.org\"", "\"tiverk.mail@example.org\""), address)),
    in("Frame2", label("Label6",            {1650, 825,  1500, 270},
                       ofEdition<std::string_view>("Hobsnell", "Tiverk"), plain(Align::Centre))),
    in("Frame2", label("Label5",            {ofEdition(1665, 1680), ofEdition(1080, 1065), 1455, 285},
                       release::aboutVersion,     plain(Align::Centre))),
    in("Frame2", label("Label3",            {1995, 180,  735,  255},  "VORNIX",                   heading)),
};
// clang-format on

constexpr std::string_view tabOrder[] = {"Command1"};

constexpr Click clicks[] = {
    {"Command1", ClickAction::Ok},
    {"Label1", ClickAction::Mail},
    {"Label7", ClickAction::Web},
#if !VORNIX_EDITION_2002
    {"Image1", ClickAction::ShowPicture},
#endif
};

} // namespace

const SecondaryDesign aboutWindow{
    .form = WindowId::About,
    .caption = "About",
    .position = {ofEdition(4800, 4560), ofEdition(1515, 1500)},
    .clientWidth = 4905,
    .clientHeight = 2130,
    .sizable = false,
    .titleBar = TitleBar::Bare,
    .controls = controls,
    .tabOrder = tabOrder,
    .clicks = clicks,
};

template <>
const SecondaryDesign &designOf<WindowId::About>()
{
    return aboutWindow;
}

} // namespace vornix::secondary
