// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu_bar.h"

#include "windows/qt_text.h"

#include <QMenuBar>

namespace vornix {

namespace {

// Qt reads '&' as the mark of an access key; a caption shows it as written.
QString plainCaption(std::string_view caption)
{
    return qText(caption).replace(QLatin1Char('&'), QLatin1StringView("&&"));
}

} // namespace

QMenuBar *createMenuBar(WindowId window, std::function<void(MenuItem)> choose)
{
    auto *bar = new QMenuBar;
    for (const MenuDesign &design : menuBar()) {
        QMenu *menu = bar->addMenu(plainCaption(design.caption));
        menu->setObjectName(qText(design.control));
        for (const MenuItemDesign &item : design.items) {
            const MenuCell cell = menuCell(window, item.item);
            if (!cell.present)
                continue;
            QAction *action = menu->addAction(plainCaption(item.caption));
            action->setObjectName(qText(item.control));
            action->setEnabled(cell.enabled);
            if (isChecked(window, item.item)) {
                action->setCheckable(true);
                action->setChecked(true);
                // Choosing a checkable item clears its mark; this one is fixed. (An
                // exclusive action group would keep it too, but draws a radio mark.)
                QObject::connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
            }
            QObject::connect(action, &QAction::triggered, bar, [choose, chosen = item.item] { choose(chosen); });
        }
    }
    return bar;
}

} // namespace vornix
