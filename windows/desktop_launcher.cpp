// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/desktop_launcher.h"

#include "windows/qt_text.h"

#include <QString>

#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace vornix {

namespace {

// The address goes to the desktop as one argument, never through a shell, and
// nobody waits for what it starts or hears whether it could: without a mail
// client or browser the click does nothing.
void open(const QString &target)
{
#ifdef Q_OS_WIN
    QProcess::startDetached(QStringLiteral("explorer"), {target});
#else
    QDesktopServices::openUrl(QUrl(target));
#endif
}

} // namespace

void DesktopLauncher::openMail(std::string_view address) { open(QStringLiteral("mailto:") + qText(address)); }

void DesktopLauncher::openWeb(std::string_view address) { open(qText(address)); }

} // namespace vornix
