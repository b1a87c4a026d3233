// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A desktop of the tests' own for the secondary windows: the program's
// commands run over a host that builds the real windows, shows, hides and
// discards them as the program says and writes every step down, and a
// launcher that writes launches down instead of starting anything.
// Catalogue windows are only written down.

#include "../gui/gui_test.h"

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
    std::map<FormId, std::unique_ptr<QWidget>> windows;
    QStringList log;

    static bool built(FormId form) { return std::ranges::find(secondaryForms, form) != secondaryForms.end(); }
    QWidget *window(FormId form) const
    {
        const auto it = windows.find(form);
        return it == windows.end() ? nullptr : it->second.get();
    }
    void note(const char *step, FormId form) { log << QString("%1 %2").arg(step, formName(form).data()); }

    void load(FormId form) override
    {
        note("load", form);
        if (built(form))
            windows[form] = createSecondaryWindow(form, *program, *launcher);
    }
    void showLoaded(FormId form) override
    {
        note("show", form);
        if (QWidget *w = window(form)) {
            w->show();
            w->activateWindow();
        }
    }
    void showAgain(FormId form) override
    {
        note("show again", form);
        if (QWidget *w = window(form)) {
            w->show();
            w->activateWindow();
        }
    }
    void bringToFront(FormId form) override
    {
        note("front", form);
        if (QWidget *w = window(form)) {
            w->raise();
            w->activateWindow();
        }
    }
    void hide(FormId form) override
    {
        note("hide", form);
        if (QWidget *w = window(form))
            w->hide();
    }
    // At once, inside whatever event of the window asked for it: the hardest
    // case for the window.
    void unload(FormId form) override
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
    QWidget *open(FormId form)
    {
        switch (form) {
        case FormId::Form2: program.choose(FormId::Form1, MenuItem::About); break;
        case FormId::Form3: program.choose(FormId::Form1, MenuItem::Statistics); break;
#if !VORNIX_EDITION_2002 // windows the 2002 edition does not have
        case FormId::Form4: program.infoRequested(); break;
        case FormId::Form8: program.choose(FormId::Form1, MenuItem::Lyrics); break;
        case FormId::Form10:
            program.choose(FormId::Form1, MenuItem::About);
            program.aboutPictureClicked();
            break;
        case FormId::Form11: program.choose(FormId::Form1, MenuItem::Print); break;
#endif
        case FormId::Form12: program.choose(FormId::Form1, MenuItem::HelpMe); break;
        default: break;
        }
        QWidget *w = host.window(form);
        if (w && !QTest::qWaitForWindowActive(w))
            qWarning("%s did not become active", formName(form).data());
        host.log.clear();
        return w;
    }
};

} // namespace vornix::guitest
