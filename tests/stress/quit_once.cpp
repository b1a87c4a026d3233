// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() runs it, used once as a user quits it: the band
// window's menus open About and Statistics; as soon as both are on the screen
// the Statistics window's OK closes it, and once it is gone the band window's
// Quit button ends the program. quit-loop runs it over and over; status 3 says
// that the program never got as far as the Quit button.

#include "app/run.h"
#include "windows/window_frame.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

QWidget *topLevel(QLatin1StringView name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

bool exposed(QLatin1StringView name)
{
    const QWidget *w = topLevel(name);
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

void giveUp(const char *why)
{
    std::fprintf(stderr, "quit_once: %s\n", why);
    std::exit(3);
}

void openTwoThenQuit()
{
    if (!QTest::qWaitFor([] { return exposed(QLatin1StringView("Form1")); }, 20000))
        giveUp("the band window did not come on the screen");
    QWidget *band = topLevel(QLatin1StringView("Form1"));
    for (const char *item : {"About", "Statistics"}) {
        auto *action = band->findChild<QAction *>(QLatin1StringView(item));
        if (!action)
            giveUp("a menu item is missing");
        action->trigger();
    }
    if (!QTest::qWaitFor([] { return exposed(QLatin1StringView("Form2")) && exposed(QLatin1StringView("Form3")); },
                         20000))
        giveUp("About and Statistics did not come on the screen");
    QTest::mouseClick(topLevel(QLatin1StringView("Form3"))->findChild<QPushButton *>(QLatin1StringView("OK")),
                      Qt::LeftButton);
    if (!QTest::qWaitFor([] { return !topLevel(QLatin1StringView("Form3")); }, 20000))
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
