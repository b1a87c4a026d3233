// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A web browser (Qt for WebAssembly): the page is the desktop. It has no
// taskbar and Qt draws no minimise button there, so there are no hints to
// give and nothing to bring back. Addresses are opened as a page opens them,
// handed to the browser as one argument, unparsed: a mailto: address in this
// tab, where the browser passes it to the mail client and the page stays as
// it is (a link to it does the same); a web address in a new tab that gets no
// hold on this one (Qt's own opener would give it one). When the program
// ends, the hosting page is told by an event on its window, "vornix-ended";
// when its event loop first runs, its windows made, by "vornix-ready".
// A window's frame goes where it was asked, as on a desktop.

#include "windows/platform.h"

#include <emscripten/val.h>

#include <string>

#include <QCoreApplication>
#include <QTimer>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QEvent>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#endif

namespace vornix {
namespace {

void tellPage(const char *event)
{
    const emscripten::val window = emscripten::val::global("window");
    window.call<bool>("dispatchEvent", emscripten::val::global("Event").new_(std::string(event)));
}

// The page's loader reports the module started, before main() has made a
// window; the first turn of the event loop comes after.
void tellPageWhenReady()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { tellPage("vornix-ready"); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(tellPageWhenReady)

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
namespace {

// Qt for the web from 6.5 on makes a window's frame of the page's own
// elements, and measures it only once they are shown. A window given its
// frame's place before (QWindow::setFramePosition(), QWidget::move()) has its
// client area put there instead, a border and a title bar away: its
// QWasmWindow::setGeometry() takes no heed of the position's policy (so still
// in 6.8.2, the newest Qt the program is built with). Such a window, once
// shown, is moved by its frame.
class FramePlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(object) : nullptr;
        if (window && window->isExposed() &&
            qt_window_private(window)->positionPolicy == QWindowPrivate::WindowFrameInclusive) {
            const QMargins frame = window->frameMargins();
            window->setPosition(window->position() + QPoint(frame.left(), frame.top()));
        }
        return false;
    }
};

void placeFramesWhereAsked()
{
    QCoreApplication::instance()->installEventFilter(new FramePlacer(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(placeFramesWhereAsked)
#endif

void keepOutOfTaskbar(QWidget &) {}

void mapIconic(QWidget &) {}

void openWithDesktop(const QString &address)
{
    const emscripten::val window = emscripten::val::global("window");
    const std::string utf8 = address.toStdString();
    if (address.startsWith(QLatin1StringView("mailto:")))
        window.call<emscripten::val>("open", utf8, std::string("_self"));
    else
        window.call<emscripten::val>("open", utf8, std::string("_blank"), std::string("noopener,noreferrer"));
}

void programEnded() { tellPage("vornix-ended"); }

} // namespace vornix
