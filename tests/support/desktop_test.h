// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window suites share to run the program: a launcher and a host
// that write down what they are asked, the program as main() builds it,
// opening a window through the program's commands, choosing menu items with
// the mouse as a user does, close requests as the desktop makes them, and the
// windows on the screen compared with the window set.

#include "tests/support/gui_test.h"
#include "tests/support/recording_host.h"

#include "app/desktop.h"
#include "platform/platform.h"
#include "platform/workarounds.h"
#include "windows/secondary_windows.h"
#include "windows/window_frame.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vornix::guitest {

// A left click as the desktop delivers it: to the window, which passes it to
// the control under the pointer. A handler that ends the window thus runs
// inside the window's own event handling. Under Wayland what the user does or
// sees next waits for the windows it hides (hideWindow).
void click(QWidget &control, QPoint at);
inline void click(QWidget &control) { click(control, control.rect().center()); }

// Keys typed into the control, as the desktop delivers them.
void type(QWidget &control, const QString &keys);

// The menu bar of a catalogue window, or nullptr.
QMenuBar *menuBarOf(QWidget &window);

// Clicks the menu's title in the window's menu bar, once the window is active
// (a visible one is activated as its user does); returns the open menu, or
// nullptr (and fails the test) when the window has no such menu or does not
// become active.
QMenu *openMenu(QWidget &window, const QString &menu);

// Clicks an item of an open menu, after checking that it is there and shown.
void clickItem(QMenu &menu, const QString &item);

// Opens the menu and clicks the item, after checking that the item is there
// and enabled. Check QTest::currentTestFailed() after it, or use CHOOSE.
void choose(QWidget &window, const QString &menu, const QString &item);

