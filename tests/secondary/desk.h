// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A desktop of the tests' own for the secondary windows: the program's
// commands run over a host that builds the real windows, shows, hides and
// discards them as the program says and writes every step down, and a
// launcher that writes launches down instead of starting anything.
// Catalogue windows are only written down.

#include "../gui/gui_test.h"

#include "app/desktop.h"
#include "app/program.h"
#include "windows/secondary_layout.h"
#include "windows/secondary_windows.h"

#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vornix::guitest {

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

struct RecordingHost : WindowHost {
    Program *program = nullptr;
    Launcher *launcher = nullptr;
    std::map<WindowId, std::unique_ptr<QWidget>> windows;
    QStringList log;

    static bool built(WindowId form) { return std::ranges::find(secondaryWindows, form) != secondaryWindows.end(); }
    QWidget *window(WindowId form) const
    {
        const auto it = windows.find(form);
        return it == windows.end() ? nullptr : it->second.get();
    }
    void note(const char *step, WindowId form) { log << QString("%1 %2").arg(step, designName(form).data()); }

    void load(WindowId form) override
    {
        note("load", form);
        if (built(form)) {
            std::unique_ptr<SecondaryWindow> window = createSecondaryWindow(form, *launcher);
            connectSecondary(*window, *program, form);
            windows[form] = std::move(window);
        }
    }
    void showLoaded(WindowId form) override
    {
        note("show", form);
        if (QWidget *w = window(form)) {
            w->show();
            w->activateWindow();
        }
    }
    void showAgain(WindowId form) override
    {
        note("show again", form);
        if (QWidget *w = window(form)) {
            w->show();
            w->activateWindow();
        }
    }
    void bringToFront(WindowId form) override
    {
        note("front", form);
        if (QWidget *w = window(form)) {
            w->raise();
            w->activateWindow();
        }
    }
    void hide(WindowId form) override
    {
        note("hide", form);
        if (QWidget *w = window(form))
            w->hide();
    }
    // At once, inside whatever event of the window asked for it: the hardest
    // case for the window.
    void unload(WindowId form) override
    {
        note("unload", form);
        windows.erase(form);
    }
    void endProgram() override { log << "end"; }
};

struct Desk {
    RecordingHost host;
    RecordingLauncher launcher;
    Program program{host};

    // The band window is up, as after start-up, so that closing every
    // secondary window never ends the program.
    Desk()
    {
        host.program = &program;
        host.launcher = &launcher;
        program.start();
        host.log.clear();
    }

    // Opened by a command that opens it in the program, shown and active;
    // the log starts afresh.
    QWidget *open(WindowId form)
    {
        switch (form) {
        case WindowId::About: program.choose(WindowId::Band, MenuItem::About); break;
        case WindowId::Statistics: program.choose(WindowId::Band, MenuItem::Statistics); break;
#if !VORNIX_EDITION_2002 // windows the 2002 edition does not have
        case WindowId::Info: program.infoRequested(); break;
        case WindowId::Lyrics: program.choose(WindowId::Band, MenuItem::Lyrics); break;
        case WindowId::Picture:
            program.choose(WindowId::Band, MenuItem::About);
            program.aboutPictureClicked();
            break;
        case WindowId::Notice: program.choose(WindowId::Band, MenuItem::Print); break;
#endif
        case WindowId::Help: program.choose(WindowId::Band, MenuItem::HelpMe); break;
        default: break;
        }
        QWidget *w = host.window(form);
        if (w && !QTest::qWaitForWindowActive(w))
            qWarning("%s did not become active", designName(form).data());
        host.log.clear();
        return w;
    }
};

} // namespace vornix::guitest
