// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue_form.h"

#include "catalogue/tables.h"
#include "windows/named_child.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vornix {

namespace {

// A fixed single border with the system menu and the close box, no minimise
// or maximise button. A plain window: window managers keep tool windows above
// the program's others, secondary windows included. The taskbar hint keeps it
// out of the taskbar instead. Windows draws a fixed border, one that cannot be
// dragged, only for the fixed-size hint, which other platforms ignore.
constexpr Qt::WindowFlags frameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint;
static_assert(std::all_of(catalogueWindows.begin(), catalogueWindows.end(),
                          [](WindowId w) { return editionRow(w)->closeBox; }),
              "every catalogue window has the close box");

} // namespace

CatalogueForm::CatalogueForm(WindowId form, QWidget *parent)
    : QMainWindow(parent, frameFlags), design_(catalogueDesign(form)), table_(lookupTable(form)),
      frame_(QPoint(layout::pixels(design_.position.x), layout::pixels(design_.position.y)),
             editionRow(form)->inTaskbar, false)
{
    setObjectName(qText(designName(form)));
    setWindowTitle(qText(design_.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/vornix.xpm")));

    auto *surface = new QWidget(this);
    surface->setFixedSize(layout::pixels(design_.clientWidth), layout::pixels(catalogueClientHeight));
    setCentralWidget(surface);
    // The window takes the size of the client area plus whatever menu bar it gets.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(frame_.designedPosition());

    layout::buildControls(*surface, catalogueControls(design_));
    layout::setTabOrder(*surface, catalogueTabOrder());

    auto box = [surface](std::string_view name) { return &namedChild<QLineEdit>(*surface, name); };
    code_ = box("txtCode");
    for (Field f : allFields)
        fieldBox(f) = box(fieldName(f));

    // Every change of the code box, typed or written, runs the lookup at once,
    // nested inside the write that caused it.
    connect(code_, &QLineEdit::textChanged, this, [this] { runLookup(*this, table_); });

    auto *quit = &namedChild<QPushButton>(*surface, "Command2");
    auto *clearButton = &namedChild<QPushButton>(*surface, "Command3");
    connect(quit, &QPushButton::clicked, this, &CatalogueForm::quitRequested);
    connect(clearButton, &QPushButton::clicked, this, &CatalogueForm::clear);
    // Clear is the window's cancel button: Esc presses it from anywhere in the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, clearButton, &QPushButton::click);

    if (design_.hasLoadAction) {
        for (Field f : allFields)
            writeField(f, {});
        writeCodeBox({});
    }
    code_->setFocus();
}

void CatalogueForm::clear()
{
    for (Field f : allFields)
        writeField(f, {});
    writeCodeBox({});
    if (design_.clearFocusesCode)
        focusCodeBox();
}

bool CatalogueForm::codeBoxHolds(std::string_view code) const
{
    // Runs for every code of the table on every keystroke: compare the
    // lengths first, and never convert the box's text (text() shares it).
    const QString text = code_->text();
    return text.size() == static_cast<qsizetype>(code.size()) &&
           text == QLatin1StringView(code.data(), static_cast<qsizetype>(code.size()));
}

bool CatalogueForm::codeBoxEmpty() const { return code_->text().isEmpty(); }

void CatalogueForm::writeCodeBox(std::string_view text)
{
    // QLineEdit notifies textChanged only when the text really changes.
    code_->setText(qText(text));
}

void CatalogueForm::writeField(Field field, std::string_view text)
{
    QLineEdit *box = fieldBox(field);
    box->setText(qText(text));
    // Show a text too long for its box from its beginning.
    box->setCursorPosition(0);
}

void CatalogueForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeBoxClicked();
}

void CatalogueForm::showEvent(QShowEvent *event)
{
    alignClientArea();
    connect(windowHandle(), &QWindow::screenChanged, this, &CatalogueForm::alignClientArea, Qt::UniqueConnection);
    frame_.showing(*this, *event);
    // Hiding moved Qt's focus on from the code box; after every switch the
    // keys typed go to the code box again.
    focusCodeBox();
    QMainWindow::showEvent(event);
}

void CatalogueForm::hideEvent(QHideEvent *event)
{
    frame_.hiding(*this, *event);
    QMainWindow::hideEvent(event);
}

// The client area starts on a whole device pixel, so that the designs'
// pixels below it fall where they do at the top of a window: where the scale
// factor would leave the menu bar's height between device pixels, the bar
// grows by the least that makes it whole.
void CatalogueForm::alignClientArea()
{
    QWidget *bar = menuWidget();
    if (!bar)
        return;
    bar->setMinimumHeight(0);
    bar->setMaximumHeight(QWIDGETSIZE_MAX);
    const qreal ratio = devicePixelRatioF();
    const int natural = bar->sizeHint().height();
    for (int height = natural; height < natural + 8; ++height) {
        const qreal device = height * ratio;
        if (std::abs(device - std::round(device)) < 1e-6) {
            bar->setFixedHeight(height);
            layout()->activate(); // the window takes its final size before it is placed
            return;
        }
    }
}

void CatalogueForm::focusCodeBox() { code_->setFocus(Qt::OtherFocusReason); }

void CatalogueForm::showInfoWindow() { emit infoWindowRequested(); }

} // namespace vornix
