// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogues' and the designs' texts as Qt strings, and the controls a
// layout table names.

#include <QString>
#include <QWidget>

#include <string_view>

namespace vornix {

// The texts are ASCII; read as Latin-1, every byte stays one character.
inline QString qText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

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
