// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls a layout table names, found by name.

#include "windows/qt_text.h"

#include <QWidget>

#include <string_view>

namespace vornix {

// The control of that name under the surface. A name that a table misspells
// stops the program as the window is built, naming the control and the window.
template <class Control = QWidget>
Control &namedChild(const QWidget &surface, std::string_view name,
                    Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    Control *found = surface.findChild<Control *>(qText(name), options);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(surface.window()->objectName()),
               Control::staticMetaObject.className(), qPrintable(qText(name)));
    return *found;
}

} // namespace vornix
