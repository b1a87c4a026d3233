// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The secondary windows: About, Statistics, Info, Lyrics, picture, notice and
// Help. Each is built loaded (controls created, load action run) at its
// designed position, and reports its OK button, close requests and picture
// clicks by signals; its owner decides what they do.

#include "editions/windows.h"
#include "windows/window_frame.h"

#include <QElapsedTimer>

#include <memory>
#include <string_view>

namespace vornix {

// Opens the desktop's mail client or web browser without waiting for it.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void openMail(std::string_view address) = 0; // bare address, no "mailto:"
    virtual void openWeb(std::string_view address) = 0;
};

// A secondary window as its owner sees it.
class SecondaryWindow : public FramedWidget {
    Q_OBJECT

public:
    using FramedWidget::FramedWidget;

signals:
    void okClicked();
    // A close request from the desktop, whether the design has a close box or
    // not; sent once the close event is over. The window stays until its
    // owner unloads it.
    void closeRequested();
    // Minimised while it was the active window: the desktop may leave no
    // window active then.
    void minimisedWhileActive();
    // The About window's picture.
    void pictureClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QElapsedTimer deactivated_;
};

// For the windows of secondaryWindows.
std::unique_ptr<SecondaryWindow> createSecondaryWindow(WindowId form, Launcher &launcher);

} // namespace vornix
