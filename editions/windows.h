// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's windows, and which of them each edition has: one
// table per edition, read by the catalogues, the window set, the menus, the
// quit sequence and the windows themselves.

#include "editions/edition.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vornix {

enum class WindowId {
    Band = 1,
    About,
    Statistics,
    Info,
    Solo,
    Precursor,
    Collaborations,
    Lyrics,
    LaterGroup,
    Picture,
    Notice,
    Help,
};

// The name the window's design gives it: its object name and its name in the
// table dump; empty for a number that is no window. The build makes a switch
// that misses an enumerator an error, so a window added above does not
// compile until it is named here, and the count below grows with it.
constexpr std::string_view designName(WindowId id)
{
    switch (id) {
    case WindowId::Band: return "Form1";
    case WindowId::About: return "Form2";
    case WindowId::Statistics: return "Form3";
    case WindowId::Info: return "Form4";
    case WindowId::Solo: return "Form5";
    case WindowId::Precursor: return "Form6";
    case WindowId::Collaborations: return "Form7";
    case WindowId::Lyrics: return "Form8";
    case WindowId::LaterGroup: return "Form9";
    case WindowId::Picture: return "Form10";
    case WindowId::Notice: return "Form11";
    case WindowId::Help: return "Form12";
    }
    return {};
}

// The identifiers run from 1 without a gap.
inline constexpr std::size_t windowCount = [] {
    std::size_t n = 0;
    while (!designName(static_cast<WindowId>(n + 1)).empty())
        ++n;
    return n;
}();

inline constexpr auto allWindows = [] {
    std::array<WindowId, windowCount> ids{};
    for (std::size_t i = 0; i < windowCount; ++i)
        ids[i] = static_cast<WindowId>(i + 1);
    return ids;
}();

// One T for each window, indexed by its identifier.
template <class T>
class WindowArray {
public:
    constexpr T &operator[](WindowId id) { return items_[index(id)]; }
    constexpr const T &operator[](WindowId id) const { return items_[index(id)]; }
    friend constexpr bool operator==(const WindowArray &, const WindowArray &) = default;

private:
    static constexpr std::size_t index(WindowId id) { return static_cast<std::size_t>(id) - 1; }
    std::array<T, windowCount> items_{};
};

enum class WindowKind {
    Catalogue, // the five boxes and a menu bar, looking codes up
    Secondary, // opened from a catalogue window, closed by its OK button
};

inline constexpr int noMenu = -1;

// One window of an edition. The design name is the identifier's (designName).
struct EditionWindow {
    WindowId id;
    WindowKind kind;
    bool quits;    // the quit sequence unloads it; it goes down the table in order
    bool closeBox; // the title bar has the close box (a secondary window's also minimise and maximise)
    bool inTaskbar;
    int menuColumn; // catalogue windows: their column of the menu table; noMenu for the others
};

namespace editions {
using enum WindowKind;
using W = WindowId;

//   window             kind       quits  close  taskbar  menu
//                                        box    entry    column
// clang-format off
inline constexpr EditionWindow first[] = {
    {W::Band,           Catalogue, true,  true,  false,   0},
    {W::About,          Secondary, true,  false, true,    noMenu},
    {W::Statistics,     Secondary, true,  false, false,   noMenu},
    {W::Info,           Secondary, true,  false, false,   noMenu},
    {W::Solo,           Catalogue, true,  true,  false,   1},
    {W::Precursor,      Catalogue, true,  true,  false,   2},
    {W::Collaborations, Catalogue, true,  true,  false,   3},
    {W::Lyrics,         Secondary, true,  false, true,    noMenu},
    {W::LaterGroup,     Catalogue, true,  true,  false,   4},
    {W::Picture,        Secondary, true,  false, true,    noMenu},
    {W::Notice,         Secondary, true,  true,  true,    noMenu},
    {W::Help,           Secondary, false, true,  true,    noMenu},
};
// clang-format on

// The 2002 edition dropped the Info, collaborations, Lyrics, picture and
// notice windows.
// clang-format off
inline constexpr EditionWindow of2002[] = {
    {W::Band,           Catalogue, true,  true,  false,   0},
    {W::About,          Secondary, true,  false, true,    noMenu},
    {W::Statistics,     Secondary, true,  false, false,   noMenu},
    {W::Solo,           Catalogue, true,  true,  false,   1},
    {W::Precursor,      Catalogue, true,  true,  false,   2},
    {W::LaterGroup,     Catalogue, true,  true,  false,   4},
    {W::Help,           Secondary, false, true,  true,    noMenu},
};
// clang-format on
} // namespace editions

// This edition's windows, in identifier order.
inline constexpr std::span<const EditionWindow> editionTable =
    ofEdition<std::span<const EditionWindow>>(editions::first, editions::of2002);

// The row of a window of this edition; nullptr for the others.
constexpr const EditionWindow *editionRow(WindowId id)
{
    for (const EditionWindow &w : editionTable) {
        if (w.id == id)
            return &w;
    }
    return nullptr;
}

constexpr bool inEdition(WindowId id) { return editionRow(id) != nullptr; }

constexpr bool isCatalogueWindow(WindowId id) { return inEdition(id) && editionRow(id)->kind == WindowKind::Catalogue; }

namespace editions {
template <bool (*keep)(const EditionWindow &)>
constexpr auto windowsWhere()
{
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const EditionWindow &w : editionTable)
            n += keep(w);
        return n;
    }();
    std::array<WindowId, count> ids{};
    std::size_t i = 0;
    for (const EditionWindow &w : editionTable) {
        if (keep(w))
            ids[i++] = w.id;
    }
    return ids;
}
constexpr bool any(const EditionWindow &) { return true; }
constexpr bool catalogue(const EditionWindow &w) { return w.kind == Catalogue; }
constexpr bool secondary(const EditionWindow &w) { return w.kind == Secondary; }
constexpr bool quits(const EditionWindow &w) { return w.quits; }
} // namespace editions

// Views of the table, each in identifier order.
inline constexpr auto editionWindows = editions::windowsWhere<editions::any>();
inline constexpr auto catalogueWindows = editions::windowsWhere<editions::catalogue>();
inline constexpr auto secondaryWindows = editions::windowsWhere<editions::secondary>();
inline constexpr auto quitOrder = editions::windowsWhere<editions::quits>();

} // namespace vornix
