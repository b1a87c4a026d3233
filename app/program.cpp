// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

namespace vornix {

void Program::start() { windows_.show(WindowId::Band); }

void Program::choose(WindowId window, MenuItem item)
{
    const MenuCell cell = menuCell(window, item);
    if (!cell.present || !cell.enabled)
        return;
    switch (cell.command.kind) {
    case Command::Kind::Nothing: break;
    case Command::Kind::Show: windows_.show(cell.command.show); break;
    case Command::Kind::QuitSequence: quitSequence(); break;
    case Command::Kind::Switch:
        windows_.hide(cell.command.hide);
        windows_.show(cell.command.show);
        break;
    }
}

// The Help window outlives the sequence and keeps the program running: it is
// brought into view, wherever it was, so that the user sees why. It comes
// forward before the others go, while the window that ran the sequence still
// has the focus, which then passes straight to Help. Taken the other way
// round, that window's going drops the focus to whatever lies under the
// pointer, and a window manager may then take Help for focused and ignore the
// request (xfwm4 does, when Help lies under the pointer).
void Program::quitSequence()
{
    if (windows_.loaded(WindowId::Help))
        windows_.show(WindowId::Help);
    for (WindowId form : quitOrder)
        windows_.unload(form);
}

// A catalogue window's close box runs the quit sequence: closing the current
// one alone would leave hidden catalogue windows that nothing can show again.
// A secondary window closes as its OK button closes it, also where the desktop
// offers to close a window without a close box (a button it draws anyway,
// Alt+F4, a taskbar's menu).
void Program::closeBox(WindowId window)
{
    if (isCatalogueWindow(window))
        quitSequence();
    else
        okButton(window);
}

void Program::okButton(WindowId window)
{
    windows_.unload(window);
    // The picture window's OK returns to the About window.
    if (window == WindowId::Picture)
        windows_.show(WindowId::About);
}

void Program::aboutPictureClicked()
{
    if (!inEdition(WindowId::Picture))
        return;
    windows_.hide(WindowId::About);
    windows_.show(WindowId::Picture);
}

void Program::infoRequested()
{
    if (inEdition(WindowId::Info))
        windows_.show(WindowId::Info);
}

} // namespace vornix
