// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop tests share: choosing menu items with the mouse as a user
// does, plain stand-ins for the secondary windows, and the windows on the
// screen compared with the window set.

#include "../gui/gui_test.h"

#include "app/desktop.h"
#include "windows/secondary_windows.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <string>
#include <vector>

namespace vornix::desktoptest {

// A left click as the desktop delivers it: to the window, which passes it to
// the control under the pointer. A handler that ends the window thus runs
// inside the window's own event handling.
void click(QWidget &control, QPoint at);
inline void click(QWidget &control) { click(control, control.rect().center()); }

// The menu bar of a catalogue window, or nullptr.
QMenuBar *menuBarOf(QWidget &window);

// Clicks the menu's title in the window's menu bar; returns the open menu, or
// nullptr (and fails the test) when the window has no such menu.
QMenu *openMenu(QWidget &window, const QString &menu);

// Clicks an item of an open menu, after checking that it is there and shown.
void clickItem(QMenu &menu, const QString &item);

// Opens the menu and clicks the item, after checking that the item is there
// and enabled. Check QTest::currentTestFailed() after it, or use CHOOSE.
void choose(QWidget &window, const QString &menu, const QString &item);

#define CHOOSE(window, menu, item)                                                                 \
    do {                                                                                           \
        vornix::desktoptest::choose(window, menu, item);                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The window activated as its user does, through the window manager where
// there is one (a taskbar's request: a program's own request may be refused
// as stealing the focus); elsewhere by Qt.
void activateAsTheUser(QWidget &window);

// Builds each secondary window as a plain window named by its identifier,
// at a position of its own, with an OK button that it reports as the real
// windows do.
struct StandIns {
    std::vector<WindowId> built;
    Desktop::SecondaryFactory factory();
};

QPoint standInPosition(WindowId form);

// Keeps the addresses the windows hand over ("mail <address>", "web
// <address>") instead of starting the mail client or browser.
struct RecordingLauncher : Launcher {
    std::vector<std::string> launched;
    void openMail(std::string_view address) override;
    void openWeb(std::string_view address) override;
};

// The program as main() builds it, with the real secondary windows, started.
struct ProgramRun {
    RecordingLauncher launcher;
    Desktop desktop{[this](WindowId form) { return createSecondaryWindow(form, launcher); }};
    QSignalSpy ended{&desktop, &Desktop::programEnded};

    ProgramRun() { desktop.program().start(); }
    Program &program() { return desktop.program(); }
    const WindowSet &set() { return desktop.program().windows(); }
};

// Opens the window through the program's commands, as a user does: the band
// window's menu item that shows it (back to the band window first), the
// Info window by the lookup's request, the picture by About's picture. A
// test failure when no command opens it.
void openThroughProgram(Program &program, WindowId form);

// Windows still waiting for deletion go now.
void deletePending();

// The one top-level window with this identifier, after deletePending; nullptr
// when there is none, and a test failure when there are several.
QWidget *windowOf(WindowId form);

// The windows on the screen against the window set: one window object for
// each loaded window, none for the others, visible exactly when shown.
void expectWindowsMatch(const WindowSet &set);

} // namespace vornix::desktoptest
