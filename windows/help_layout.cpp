// The Help window: where the help is. Rows in stacking order, the first on
// top; positions and sizes in twips.

#include "windows/secondary_layout.h"

namespace vornix::secondary {

namespace {

using namespace layout;

constexpr Look redNote{qRgb(255, 0, 0), std::nullopt, true, Align::Centre, DesignFont{13.5, false}};

//                                           left, top   width × height
constexpr Control controls[] = {
    button("Command1",                      {4260, 1320, 900,  360},  "OK"),
    label("Label1",                         {135,  570,  4875, 510},  "Please see the Help.doc for help.", redNote),
};

constexpr std::string_view tabOrder[] = {"Command1"};

constexpr Click clicks[] = {
    {"Command1", ClickAction::Ok},
};

} // namespace

const SecondaryDesign helpWindow{
    .form = FormId::Form12,
    .caption = "Help",
    .position = {4365, 1770},
    .clientWidth = 5295,
    .clientHeight = 1785,
    .sizable = true,
    .titleBar = TitleBar::Full,
    .inTaskbar = true,
    .background = qRgb(255, 255, 255),
    .font = {8.25, false},
    .icon = ":/icons/secondary",
    .controls = controls,
    .tabOrder = tabOrder,
    .clicks = clicks,
    .load = std::nullopt,
};

} // namespace vornix::secondary
