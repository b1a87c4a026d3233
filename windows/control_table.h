#pragma once
// A window's controls as its design stores them: one row per control, in
// stacking order (the first lies on top), positions and sizes in twips.
// buildControls() turns such a table into widgets.

#include <QRgb>

#include <optional>
#include <span>
#include <string_view>

class QWidget;

namespace vornix::layout {

// The designs were drawn at 96 dots per inch: 15 twips a pixel. Qt's own
// high-DPI scaling takes these device-independent pixels from there.
constexpr int pixels(int twips)
{
    return static_cast<int>(twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15));
}

enum class Kind {
    TextBox, // single line
    Button,
    Label,
    Line,
};

// Labels and lines are drawn on the window's surface, beneath every box and
// button, whatever their place in the table.
constexpr bool drawnOnSurface(Kind kind) { return kind == Kind::Label || kind == Kind::Line; }

enum class Align { Left, Centre, Right };

// A size of the designs' one font family, "MS Sans Serif".
struct DesignFont {
    double points;
    bool bold;
};

inline constexpr std::string_view designFamily = "MS Sans Serif";

struct Look {
    std::optional<QRgb> text;       // absent: the desktop's colour for the kind
    std::optional<QRgb> background; // absent: the desktop's colour for the kind
    bool transparent = false;       // labels: paint nothing behind the text
    Align align = Align::Left;
    std::optional<DesignFont> font; // absent: the window's default font
};

struct Control {
    std::string_view name;
    Kind kind;
    // A line runs from (left, top) to (left + width, top + height).
    int left, top, width, height;
    std::string_view caption;        // buttons and labels
    std::string_view accessibleName; // empty: the caption
    Look look;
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

constexpr Control line(std::string_view name, Point from, Point to, QRgb colour)
{
    return {name, Kind::Line, from.x, from.y, to.x - from.x, to.y - from.y, {}, {},
            Look{colour, std::nullopt, false, Align::Left, std::nullopt}};
}

// Creates the controls as children of surface, named as in the table, and
// stacks them as the table says.
void buildControls(QWidget &surface, std::span<const Control> controls);

// The Tab key walks these controls in this order.
void setTabOrder(QWidget &surface, std::span<const std::string_view> names);

} // namespace vornix::layout
