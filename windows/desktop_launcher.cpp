// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/desktop_launcher.h"

#include "platform/platform.h"
#include "windows/qt_text.h"

namespace vornix {

void DesktopLauncher::openMail(std::string_view address)
{
    windowingSystem().openWithDesktop(QStringLiteral("mailto:") + qText(address));
}

void DesktopLauncher::openWeb(std::string_view address) { windowingSystem().openWithDesktop(qText(address)); }

} // namespace vornix
