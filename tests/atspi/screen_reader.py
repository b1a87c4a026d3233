#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every window of one edition as a screen reader meets it: read over AT-SPI
# from outside the program, driven by key events from outside (xdotool).
# Run inside tests/display/on-display --atspi, which gives the program an X
# display, a session bus and the accessibility registry of its own:
#
#   screen_reader.py --edition first|2002 [--tree] PROGRAM
#
# --tree (or VORNIX_ATSPI_TREE=1) prints each window's tree as it is read.
# The program's launches of the mail client and browser go to a recording
# stand-in for xdg-open, first on PATH.

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib
from pyatspi import (ROLE_CHECK_MENU_ITEM, ROLE_DIALOG, ROLE_FRAME, ROLE_IMAGE, ROLE_LABEL, ROLE_LINK, ROLE_MENU_BAR,
                     ROLE_MENU_ITEM, ROLE_PANEL, ROLE_PUSH_BUTTON, ROLE_SCROLL_BAR, ROLE_TEXT)

# What a window holds, as read: role, name, the states it must have, and
# the description where it tells what the eye sees (None: not checked).
# Roles are compared as roles: their display names differ between AT-SPI
# releases (a push button reads "button" from 2.56 on).
FOCUSABLE, FOCUSED = "focusable", "focused"


def control(role, name, states=(), description=None):
    return {"role": role, "name": name, "states": set(states), "description": description}


def ok(focused=True):
    return control(ROLE_PUSH_BUTTON, "OK", {FOCUSABLE, FOCUSED} if focused else {FOCUSABLE})


MENUS = [("File", ["Print", "Quit"]),
         ("View", ["Statistics", "Lyrics", "Tour Dates", "Bootlegs"]),
         ("Artists", ["Tavro", "Kesto", "The Dolvane", "Solo", "Collaborations"]),
         ("Help", ["Help", "About VORNIX"])]

# Catalogue windows: caption, the Artists item that shows it, its banner,
# its greyed menu items, and one code with what the five boxes then hold
# (Code, Song title, Album, Time, Author(s)).
FIRST_CATALOGUES = [
    (" VORNIX (beta)", "Tavro", "Tavro", set(),
     ("STTA", "STTA", "Slow Train to Ardlow (14th Apr '79)", "Tavro", "3.52", "Kerrow/Vennick")),
    (" VORNIX", "Solo", "Solo", set(),
     ("LLOD", "LLOD", "Last Light Over Durran", "Steel And Cedar - 1989", "6.31", "Vennick")),
    (" VORNIX", "Kesto", "KESTO", set(),
     ("LDB", "LDB", "Long Division Blues", "Harvest Of Tin - 1975", "6.02", "Lusk")),
    (" VORNIX", "Collaborations", "COLLABORATIONS", {"Statistics", "Lyrics", "Tour Dates"},
     ("x", "Not implemented yet", "", "", "", "")),
    (" VORNIX", "The Dolvane", "DOLVANE", set(),
     ("DITW", "DITW", "Dogs In The Wheat (7th Mar '94)", "Ashfall Country - 1994", "", "")),
]
GREYED_2002 = {"Print", "Lyrics", "Tour Dates", "Collaborations"}
CATALOGUES_2002 = [
    (caption, item, banner, GREYED_2002 | ({"Bootlegs"} if item == "Tavro" else set()), typed)
    for caption, item, banner, _, typed in FIRST_CATALOGUES if item != "Collaborations"
]

BAND = " VORNIX (beta)"
CATALOGUE_TAB = ["Code", "Song title", "Quit", "Clear", "Album", "Time", "Author(s)", "Code"]

MAIL = {"first": "hobsnell@example.org", "2002": "tiverk.mail@example.org"}
WEB = "https://www.example.org/vornix/"


def about(edition):
    controls = [ok(),
                control(ROLE_LINK, MAIL[edition], {FOCUSABLE}, "E-mail: opens a new message to this address"),
                control(ROLE_LINK, WEB, {FOCUSABLE}, "Website: opens this address in the web browser"),
                control(ROLE_LABEL, "Email"), control(ROLE_LABEL, "Website"),
                control(ROLE_LABEL, "Hobsnell" if edition == "first" else "Tiverk"),
                control(ROLE_LABEL, "v1.14  (08/11/2001)" if edition == "first" else "v1.17  (20/09/2002)")]
    if edition == "first":
        controls.append(control(ROLE_IMAGE, "Hobsnell", (), "The author's picture; a click shows it larger"))
    return controls