#define CHOOSE(window, menu, item)                                                                                     \
    do {                                                                                                               \
        vornix::guitest::choose(window, menu, item);                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// A desktop answers in its own time, which a loaded two-core machine
// stretches to seconds; waiting longer costs nothing when the answer comes.
constexpr int desktopAnswerMs = 10000;

// The window activated as its user does, through the window manager where
// there is one (a taskbar's request: a program's own request may be refused
// as stealing the focus); elsewhere by Qt.
void activateAsTheUser(QWidget &window);
// The same, until `active` holds, for up to ms. A window manager on a loaded
// machine now and then leaves a taskbar's request unanswered (KWin, mutter;
// two walks in 45 on two busy cores, whose replays passed): the user, seeing
// nothing happen, clicks again, and so does this, every two seconds, saying so.
bool activateAsTheUserUntil(QWidget &window, const std::function<bool()> &active, int ms);
// The window minimised as its user does, through the window manager where
// there is one; elsewhere by Qt.
void minimiseAsTheUser(QWidget &window);

// A Wayland compositor leaves the program neither activation nor placement:
// it can neither ask for them nor read its windows' places back
// (platform/platform.h). There the suites check what the program shows, hides
// and ends, and leave these two out.

// The window becomes the active one, where the program can ask for that.
#define EXPECT_ACTIVE(window)                                                                                          \
    do {                                                                                                               \
        if (vornix::windowingSystem().programActivates)                                                                \
            QTRY_COMPARE(QApplication::activeWindow(), (window));                                                      \
    } while (false)

// The window's frame comes to rest at the place, where the program places windows.
#define EXPECT_AT(window, place)                                                                                       \
    do {                                                                                                               \
        if (vornix::windowingSystem().programPlaces)                                                                   \
            QTRY_COMPARE((window)->pos(), (place));                                                                    \
    } while (false)

// A request from the desktop to close the window, as its close box or Alt+F4
// makes it; true when the window let itself be closed.
bool requestClose(QWidget &window);

// The desktop asked from outside the program to close the window: under X11
// as a taskbar asks (_NET_CLOSE_WINDOW), which the window manager hands on;
// under a compositor nested in X11 by Alt+F4 pressed once the window is
// active (a test failure if it does not become so); offscreen as
// requestClose. False where nothing can ask (headless weston).
bool closeAsTheDesktop(QWidget &window);

// The X11 window manager's own name ("KWin", "Mutter (Muffin)"), or empty.
QString windowManagerName();

// The window is on the screen as the desktop has it: under X11 mapped and not
// iconic, as the window manager says; elsewhere visible and not minimised,
// as Qt has it.
bool inViewOnTheDesktop(QWidget &window);

// The window is maximised as the desktop has it: under X11 both of its
// _NET_WM_STATE maximised states are set; elsewhere Qt says so.
bool maximisedOnTheDesktop(QWidget &window);

// The window has the keyboard as the desktop has it: under X11 the input
// focus is on it; elsewhere Qt takes it for the active window.
bool activeOnTheDesktop(QWidget &window);
// The name of the program's window that has the keyboard as the desktop has it, or "none".
QString activeWindowOnTheDesktop();

// Whether the window's title bar has minimise and maximise buttons; a window
// without them does not stay minimised.
bool minimisable(WindowId form);

// Keeps what the windows hand over instead of starting the mail client or
// browser.
struct Launch {
    std::string kind; // "mail" or "web"
    std::string address;
    friend bool operator==(const Launch &, const Launch &) = default;
};

struct RecordingLauncher : Launcher {
    std::vector<Launch> launches;
    void openMail(std::string_view address) override { launches.push_back({"mail", std::string(address)}); }
    void openWeb(std::string_view address) override { launches.push_back({"web", std::string(address)}); }
};

// A real secondary window, loaded, what it reports handed to the program.
std::unique_ptr<SecondaryWindow> secondaryWindow(WindowId form, Program &program, Launcher &launcher);

// Opens the window through the program's commands, as a user does: the band
// window's menu item that shows it (back to the band window first), the
// Info window by the lookup's request, the picture by About's picture. A
// test failure when no command opens it.
void openThroughProgram(Program &program, WindowId form);

// The program over a recording host that builds the real secondary windows
// and carries every step out on them, at once: an unload inside a window's
// own event handling deletes it there, the hardest case for the window.
// Catalogue windows are only written down. The band window is up, as after
// start-up, so that closing every secondary window never ends the program.
struct Desk {
    RecordingHost host;
    RecordingLauncher launcher;
    Program program{host};
    std::map<WindowId, std::unique_ptr<QWidget>> windows;

    Desk();
    QWidget *window(WindowId form) const;
    // The steps since the last open(), as "load Form10", "show again Form2", "end".
    QStringList log() const;
    // Opened through the program, shown and active: a window the desktop
    // leaves inactive is activated as its user does, and a test failure when
    // it still does not become so. The log starts afresh.
    QWidget *open(WindowId form);
};

// The program as main() builds it, started: the real secondary windows, or
// plain stand-ins for them, each named by its identifier, at a position of
// its own, with an OK button that it reports as the real windows do.
struct ProgramRun {
    enum Secondary { RealWindows, StandIns };

    RecordingLauncher launcher;
    std::vector<WindowId> built; // the secondary windows, in the order built
    Desktop desktop;
    QSignalSpy ended{&desktop, &Desktop::programEnded};

    explicit ProgramRun(Secondary secondary = RealWindows);
    Program &program() { return desktop.program(); }
    const WindowSet &set() { return desktop.program().windows(); }
};

QPoint standInPosition(WindowId form);

// Windows still waiting to be hidden, then those waiting for deletion, go now.
void deletePending();

// The top-level windows with this identifier: one at the most, in a sound program.
QList<QWidget *> windowsNamed(WindowId form);

// The one top-level window with this identifier, after deletePending; nullptr
// when there is none, and a test failure when there are several.
QWidget *windowOf(WindowId form);

// The windows on the screen against the window set: one window object for
// each loaded window, none for the others, visible exactly when shown.
void expectWindowsMatch(const WindowSet &set);

} // namespace vornix::guitest
