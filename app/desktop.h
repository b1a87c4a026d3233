// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window set on the desktop: carries out each transition of the model on
// real windows and connects what every window reports to the program.

#include "app/program.h"
#include "app/window_set.h"
#include "windows/secondary_windows.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace vornix {

// Hands what a secondary window reports (OK, close requests, the picture
// click) to the program's commands for that window.
void connectSecondary(SecondaryWindow &window, Program &program, WindowId form);

class Desktop : public QObject, public WindowHost {
    Q_OBJECT

public:
    // Builds a secondary window loaded, at its designed position; the
    // desktop connects it to the program.
    using SecondaryFactory = std::function<std::unique_ptr<SecondaryWindow>(WindowId)>;

    explicit Desktop(SecondaryFactory secondary);
    ~Desktop() override;

    Program &program() { return program_; }

signals:
    // No window is loaded any more: the program ends.
    void programEnded();

private:
    void load(WindowId form) override;
    void show(WindowId form) override;
    void hide(WindowId form) override;
    void unload(WindowId form) override;
    void endProgram() override;

    void activateCurrentCatalogue();
    std::unique_ptr<QWidget> loadCatalogue(WindowId form);
    std::unique_ptr<QWidget> loadSecondary(WindowId form);
    std::unique_ptr<QWidget> &window(WindowId form) { return windows_[form]; }

    Program program_{*this};
    SecondaryFactory secondary_;
    // The window last shown, until Qt reports an activation.
    std::optional<WindowId> activationAsked_;
    // Declared last, so destroyed first: a window's last signals find the program alive.
    WindowArray<std::unique_ptr<QWidget>> windows_;
};

} // namespace vornix
