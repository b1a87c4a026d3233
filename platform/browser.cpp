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
// A window's frame goes where it was asked, as on a desktop (for Qt 6.5 and
// later, thanks to a workaround, workarounds.h).

#include "platform/platform.h"

#include <QCoreApplication>
#include <QTimer>

#include <emscripten/val.h>

#include <string>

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

void openAsAPage(const QString &address)
{
    const emscripten::val window = emscripten::val::global("window");
    const std::string utf8 = address.toStdString();
    if (address.startsWith(QLatin1StringView("mailto:")))
        window.call<emscripten::val>("open", utf8, std::string("_self"));
    else
        window.call<emscripten::val>("open", utf8, std::string("_blank"), std::string("noopener,noreferrer"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(tellPageWhenReady)

const WindowingSystem browserSystem{
    .kind = WindowingSystem::Browser,
    .openWithDesktop = openAsAPage,
    .programEnded = [] { tellPage("vornix-ended"); },
};

} // namespace vornix
