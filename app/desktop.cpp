// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop.h"

#include "app/menu_bar.h"
#include "platform/workarounds.h"
#include "windows/catalogue_form.h"
#include "windows/window_frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vornix {

void connectSecondary(SecondaryWindow &window, Program &program, WindowId form)
{
    QObject::connect(&window, &SecondaryWindow::okClicked, &window, [&program, form] { program.okButton(form); });
    QObject::connect(&window, &SecondaryWindow::closeRequested, &window, [&program, form] { program.closeBox(form); });
    QObject::connect(&window, &SecondaryWindow::pictureClicked, &window, [&program] { program.aboutPictureClicked(); });
}

Desktop::Desktop(SecondaryFactory secondary) : secondary_(std::move(secondary))
{
    // Hidden catalogue windows are still loaded: the model alone says when
    // the program ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { activationAsked_.reset(); });
}

Desktop::~Desktop()
{
    // Unloaded windows still waiting to be hidden or deleted go now; the
    // loaded ones go with windows_.
    letWaitingHidesThrough();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<QWidget> Desktop::loadCatalogue(WindowId form)
{
    auto catalogue = std::make_unique<CatalogueForm>(form);
    catalogue->setMenuBar(createMenuBar(form, [this, form](MenuItem item) { program_.choose(form, item); }));
    connect(catalogue.get(), &CatalogueForm::quitRequested, this, [this] { program_.quitSequence(); });
    connect(catalogue.get(), &CatalogueForm::closeBoxClicked, this, [this, form] { program_.closeBox(form); });
    connect(catalogue.get(), &CatalogueForm::infoWindowRequested, this, [this] { program_.infoRequested(); });
    return catalogue;
}

std::unique_ptr<QWidget> Desktop::loadSecondary(WindowId form)
{
    std::unique_ptr<SecondaryWindow> secondary = secondary_(form);
    connectSecondary(*secondary, program_, form);
    connect(secondary.get(), &SecondaryWindow::minimisedWhileActive, this, &Desktop::activateCurrentCatalogue);
    return secondary;
}

void Desktop::load(WindowId form)
{
    window(form) = isCatalogueWindow(form) ? loadCatalogue(form) : loadSecondary(form);
}

// Each window places itself at its designed position when it is built, and
// Qt keeps a hidden window's place, so it returns where the user left it.
void Desktop::show(WindowId form)
{
    QWidget &w = *window(form);
    callOffHide(w);
    bringBack(w);
    // Not show(): in a browser Qt shows every plain window full screen, and
    // putting it back gives it the size it had before its layout fixed it.
    w.setVisible(true);
    w.raise();
    w.activateWindow();
    activationAsked_ = form;
}

void Desktop::hide(WindowId form) { hideWindow(*window(form)); }

// Unloading often runs inside one of the window's own handlers (Quit, OK, a
// menu item), which still use it after the command returns: it is deleted
// once control is back in the event loop.
// The activation goes back to the catalogue window when the active secondary
// window closes, unless the program has just asked for another window's (as
// the quit sequence does for Help): Qt hears of the activation a round trip
// after the request.
void Desktop::unload(WindowId form)
{
    QWidget *discarded = window(form).release();
    const bool wasActive = discarded->isActiveWindow();
    hideWindow(*discarded, [discarded] { discarded->deleteLater(); });
    const bool askedElsewhere = activationAsked_ && program_.windows().state(*activationAsked_) == WindowState::Shown;
    if (wasActive && !isCatalogueWindow(form) && !askedElsewhere)
        activateCurrentCatalogue();
}

// When the active secondary window goes or is minimised, some window managers
// activate no window at all, and the keys typed next reach nothing.
void Desktop::activateCurrentCatalogue()
{
    if (const std::optional<WindowId> current = program_.windows().currentCatalogue())
        window(*current)->activateWindow();
}

void Desktop::endProgram() { emit programEnded(); }

} // namespace vornix
