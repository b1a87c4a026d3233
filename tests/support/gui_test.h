// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window tests share: one fixed screen (offscreen, 96 dots per inch,
// no scaling) and locale, the program's font set-up, a fresh window per test,
// and finding controls by the names a screen reader announces.

#include "editions/windows.h"
#include "windows/catalogue_form.h"
#include "windows/qt_text.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(vornix::WindowId)

namespace vornix::guitest {

void prepareEnvironment(); // before the QApplication exists
void prepareApplication(); // right after
// Runs the test object, quiet about what the offscreen platform cannot do.
// The process ends there as the program's does (app/process_end.h).
int run(QObject &test, int argc, char **argv);

// Waits until Qt takes the window for the active one, which is what keys and
// shortcuts follow. (On Windows QWidget::isActiveWindow() asks the system,
// which says so before Qt has heard of the change.)
bool waitUntilActive(QWidget &window);

// A window the program has just shown becomes the active one, where the
// desktop activates new windows (platform/platform.h); a test failure when it
// does not.
void expectActiveOnceShown(QWidget &window);

// Built, shown and active, as the program opens a window.
std::unique_ptr<CatalogueForm> openWindow(WindowId form);

// The control announced with this name and role, or nullptr.
QWidget *findAccessible(QWidget &window, const QString &name, QAccessible::Role role);

inline QLineEdit *box(QWidget &window, const QString &name)
{
    return qobject_cast<QLineEdit *>(findAccessible(window, name, QAccessible::EditableText));
}

inline QPushButton *button(QWidget &window, const QString &name)
{
    return qobject_cast<QPushButton *>(findAccessible(window, name, QAccessible::Button));
}

// The control by its design name (txtCode, Label6, Line2, ...).
QWidget *control(QWidget &window, const QString &designName);

} // namespace vornix::guitest

#define VORNIX_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        vornix::guitest::prepareEnvironment();                                                                         \
        QApplication app(argc, argv);                                                                                  \
        vornix::guitest::prepareApplication();                                                                         \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return vornix::guitest::run(tc, argc, argv);                                                                   \
    }
