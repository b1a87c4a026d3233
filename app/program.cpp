// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "catalogue/tables.h"

namespace vornix {

void Program::start() { windows_.show(FormId::Form1); }

void Program::choose(FormId window, MenuItem item)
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

// Every window of the edition in identifier order, but the Help window
// Form12, which outlives the sequence.
void Program::quitSequence()
{
    for (FormId form : editionForms) {
        if (form != FormId::Form12)
            windows_.unload(form);
    }
}

// A catalogue window's close box runs the quit sequence: closing the current
// one alone would leave hidden catalogue windows that nothing can show again.
// A secondary window closes as its OK button closes it, also where the desktop
// offers to close a window without a close box (a button it draws anyway,
// Alt+F4, a taskbar's menu).
void Program::closeBox(FormId window)
{
    if (isCatalogueForm(window))
        quitSequence();
    else
        okButton(window);
}

void Program::okButton(FormId window)
{
    windows_.unload(window);
#if !VORNIX_EDITION_2002 // the picture window's OK returns to the About window
    if (window == FormId::Form10)
        windows_.show(FormId::Form2);
#endif
}

#if !VORNIX_EDITION_2002
void Program::aboutPictureClicked()
{
    windows_.hide(FormId::Form2);
    windows_.show(FormId::Form10);
}

void Program::infoRequested() { windows_.show(FormId::Form4); }
#endif

} // namespace vornix
