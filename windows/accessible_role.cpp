// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/accessible_role.h"

#include "windows/clickable_label.h"

#include <QAccessibleWidget>

namespace vornix {

namespace {

// The role given to a widget is stored on it as a dynamic property; a factory, installed once,
// reads it when Qt asks for an accessible interface and answers with one that reports it.
constexpr const char *roleProperty = "vornixAccessibleRole";

class PresentedWidget : public QAccessibleWidget {
public:
    PresentedWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && clickable())
            emit clickable()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    layout::ClickableLabel *clickable() const
    {
        // Both must hold, the link role and the label class: a clickable label given another role,
        // or a link of another class, gets no press action added here.
        return role() == QAccessible::Link ? qobject_cast<layout::ClickableLabel *>(object()) : nullptr;
    }
};

// Asked for every class of a widget, the most derived first, before Qt's own
// interfaces, which were installed earlier.
QAccessibleInterface *presented(const QString &, QObject *object)
{
    const QVariant role = object->property(roleProperty);
    // Null hands the object on to the factories installed before this one, so unmarked widgets
    // keep their usual interface.
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    return new PresentedWidget(static_cast<QWidget *>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void presentAs(QWidget &widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(presented);
        return true;
    }();
    (void)installed;
    widget.setProperty(roleProperty, static_cast<int>(role));
}

} // namespace vornix