def statistics(edition):
    return [ok(), control(ROLE_PANEL, "Albums"), control(ROLE_PANEL, "Songs by Jory"),
            control(ROLE_LABEL, "Songs per album." if edition == "first" else "Songs per album by member."),
            control(ROLE_LABEL, "Album 3, Jory: 11", (), "Highest of Jory, shown in red"),
            control(ROLE_LABEL, "Album 1, Jory: 8", (), ""),
            control(ROLE_LABEL, "Total, Jory: 106"), control(ROLE_LABEL, "UK Singles, Marek: 3")]


# Secondary windows: caption, role, how it is opened from the band window,
# its controls, the focused control's name after opening and after each Tab,
# and its links with the address each launches.
def secondary_windows(edition):
    windows = [
        {"caption": "About", "open": [("menu", "Help", "About VORNIX")], "controls": about(edition),
         "tab": ["OK", MAIL[edition], WEB, "OK"],
         "links": {MAIL[edition]: "mailto:" + MAIL[edition], WEB: WEB}},
        {"caption": "VORNIX Statistics", "open": [("menu", "View", "Statistics")],
         "controls": statistics(edition), "tab": ["OK", "OK"], "figures": True},
    ]
    if edition == "first":
        windows += [
            {"caption": "Help", "open": [("menu", "Help", "Help")], "tab": ["OK", "OK"],
             "controls": [ok(), control(ROLE_LABEL, "Please see the Help.doc for help.")]},
            {"caption": "Info", "open": [("type", "LA")], "tab": ["OK", "OK"],
             "controls": [ok(), control(ROLE_LABEL, "Compilations and Live albums not included."),
                          control(ROLE_LABEL, "(See the Help file.)")]},
            {"caption": "Lyrics", "open": [("menu", "View", "Lyrics")],
             "tab": ["Lyrics, up and down", "Lyrics, sideways", "OK", "Lyrics, up and down"],
             "controls": [ok(False), control(ROLE_SCROLL_BAR, "Lyrics, up and down", {FOCUSABLE, FOCUSED}),
                          control(ROLE_SCROLL_BAR, "Lyrics, sideways", {FOCUSABLE}), control(ROLE_TEXT, "Lyrics")],
             "text": {"Lyrics": "Not implemented yet."}},
            {"caption": "VORNIX", "open": [("menu", "File", "Print")], "tab": ["OK", "OK"],
             "controls": [ok(), control(ROLE_LABEL, "That option has not yet been implemented.")]},
            {"caption": "Big Hobsnell", "open": [("menu", "Help", "About VORNIX"), ("click", "Hobsnell")],
             "tab": ["OK", "OK"], "then": "About",
             "controls": [ok(), control(ROLE_LABEL, "Hello"),
                          control(ROLE_IMAGE, "Hobsnell", (), "The author's picture, larger")]},
        ]
    else:
        windows.append(
            {"caption": "Help", "open": [("menu", "Help", "Help")], "tab": ["OK", WEB, "OK"],
             "controls": [ok(), control(ROLE_LINK, WEB, {FOCUSABLE}), control(ROLE_LABEL, "Download the help file from:"),
                          control(ROLE_LABEL, "( click the link )")],
             "links": {WEB: WEB}})
    return windows


class Failures:
    def __init__(self):
        self.found = []

    def check(self, condition, message):
        if not condition:
            self.found.append(message)
            print("FAIL: " + message, flush=True)
        return condition


fail = Failures()


# --- Reading ---------------------------------------------------------------

def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(read, expected, seconds=5.0):
    """Reads until the value is the expected one or the time is up; returns the last value read."""
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = read()
        except Exception as error:  # a window going away under the reader
            value = "<%s>" % error
        if value == expected or time.monotonic() > end:
            return value
        time.sleep(0.05)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def tree(node, depth=0):
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += " (%s)" % node.description
    shown = sorted(states(node) & {"focusable", "focused", "checked", "enabled", "active", "showing"})
    line += " [%s]" % " ".join(shown)
    if action_names(node):
        line += " actions: " + ", ".join(action_names(node))
    lines = [line]
    for child in node:
        if child is not None:
            lines += tree(child, depth + 1)
    return lines


