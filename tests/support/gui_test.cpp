// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/gui_test.h"

#include "app/process_end.h"
#include "platform/platform.h"
#include "windows/fonts.h"

#include <QLocale>

namespace vornix::guitest {

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One device pixel per design pixel, whatever the desktop's settings.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

namespace {

QtMessageHandler testLog = nullptr;

// The offscreen platform says so for every window it shows; nothing to see.
void dropPlatformLimits(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        testLog(type, context, message);
}

QWidget *search(QAccessibleInterface *node, const QString &name, QAccessible::Role role)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return qobject_cast<QWidget *>(child->object());
        if (QWidget *found = search(child, name, role))
            return found;
    }
    return nullptr;
}

} // namespace

int run(QObject &test, int argc, char **argv)
{
    QTest::qInit(&test, argc, argv); // installs the test log's message handler
    testLog = qInstallMessageHandler(dropPlatformLimits);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return endOfProcess(failures);
}

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    substituteDesignFamily();
}

bool waitUntilActive(QWidget &window)
{
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

void expectActiveOnceShown(QWidget &window)
{
    if (windowingSystem().activatesNewWindows && !waitUntilActive(window))
        QTest::qFail(qPrintable(window.objectName() + " did not become active"), __FILE__, __LINE__);
}

std::unique_ptr<CatalogueForm> openWindow(WindowId form)
{
    auto window = std::make_unique<CatalogueForm>(form);
    window->show();
    window->activateWindow();
    expectActiveOnceShown(*window);
    return window;
}

QWidget *findAccessible(QWidget &window, const QString &name, QAccessible::Role role)
{
    return search(QAccessible::queryAccessibleInterface(&window), name, role);
}

QWidget *control(QWidget &window, const QString &designName) { return window.findChild<QWidget *>(designName); }

} // namespace vornix::guitest
