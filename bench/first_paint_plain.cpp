// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The band window written the plain way, for the start-up benchmark's fair
// floor: a hand-built QMainWindow with the same menu bar, text boxes, labels,
// lines and buttons at the same places, in the same fonts and colours, and
// with the same icon, but no layout tables, no lookup, no catalogue and no
// program around it. Ended at its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The family that stands in for the designs' font on Linux.
QFont font(qreal points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The sizes used here, 8.25 and 9.75, are fractions of a point, which the integer
    // setPointSize() could not take.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Changes one role in a copy of the widget's palette and sets the copy back, so calls for
// different roles on the same widget add up, as outputBox() does with Base and Text.
void colour(QWidget *w, QPalette::ColorRole role, QColor c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Callers pass only the horizontal alignment; the vertical centring is added here. The parent owns
// the box, so callers may ignore the returned pointer.
QLineEdit *outputBox(QWidget *parent, const QRect &place, Qt::Alignment align)
{
    auto *box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(align | Qt::AlignVCenter);
    colour(box, QPalette::Base, Qt::black);
    colour(box, QPalette::Text, Qt::yellow);
    return box;
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(font(8.25, true));
    // A label is transparent by default; filling it makes the caption cover whatever lies beneath
    // it.
    label->setAutoFillBackground(true);
    return label;
}

// The line is a widget one pixel high, filled with its Window colour. Without the automatic fill
// the parent's background would show instead.
void whiteLine(QWidget *parent, const QRect &place)
{
    auto *line = new QWidget(parent);
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    colour(line, QPalette::Window, Qt::white);
}

// The entries are connected to nothing: they are there so that building and painting the menu bar
// costs what it should.
void buildMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"));
    file->addAction(QStringLiteral("Quit"));
    QMenu *view = bar->addMenu(QStringLiteral("View"));
    for (const char *item : {"Statistics", "Lyrics", "Tour Dates", "Bootlegs"})
        view->addAction(QLatin1StringView(item));
    QMenu *artists = bar->addMenu(QStringLiteral("Artists"));
    QAction *own = artists->addAction(QStringLiteral("Tavro"));
    own->setCheckable(true);
    own->setChecked(true);
    for (const char *item : {"Kesto", "The Dolvane", "Solo", "Collaborations"})
        artists->addAction(QLatin1StringView(item));
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About VORNIX"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitOnFirstPaint exitOnFirstPaint;
    // Installed on the application, the filter sees the events of every widget, and it has to be
    // in place before the window is shown or the first paint could pass unnoticed.
    app.installEventFilter(&exitOnFirstPaint);

    // CustomizeWindowHint turns off the default title bar hints, so only those listed after it are
    // asked for.
    QMainWindow window(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral(" VORNIX (beta)"));
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/vornix.xpm")));
    buildMenus(window.menuBar());

    auto *surface = new QWidget(&window);
    // This size and the menu bar's height decide the window size printed at the first paint. The
    // start-up benchmark stops with an error if it differs from the program's own, so a change
    // here must keep the two equal.
    surface->setFixedSize(452, 135);
    window.setCentralWidget(surface);
    // Holds the window at its layout's size hint, so that it fits the fixed surface and the menu
    // bar exactly.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(239, 116);

    outputBox(surface, {330, 57, 119, 25}, Qt::AlignHCenter);
    outputBox(surface, {330, 17, 117, 25}, Qt::AlignHCenter);
    outputBox(surface, {5, 57, 317, 24}, Qt::AlignLeft);
    auto *clear = new QPushButton(QStringLiteral("Clear"), surface);
    clear->setGeometry(332, 104, 116, 25);
    auto *quit = new QPushButton(QStringLiteral("Quit"), surface);
    quit->setGeometry(8, 103, 77, 25);
    outputBox(surface, {5, 18, 318, 24}, Qt::AlignLeft);
    auto *code = new QLineEdit(surface);
    code->setGeometry(94, 103, 232, 25);
    code->setAlignment(Qt::AlignCenter);
    code->setFont(font(9.75, false));

    // The banner's white caption over a grey one, one pixel lower.
    QLabel *shadow = caption(surface, QStringLiteral("T A V R O"), {357, 83, 70, 14}, Qt::AlignHCenter);
    colour(shadow, QPalette::WindowText, Qt::gray);
    QLabel *banner = caption(surface, QStringLiteral("T A V R O"), {357, 84, 69, 15}, Qt::AlignHCenter);
    // The banner is created after its shadow and so lies above it; with the fill that caption()
    // turns on, it would hide the grey text.
    banner->setAutoFillBackground(false);
    colour(banner, QPalette::WindowText, Qt::white);
    // Starts one pixel left of the surface and ends at x 452, past its last column 451, so the
    // line reaches both edges.
    whiteLine(surface, {-1, 0, 454, 1});
    colour(caption(surface, QStringLiteral("Time"), {328, 4, 59, 18}), QPalette::WindowText, Qt::black);
    caption(surface, QStringLiteral("Author(s)"), {329, 45, 94, 17});
    caption(surface, QStringLiteral("Album"), {6, 44, 59, 17});
    caption(surface, QStringLiteral("Song Title"), {5, 4, 71, 17});
    caption(surface, QStringLiteral("Abreviation"), {171, 86, 83, 17}, Qt::AlignHCenter);
    whiteLine(surface, {5, 91, 448, 1});

    // Without these calls Tab would follow the order of creation, in which the Clear button comes
    // before Quit and the code box. The chain is code box, Quit, Clear.
    QWidget::setTabOrder(code, quit);
    QWidget::setTabOrder(quit, clear);
    code->setFocus();
    window.show();
    // The first paint is delivered inside this loop; the filter then asks it to end with 0, the
    // exit code the benchmark requires.
    return QApplication::exec();
}
