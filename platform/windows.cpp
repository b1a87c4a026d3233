// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: windows go where the program puts them and are activated when it
// asks. A window stays out of the taskbar the standard way, by having an
// owner, which keeps its own title-bar style (a tool window's would change
// it); Windows restores minimised windows by itself; addresses go to the
// shell's own handler for them.

#include "platform/platform.h"

#include <QWindow>

#include <qt_windows.h>
#include <shellapi.h>

namespace vornix {

namespace {

// Owns every window designed out of the taskbar. It is never shown, so it
// never lies above or below anything.
QWindow &hiddenOwner()
{
    static QWindow *const owner = [] {
        auto *window = new QWindow;
        window->create();
        return window;
    }();
    return *owner;
}

void keepOutOfTaskbar(QWidget &window)
{
    // Qt makes the transient parent the Windows owner as it shows the window.
    QWindow *handle = window.windowHandle();
    if (handle && handle->transientParent() != &hiddenOwner())
        handle->setTransientParent(&hiddenOwner());
}

void openWithShell(const QString &address)
{
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t *>(address.utf16()), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

} // namespace

const WindowingSystem windowsSystem{
    .kind = WindowingSystem::Windows,
    .keepOutOfTaskbar = keepOutOfTaskbar,
    .openWithDesktop = openWithShell,
};

} // namespace vornix
