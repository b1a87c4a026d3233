// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's controls as its design stores them: one row per control, in
// stacking order (the first lies on top), positions and sizes in twips.
// buildControls() turns such a table into widgets. The tables themselves
// need no Qt: the light web page (web/) reads them too.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class QWidget;

namespace vornix::layout {

// A colour as Qt's QRgb holds it, 0xAARRGGBB, opaque: the same number.
using Rgb = std::uint32_t;
constexpr Rgb rgb(int red, int green, int blue)
{
    return 0xff000000u | (Rgb(red & 0xff) << 16) | (Rgb(green & 0xff) << 8) | Rgb(blue & 0xff);
}

// The designs were drawn at 96 dots per inch: 15 twips a pixel. Qt's own
// high-DPI scaling takes these device-independent pixels from there.
constexpr int pixels(int twips) { return static_cast<int>(twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15)); }

enum class Kind {
    TextBox,         // single line
    DisabledTextBox, // single line, greyed: never focused or edited
    Button,
    Label,
    Line,
    Picture, // stretched to the control inside a fixed single border
    Frame,   // holds the controls that name it, in its own coordinates
    HScrollBar,
    VScrollBar,
};

// Labels, lines and pictures are drawn on the surface that holds them,
// beneath every frame, box, scroll bar and button, whatever their place in
// the table.
constexpr bool drawnOnSurface(Kind kind) { return kind == Kind::Label || kind == Kind::Line || kind == Kind::Picture; }

// The mouse pointer over a control.
enum class Pointer {
    Default,
    ArrowQuestion, // arrow with question mark: the control answers a click; a label is a link
};

enum class Align { Left, Centre, Right };

// A size of the designs' one font family, "MS Sans Serif".
struct DesignFont {
    double points;
    bool bold;
};

inline constexpr std::string_view designFamily = "MS Sans Serif";

struct Look {
    std::optional<Rgb> text;       // absent: the desktop's colour for the kind
    std::optional<Rgb> background; // absent: the desktop's colour for the kind
    bool transparent = false;      // labels: paint nothing behind the text
    Align align = Align::Left;
    std::optional<DesignFont> font; // absent: the window's default font
    bool wrap = false;              // labels: break the text into lines within the width
    Pointer pointer = Pointer::Default;
};

struct Control {
    std::string_view name;
    Kind kind;
    // A line runs from (left, top) to (left + width, top + height).
    int left, top, width, height;
    std::string_view caption;        // buttons, labels, frames; a picture's image resource
    std::string_view accessibleName; // empty: the caption
    Look look;
    std::string_view frame = {};       // the holding frame; empty: the window itself
    std::string_view description = {}; // for a screen reader: what a picture shows, what a colour means
};

struct Rect {
    int left, top, width, height;
};

struct Point {
    int x, y;
};

constexpr Control textBox(std::string_view name, Rect r, std::string_view accessibleName, Look look)
{
    return {name, Kind::TextBox, r.left, r.top, r.width, r.height, {}, accessibleName, look};
}

constexpr Control button(std::string_view name, Rect r, std::string_view caption)
{
    return {name, Kind::Button, r.left, r.top, r.width, r.height, caption, {}, {}};
}

constexpr Control label(std::string_view name, Rect r, std::string_view caption, Look look)
{
    return {name, Kind::Label, r.left, r.top, r.width, r.height, caption, {}, look};
}

constexpr Control line(std::string_view name, Point from, Point to, Rgb colour)
{
    return {name,
            Kind::Line,
            from.x,
            from.y,
            to.x - from.x,
            to.y - from.y,
            {},
            {},
            Look{colour, std::nullopt, false, Align::Left, std::nullopt}};
}

// In the desktop's line colour.
constexpr Control line(std::string_view name, Point from, Point to)
{
    return {name, Kind::Line, from.x, from.y, to.x - from.x, to.y - from.y, {}, {}, {}};
}

constexpr Control disabledTextBox(std::string_view name, Rect r, std::string_view accessibleName)
{
    return {name, Kind::DisabledTextBox, r.left, r.top, r.width, r.height, {}, accessibleName, {}};
}

constexpr Control picture(std::string_view name, Rect r, std::string_view resource, std::string_view accessibleName,
                          std::string_view description, Pointer pointer)
{
    Look look;
    look.pointer = pointer;
    return {name, Kind::Picture, r.left, r.top, r.width, r.height, resource, accessibleName, look, {}, description};
}

// A frame without a caption is drawn as a bare border.
constexpr Control frame(std::string_view name, Rect r, std::string_view caption,
                        std::optional<DesignFont> font = std::nullopt)
{
    Look look;
    look.font = font;
    return {name, Kind::Frame, r.left, r.top, r.width, r.height, caption, {}, look};
}

constexpr Control scrollBar(std::string_view name, Kind kind, Rect r, std::string_view accessibleName)
{
    return {name, kind, r.left, r.top, r.width, r.height, {}, accessibleName, {}};
}

// The same control as a screen reader reads it, where its caption alone
// would not say enough.
constexpr Control spoken(std::string_view accessibleName, std::string_view description, Control c)
{
    c.accessibleName = accessibleName;
    c.description = description;
    return c;
}

// The same control placed in a frame: its coordinates are the frame's.
constexpr Control in(std::string_view holder, Control c)
{
    c.frame = holder;
    return c;
}

// Creates the controls as children of surface, or of the frame that holds
// them, named as in the table, and stacks them as the table says. Controls
// without a font of their own take the surface's, also inside a frame whose
// caption has another. A one-line label too narrow for its caption in the
// font at hand grows about its alignment.
void buildControls(QWidget &surface, std::span<const Control> controls);

// The Tab key walks these controls, found by name anywhere on surface, in
// this order.
void setTabOrder(QWidget &surface, std::span<const std::string_view> names);

} // namespace vornix::layout
