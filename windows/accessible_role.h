// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screen readers meet some of the program's widgets as what Qt takes them
// for, not as what they are: a plain widget as a window is a bare area, a
// frame or a line drawn by hand is one too, a label that answers a click is
// static text. presentAs gives such a widget the role of what it is.

#include <QAccessible>

class QWidget;

namespace vornix {

// Call from the widget's constructor: Qt keeps the first presentation it
// makes of a widget (setting its name or caption already makes one). A link
// also offers the press action, which clicks it as the mouse does.
void presentAs(QWidget &widget, QAccessible::Role role);

} // namespace vornix
