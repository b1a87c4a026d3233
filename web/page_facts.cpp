// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as one JSON document, what the edition's light page is made from:
// the catalogue windows' captions, banners and box names, the menus as each
// catalogue window has them, and every secondary window's design. Run under
// Node.js while the page is made (web/make-page), so that the page shows the
// texts the desktop program shows, from the same tables.

#include "app/menus.h"
#include "app/program.h"
#include "lookup/catalogue_model.h"
#include "tools/edition/json_text.h"
#include "windows/catalogue_layout.h"
#include "windows/secondary_layout.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vornix;
using namespace vornix::layout;

std::string colour(std::optional<Rgb> c)
{
    if (!c)
        return "null";
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"#%06x\"", unsigned(*c & 0xffffffu));
    return buf;
}

std::string font(std::optional<DesignFont> f)
{
    if (!f)
        return "null";
    char buf[48];
    std::snprintf(buf, sizeof buf, "{\"points\":%g,\"bold\":%s}", f->points, f->bold ? "true" : "false");
    return buf;
}

std::string_view kindName(Kind k)
{
    switch (k) {
    case Kind::TextBox: return "textBox";
    case Kind::DisabledTextBox: return "disabledTextBox";
    case Kind::Button: return "button";
    case Kind::Label: return "label";
    case Kind::Line: return "line";
    case Kind::Picture: return "picture";
    case Kind::Frame: return "frame";
    case Kind::HScrollBar: return "hScrollBar";
    case Kind::VScrollBar: return "vScrollBar";
    }
    return {};
}

std::string_view alignName(Align a)
{
    switch (a) {
    case Align::Left: return "left";
    case Align::Centre: return "centre";
    case Align::Right: return "right";
    }
    return {};
}

std::string_view actionName(ClickAction a)
{
    switch (a) {
    case ClickAction::Ok: return "ok";
    case ClickAction::ShowPicture: return "showPicture";
    case ClickAction::Mail: return "mail";
    case ClickAction::Web: return "web";
    }
    return {};
}

std::string_view commandName(Command::Kind k)
{
    switch (k) {
    case Command::Kind::Nothing: return "nothing";
    case Command::Kind::Show: return "show";
    case Command::Kind::QuitSequence: return "quit";
    case Command::Kind::Switch: return "switch";
    }
    return {};
}

std::string control(const Control &c)
{
    std::string out = "{\"name\":" + jsonString(c.name) + ",\"kind\":" + jsonString(kindName(c.kind));
    out += ",\"left\":" + std::to_string(c.left) + ",\"top\":" + std::to_string(c.top);
    out += ",\"width\":" + std::to_string(c.width) + ",\"height\":" + std::to_string(c.height);
    out += ",\"caption\":" + jsonString(c.caption) + ",\"accessibleName\":" + jsonString(c.accessibleName);
    out += ",\"description\":" + jsonString(c.description) + ",\"frame\":" + jsonString(c.frame);
    out += ",\"text\":" + colour(c.look.text) + ",\"background\":" + colour(c.look.background);
    out += std::string(",\"transparent\":") + (c.look.transparent ? "true" : "false");
    out += ",\"align\":" + jsonString(alignName(c.look.align)) + ",\"font\":" + font(c.look.font);
    out += std::string(",\"wrap\":") + (c.look.wrap ? "true" : "false") + "}";
    return out;
}

template <class Range, class Print>
std::string list(const Range &items, Print print)
{
    std::string out = "[";
    for (const auto &item : items)
        out += (out.size() > 1 ? "," : "") + print(item);
    return out + "]";
}

std::string window(WindowId form)
{
    return "{\"form\":" + std::to_string(int(form)) + ",\"name\":" + jsonString(designName(form));
}

// The windows that a command of the program shows, starting from none: what
// the page opens when the command comes from one of its dialogs.
struct ShownWindows final : WindowHost {
    std::vector<WindowId> shown;
    void load(WindowId) override {}
    void show(WindowId form) override { shown.push_back(form); }
    void hide(WindowId) override {}
    void unload(WindowId) override {}
    void endProgram() override {}
};

template <class Command>
std::string shownBy(Command command)
{
    ShownWindows host;
    Program program(host);
    command(program);
    return list(host.shown, [](WindowId form) { return jsonString(designName(form)); });
}

std::string catalogueWindow(WindowId form)
{
    const CatalogueDesign &d = catalogueDesign(form);
    const std::vector<Control> controls = catalogueControls(d);
    std::string out = window(form) + ",\"caption\":" + jsonString(d.caption);
    out += std::string(",\"clearFocusesCode\":") + (d.clearFocusesCode ? "true" : "false");
    out += ",\"banner\":" + list(d.banner, control);
    out += ",\"controls\":" + list(controls, control) + "}";
    return out;
}

std::string click(WindowId form, const Click &c)
{
    std::string shows = "[]";
    if (c.action == ClickAction::Ok)
        shows = shownBy([form](Program &p) { p.okButton(form); });
    else if (c.action == ClickAction::ShowPicture)
        shows = shownBy([](Program &p) { p.aboutPictureClicked(); });
    return "{\"control\":" + jsonString(c.control) + ",\"action\":" + jsonString(actionName(c.action)) +
           ",\"shows\":" + shows + "}";
}

std::string secondaryWindow(WindowId form)
{
    const SecondaryDesign &d = secondaryDesign(form);
    std::string out = window(form) + ",\"caption\":" + jsonString(d.caption);
    out += ",\"background\":" + colour(d.background) + ",\"font\":" + font(d.font);
    out += ",\"controls\":" + list(d.controls, control);
    out += ",\"clicks\":" + list(d.clicks, [form](const Click &c) { return click(form, c); });
    out += ",\"load\":";
    out +=
        d.load ? "{\"control\":" + jsonString(d.load->control) + ",\"text\":" + jsonString(d.load->text) + "}" : "null";
    return out + "}";
}

std::string menuCellIn(WindowId form, MenuItem item)
{
    const MenuCell cell = menuCell(form, item);
    std::string c = window(form);
    c += std::string(",\"present\":") + (cell.present ? "true" : "false");
    c += std::string(",\"enabled\":") + (cell.enabled ? "true" : "false");
    c += std::string(",\"checked\":") + (isChecked(form, item) ? "true" : "false");
    c += ",\"command\":" + jsonString(commandName(cell.command.kind));
    c += ",\"shows\":" + jsonString(designName(cell.command.show)) + "}";
    return c;
}

std::string menuItem(const MenuItemDesign &item)
{
    std::string out = "{\"control\":" + jsonString(item.control) + ",\"caption\":" + jsonString(item.caption);
    out += ",\"in\":" + list(catalogueWindows, [&item](WindowId form) { return menuCellIn(form, item.item); });
    return out + "}";
}

std::string menu(const MenuDesign &m)
{
    return "{\"control\":" + jsonString(m.control) + ",\"caption\":" + jsonString(m.caption) +
           ",\"items\":" + list(m.items, menuItem) + "}";
}

} // namespace

int main()
{
    std::string out = "{\"fields\":" + list(allFields, [](Field f) { return jsonString(fieldName(f)); });
    out += ",\"catalogueWindows\":" + list(catalogueWindows, catalogueWindow);
    out += ",\"secondaryWindows\":" + list(secondaryWindows, secondaryWindow);
    out += ",\"infoShows\":" + shownBy([](Program &p) { p.infoRequested(); });
    out += ",\"menus\":" + list(menuBar(), menu) + "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
