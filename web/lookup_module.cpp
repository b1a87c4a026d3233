// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The light page's lookup: each catalogue window of the edition held as a
// model window over its lookup table, run by the page's script through these
// few functions. The page's code box is the window's code box: the script
// hands over each edit and writes back what the window then holds.

#include "catalogue/tables.h"
#include "lookup/model_window.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace vornix;

// A window keeps its texts while another is shown, as the desktop's do.
ModelWindow &window(int form)
{
    static WindowArray<std::optional<ModelWindow>> windows;
    const auto id = static_cast<WindowId>(form);
    if (!isCatalogueWindow(id))
        std::abort(); // the page asks for the edition's catalogue windows alone
    std::optional<ModelWindow> &w = windows[id];
    if (!w)
        w.emplace(lookupTable(id));
    return *w;
}

// The text of the page's code box, as UTF-8.
std::string input;

// What an action did besides writing the texts, for the page to carry out.
enum Effect : int {
    InfoShown = 1,   // the Info window was asked for
    CodeFocused = 2, // the code box was given the focus
};

template <class Action>
int act(int form, Action action)
{
    ModelWindow &w = window(form);
    const int shown = w.infoShows();
    w.moveFocusAway();
    action(w);
    return (w.infoShows() > shown ? InfoShown : 0) | (w.codeFocused() ? CodeFocused : 0);
}

const std::string &text(int form, int box)
{
    const ModelWindow &w = window(form);
    if (box == 0)
        return w.code();
    if (box < 1 || box > int(allFields.size()))
        std::abort();
    return w.field(allFields[box - 1]);
}

} // namespace

extern "C" {

// Room for the code box's text, size bytes, for the page to fill.
char *vx_input(int size)
{
    input.resize(std::size_t(size));
    return input.data();
}

// The user's edit of the window's code box (form: the window's number): the
// box now holds the input. Returns the Effect bits.
int vx_edit(int form)
{
    return act(form, [](ModelWindow &w) { w.userEdit(input); });
}

// The window's Clear button.
int vx_clear(int form)
{
    return act(form, [](ModelWindow &w) { w.clear(); });
}

// The window's texts: box 0 is the code box, 1 to 4 the output fields in
// their order (allFields); where the text starts and how many bytes it has.
const char *vx_text(int form, int box) { return text(form, box).data(); }
int vx_size(int form, int box) { return int(text(form, box).size()); }
}
