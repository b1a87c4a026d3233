// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/secondary_windows.h"

#include "windows/accessible_role.h"
#include "windows/clickable_label.h"
#include "windows/fonts.h"
#include "windows/named_child.h"
#include "windows/secondary_layout.h"
#include "windows/window_frame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <string>
#include <vector>

namespace vornix {

namespace {

using layout::pixels;

Qt::WindowFlags frameFlags(const SecondaryDesign &d)
{
    // Plain windows all: window managers stack tool windows above the others
    // and hand the focus to no window when one closes. The taskbar hint keeps
    // those designed out of the taskbar out of it.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.titleBar == TitleBar::Full)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // Windows draws a border that cannot be dragged only for this hint.
    if (!d.sizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// The address a contact label shows, without the quote characters around it.
std::string bareAddress(const QLabel &label)
{
    QString address = label.text();
    address.remove(QLatin1Char('"'));
    return address.trimmed().toLatin1().toStdString();
}

class SecondaryForm : public SecondaryWindow {
public:
    SecondaryForm(const SecondaryDesign &design, Launcher &launcher)
        : SecondaryWindow(frameFlags(design), {pixels(design.position.x), pixels(design.position.y)},
                          editionRow(design.form)->inTaskbar, design.titleBar == TitleBar::Full),
          design_(design)
    {
        // A plain widget would be a bare area to a screen reader, not a window.
        presentAs(*this, QAccessible::Dialog);
        setObjectName(qText(designName(design.form)));
        setWindowTitle(qText(design.caption));
        QIcon icon;
        for (const char *size : {"-32.xpm", "-16.xpm"})
            icon.addFile(qText(design.icon) + QLatin1StringView(size));
        setWindowIcon(icon);
        setFont(designFont(design.font));

        const QSize client(pixels(design.clientWidth), pixels(design.clientHeight));
        if (design.sizable)
            resize(client); // nothing follows the border: the controls keep their places
        else
            setFixedSize(client);

        layout::buildControls(*this, design.controls);
        // The links come after the design's own tab stops, in the order of the clicks.
        std::vector<std::string_view> tabOrder(design.tabOrder.begin(), design.tabOrder.end());
        for (const Click &click : design.clicks) {
            connectClick(click, launcher);
            if (click.action == ClickAction::Mail || click.action == ClickAction::Web)
                tabOrder.push_back(click.control);
        }
        layout::setTabOrder(*this, tabOrder);

        if (design.load)
            namedChild<QLineEdit>(*this, design.load->control).setText(qText(design.load->text));

        for (std::string_view name : design.tabOrder) {
            QWidget *w = &namedChild(*this, name);
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus();
                break;
            }
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (design_.background)
            QPainter(this).fillRect(rect(), QColor(*design_.background));
    }

private:
    void connectClick(const Click &click, Launcher &launcher)
    {
        const auto label = [&] { return &namedChild<layout::ClickableLabel>(*this, click.control); };
        switch (click.action) {
        case ClickAction::Ok:
            connect(&namedChild<QPushButton>(*this, click.control), &QPushButton::clicked, this,
                    &SecondaryWindow::okClicked);
            break;
        case ClickAction::ShowPicture:
            connect(label(), &layout::ClickableLabel::clicked, this, &SecondaryWindow::pictureClicked);
            break;
        case ClickAction::Mail:
            connectLink(*label(), "E-mail: opens a new message to this address",
                        [&launcher](std::string_view address) { launcher.openMail(address); });
            break;
        case ClickAction::Web:
            connectLink(*label(), "Website: opens this address in the web browser",
                        [&launcher](std::string_view address) { launcher.openWeb(address); });
            break;
        }
    }

    // A click hands the address over without its quote characters, and a
    // screen reader reads it so.
    template <class Open>
    void connectLink(layout::ClickableLabel &label, const char *description, Open open)
    {
        connect(&label, &layout::ClickableLabel::clicked, this, [&label, open] { open(bareAddress(label)); });
        label.setAccessibleName(qText(bareAddress(label)));
        label.setAccessibleDescription(QLatin1StringView(description));
    }

    const SecondaryDesign &design_;
};

} // namespace

// The user's close requests come from the desktop: the close box where the
// window has one, and where it has none whatever the desktop offers anyway
// (its own close button, Alt+F4, a taskbar's menu). They go to the owner once
// this event is done with the window, which the owner may discard. The program
// never closes a window itself, and Qt's Wayland plugin hands a compositor's
// request on as a close of the program's own: every close event is the user's.
void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    QMetaObject::invokeMethod(this, &SecondaryWindow::closeRequested, Qt::QueuedConnection);
}

// A window manager takes the activation away around the minimise: some
// before the new state arrives, some after it. Activation lost just before
// counts as held.
void SecondaryWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        deactivated_.start();
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        const bool justDeactivated = deactivated_.isValid() && deactivated_.elapsed() < 1000;
        if (isActiveWindow() || justDeactivated)
            emit minimisedWhileActive();
    }
    FramedWidget::changeEvent(event);
}

std::unique_ptr<SecondaryWindow> createSecondaryWindow(WindowId form, Launcher &launcher)
{
    return std::make_unique<SecondaryForm>(secondaryDesign(form), launcher);
}

} // namespace vornix