class Program:
    def __init__(self, path, scratch):
        """Starts the program with a stand-in for xdg-open first on PATH, which
        writes down each launch's arguments in scratch."""
        env = dict(os.environ)
        self.launches = os.path.join(scratch, "launches")
        opener = os.path.join(scratch, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/usr/bin/python3\nimport json, sys\n"
                    "with open(%r, 'a') as f:\n    f.write(json.dumps(sys.argv[1:]) + '\\n')\n" % self.launches)
        os.chmod(opener, 0o755)
        env["PATH"] = scratch + os.pathsep + env["PATH"]
        for variable in ("BROWSER", "DEFAULT_BROWSER"):  # the browser would be asked before xdg-open
            env.pop(variable, None)
        self.events = []
        pyatspi.Registry.registerEventListener(self.record, "window:activate", "window:deactivate")
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for(self.find_app, True, 20) and self.application

    def record(self, event):
        # The window's caption comes with the event: a closing window may be gone when it is read.
        try:
            role = event.source.getRole()
        except Exception:
            role = None
        self.events.append((event.type, role, event.any_data))

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                self.application = app
                return True
        return False

    def windows(self):
        return [w for w in self.application if w is not None and "showing" in states(w)]

    def window(self, caption):
        return next((w for w in self.windows() if w.name == caption), None)

    def active_window(self):
        return next((w for w in self.windows() if "active" in states(w)), None)

    def focused(self, window):
        return next((n.name for n in descendants(window) if "focused" in states(n)), None)

    def launched(self):
        if not os.path.exists(self.launches):
            return []
        with open(self.launches) as f:
            return [json.loads(line) for line in f]


