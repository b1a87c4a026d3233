// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() runs it, used once as a user quits it: the band
// window's menus open About and Statistics; as soon as both are on the screen
// the Statistics window's OK closes it, and once it is gone the band window's
// Quit button ends the program. quit-loop runs it over and over; status 3 says
// that the program never got as far as the Quit button.

#include "app/process_end.h"
#include "app/run.h"
#include "tests/support/desktop_test.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

using vornix::WindowId;

QWidget *topLevel(WindowId form) { return vornix::guitest::windowsNamed(form).value(0); }

bool exposed(WindowId form)
{
    const QWidget *w = topLevel(form);
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

void giveUp(const char *why)
{
    std::fprintf(stderr, "quit_once: %s\n", why);
    std::exit(3);
}

void openTwoThenQuit()
{
    if (!QTest::qWaitFor([] { return exposed(WindowId::Band); }, 20000))
        giveUp("the band window did not come on the screen");
    QWidget *band = topLevel(WindowId::Band);
    for (const char *item : {"About", "Statistics"}) {
        auto *action = band->findChild<QAction *>(QLatin1StringView(item));
        if (!action)
            giveUp("a menu item is missing");
        action->trigger();
    }
    if (!QTest::qWaitFor([] { return exposed(WindowId::About) && exposed(WindowId::Statistics); }, 20000))
        giveUp("About and Statistics did not come on the screen");
    QTest::mouseClick(topLevel(WindowId::Statistics)->findChild<QPushButton *>(QLatin1StringView("OK")),
                      Qt::LeftButton);
    if (!QTest::qWaitFor([] { return !topLevel(WindowId::Statistics); }, 20000))
        giveUp("the Statistics window stayed");
    QTest::mouseClick(band->findChild<QPushButton *>(QLatin1StringView("Command2")), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, openTwoThenQuit);
    return vornix::endOfProcess(vornix::runProgram(app));
}