def click(program, caption, role, name):
    """Clicks the named control, placed by its extents within its window's (Qt gives
    both without the window manager's frame, so only their difference is sure)."""
    wait_for(lambda: program.active_window() and program.active_window().name, caption)
    window = program.window(caption)
    target = next(n for n in descendants(window) if n.getRole() == role and n.name == name)
    x, y, w, h = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    left, top, _, _ = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(caption), "mousemove", "--window", "%1",
                    str(x - left + w // 2), str(y - top + h // 2), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


# --- Checks ----------------------------------------------------------------

def check_top_levels(program, where):
    tops = [(w.getRole(), w.name) for w in program.windows()]
    fail.check(all(role in (ROLE_FRAME, ROLE_DIALOG) and name for role, name in tops),
               "%s: the windows read as %s" % (where, tops))


def check_tree(window, where):
    """What holds for every window: nothing focusable or pressable unnamed, pictures described."""
    for node in descendants(window):
        role = node.getRole()
        pressable = [a for a in action_names(node) if a != "SetFocus"]
        if "focusable" in states(node) or pressable:
            fail.check(node.name.strip(), "%s: a %s that can be focused or pressed has no name" % (where, role))
        if role == ROLE_IMAGE:
            fail.check(node.name and node.description, "%s: a picture without a name and a description" % where)
        if role == ROLE_LINK:
            fail.check("focusable" in states(node), "%s: the link %r cannot take the focus" % (where, node.name))


def check_controls(window, expected, where):
    nodes = list(descendants(window))
    for c in expected:
        match = [n for n in nodes if n.getRole() == c["role"] and n.name == c["name"]]
        if not fail.check(match, "%s: no %s named %r" % (where, c["role"], c["name"])):
            continue
        node = match[0]
        fail.check(c["states"] <= states(node), "%s: %r has states %s, lacks %s" % (
            where, c["name"], sorted(states(node)), sorted(c["states"] - states(node))))
        if c["description"] is not None:
            fail.check(node.description == c["description"],
                       "%s: %r is described %r, not %r" % (where, c["name"], node.description, c["description"]))
    focusable = sorted(n.name for n in nodes if "focusable" in states(n))
    listed = sorted(c["name"] for c in expected if FOCUSABLE in c["states"])
    fail.check(focusable == listed, "%s: focusable controls %s, expected %s" % (where, focusable, listed))


def check_tab_walk(program, window, walk, where):
    seen = wait_for(lambda: program.focused(window), walk[0])
    fail.check(seen == walk[0], "%s: %r has the focus on opening, not %r" % (where, seen, walk[0]))
    for step, name in enumerate(walk[1:], 1):
        keys("Tab")
        seen = wait_for(lambda: program.focused(window), name)
        fail.check(seen == name, "%s: Tab %d gives the focus to %r, not %r" % (where, step, seen, name))
    links = {n.name for n in descendants(window) if n.getRole() == ROLE_LINK}
    fail.check(links <= set(walk), "%s: links %s are not reached by Tab" % (where, sorted(links - set(walk))))


def tab_to(program, window, name, most):
    """Presses Tab until the named control has the focus, at most `most` times,
    each time once the focus has moved on."""
    for _ in range(most):
        before = wait_for(lambda: program.focused(window) is not None, True) and program.focused(window)
        if before == name:
            return True
        keys("Tab")
        wait_for(lambda: program.focused(window) not in (None, before), True)
    return program.focused(window) == name


def check_activation(program, kind, caption, role, where):
    """role None: any, as a closed window can no longer be asked for its role."""
    seen = wait_for(lambda: any(e == ("window:" + kind, role or e[1], caption) for e in program.events), True)
    fail.check(seen is True, "%s: no %s event for %s %r" % (where, kind, role or "the window", caption))


def check_figures(window, where):
    """Each figure of a member's column reads with its album and the member; the
    highest, shown in red, says so."""
    columns = [n for n in descendants(window) if n.getRole() == ROLE_PANEL and n.name.startswith("Songs by ")]
    fail.check(len(columns) == 4, "%s: %d member columns" % (where, len(columns)))
    for column in columns:
        member = column.name[len("Songs by "):]
        read = [re.fullmatch(r"Album (\d+), %s: (\d+)" % re.escape(member), n.name) for n in column if n is not None]
        if not fail.check(all(read), "%s: figures of %s read %s" % (where, member, [n.name for n in column])):
            continue
        albums = sorted(int(m.group(1)) for m in read)
        fail.check(albums == [a for a in range(1, 17) if a != 12], "%s: %s's albums %s" % (where, member, albums))
        described = [(n.name, n.description) for n in column if n.description]
        highest = max(read, key=lambda m: int(m.group(2))).group(0)
        fail.check(described == [(highest, "Highest of %s, shown in red" % member)],
                   "%s: %s's figures described %s" % (where, member, described))


def check_menus(window, greyed, checked, where):
    bar = menu_bar(window)
    if not fail.check(bar is not None, "%s: no menu bar" % where):
        return
    titles = [m for m in bar if m is not None]
    fail.check([t.name for t in titles] == [m for m, _ in MENUS],
               "%s: menus %s" % (where, [t.name for t in titles]))
    for title, (menu, items) in zip(titles, MENUS):
        read = [i for i in descendants(title) if i.getRole() in (ROLE_MENU_ITEM, ROLE_CHECK_MENU_ITEM)]
        present = [i for i in items if i != "Bootlegs" or checked == "Tavro"]
        fail.check([i.name for i in read] == present, "%s: %s holds %s" % (where, menu, [i.name for i in read]))
        for item in read:
            enabled = "enabled" in states(item) and "sensitive" in states(item)
            fail.check(enabled == (item.name not in greyed),
                       "%s: %s > %s reads %s" % (where, menu, item.name, "enabled" if enabled else "greyed"))
            fail.check(("checked" in states(item)) == (item.name == checked),
                       "%s: %s > %s reads %s" % (where, menu, item.name,
                                                  "checked" if "checked" in states(item) else "unchecked"))


def menu_bar(window):
    return next((n for n in descendants(window) if n.getRole() == ROLE_MENU_BAR), None)


def choose(program, menu, item, greyed):
    """Chooses a menu item of the active window with the keys alone: Alt, then,
    once the menu bar has the keyboard, Right to the menu, Down into it and to
    the item."""
    index = [m for m, _ in MENUS].index(menu)
    items = [i for i in dict(MENUS)[menu] if i not in greyed]
    keys("alt")
    taken = wait_for(lambda: "focused" in states(menu_bar(program.active_window())), True)
    fail.check(taken is True, "Alt did not give the menu bar the keyboard, to choose %s > %s" % (menu, item))
    keys(*(["Right"] * index + ["Down"] + ["Down"] * items.index(item) + ["Return"]))


def print_tree(window, wanted):
    if wanted:
        print("\n".join(tree(window)), flush=True)


# --- The run ---------------------------------------------------------------

def read_catalogue(program, entry, print_trees):
    caption, item, banner, greyed, typed = entry
    where = "%s window" % item
    wait_for(lambda: program.active_window() and program.active_window().name, caption)
    window = program.active_window()
    if not fail.check(window is not None and window.name == caption and window.getRole() == ROLE_FRAME,
                      "%s: the active window is not the frame %r" % (where, caption)):
        return
    print_tree(window, print_trees)
    check_top_levels(program, where)
    check_tree(window, where)
    boxes = ["Code", "Song title", "Album", "Time", "Author(s)"]
    check_controls(window, [control(ROLE_TEXT, b, {FOCUSABLE}) for b in boxes] +
                   [control(ROLE_PUSH_BUTTON, b, {FOCUSABLE}) for b in ("Quit", "Clear")] +
                   [control(ROLE_LABEL, banner)], where)
    check_menus(window, greyed, item, where)
    check_tab_walk(program, window, CATALOGUE_TAB, where)
    code, *texts = typed
    type_text(code)
    nodes = {n.name: n for n in descendants(window) if n.getRole() == ROLE_TEXT}
    for box, text in zip(boxes, texts):
        seen = wait_for(lambda: nodes[box].queryText().getText(0, -1), text)
        fail.check(seen == text, "%s: after %r the %s box reads %r, not %r" % (where, code, box, seen, text))
    keys("Escape")


def read_secondary(program, design, greyed, print_trees):
    caption = design["caption"]
    where = "%s window" % caption
    program.events.clear()
    for step in design["open"]:
        if step[0] == "menu":
            choose(program, step[1], step[2], greyed)
        elif step[0] == "type":
            keys("Escape")  # the band window cleared, the focus in its code box
            type_text(step[1])
        else:  # a click on a picture, which only the mouse opens
            click(program, "About", ROLE_IMAGE, step[1])
    check_activation(program, "activate", caption, ROLE_DIALOG, where)
    window = wait_for(lambda: program.window(caption) is not None, True) and program.window(caption)
    if not fail.check(window, "%s: no window named %r" % (where, caption)):
        return
    fail.check(window.getRole() == ROLE_DIALOG, "%s: read as a %s, not a dialog" % (where, window.getRoleName()))
    print_tree(window, print_trees)
    check_top_levels(program, where)
    check_tree(window, where)
    check_controls(window, design["controls"], where)
    if design.get("figures"):
        check_figures(window, where)
    for name, text in design.get("text", {}).items():
        box = next(n for n in descendants(window) if n.name == name)
        fail.check(box.queryText().getText(0, -1) == text, "%s: %r does not read %r" % (where, name, text))
    check_tab_walk(program, window, design["tab"], where)
    # Each link by Enter, by Space and by its press action, the address as one argument.
    for link, address in design.get("links", {}).items():
        before = len(program.launched())
        if not tab_to(program, window, link, len(design["tab"])):
            continue  # reported by the walk
        keys("Return")
        keys("space")
        node = next(n for n in descendants(window) if n.getRole() == ROLE_LINK and n.name == link)
        if fail.check("Press" in action_names(node), "%s: the link %r cannot be pressed" % (where, link)):
            node.queryAction().doAction(action_names(node).index("Press"))
        seen = wait_for(lambda: program.launched()[before:], [[address]] * 3)
        fail.check(seen == [[address]] * 3, "%s: the link %r launched %s, not [%r] three times" % (
            where, link, seen, address))
    tab_to(program, window, "OK", len(design["tab"]))
    program.events.clear()
    keys("Return")
    check_activation(program, "deactivate", caption, None, where)
    if "then" in design:  # the window that closing this one shows again
        fail.check(wait_for(lambda: program.active_window() and program.active_window().name, design["then"]) ==
                   design["then"], "%s: closing it does not show %r again" % (where, design["then"]))
        keys("Return")
    wait_for(lambda: program.window(caption) is None, True)
    back_to(program, BAND)


def back_to(program, caption):
    """The activation comes back to the catalogue window by itself: a screen
    reader with no active window reads nothing."""
    active = wait_for(lambda: program.active_window() and program.active_window().name, caption)
    fail.check(active == caption, "the activation went to %r, not back to %r" % (active, caption))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--edition", choices=["first", "2002"], required=True)
    parser.add_argument("--tree", action="store_true", default=os.environ.get("VORNIX_ATSPI_TREE") == "1")
    parser.add_argument("program")
    args = parser.parse_args()

    catalogues = FIRST_CATALOGUES if args.edition == "first" else CATALOGUES_2002
    band_greyed = catalogues[0][3]
    with tempfile.TemporaryDirectory() as scratch:
        program = Program(args.program, scratch)
        if not program.app:
            print("FAIL: the program never appeared on the accessibility bus")
            program.process.kill()
            return 1
        try:
            for i, entry in enumerate(catalogues):
                if i > 0:
                    choose(program, "Artists", entry[1], catalogues[i - 1][3])
                read_catalogue(program, entry, args.tree)
            choose(program, "Artists", "Tavro", catalogues[-1][3])
            back_to(program, BAND)
            for design in secondary_windows(args.edition):
                read_secondary(program, design, band_greyed, args.tree)
            choose(program, "File", "Quit", band_greyed)
            status = program.process.wait(10)
            fail.check(status == 0, "File > Quit ended the program with %s" % status)
        finally:
            if program.process.poll() is None:
                program.process.kill()
    if fail.found:
        print("%d failures" % len(fail.found))
        return 1
    print("every window read as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
