// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/fonts.h"

#include "windows/qt_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace vornix {

namespace {

QString designFamilyName() { return qText(layout::designFamily); }

} // namespace

void substituteDesignFamily()
{
    // The font the program carries where the platform gives Qt none to
    // choose from (a web browser).
#ifdef VORNIX_CARRIED_FONT
    QFontDatabase::addApplicationFont(QStringLiteral(VORNIX_CARRIED_FONT));
#endif
    // families() lists what is installed without resolving aliases;
    // QFontDatabase::hasFamily() would resolve them, which is the cost we avoid.
    const QStringList installed = QFontDatabase::families();
    const QString design = designFamilyName();
    // Windows has the family as a bitmap face in a few sizes only: the designs'
    // smaller sizes, and every size at a display scale above 100 %, would come
    // out in the nearest size it has, too wide for the captions' places.
    if (installed.contains(design, Qt::CaseInsensitive) && QFontDatabase::isScalable(design))
        return;
    // Its scalable twin, which Windows has; elsewhere a family wide enough for
    // every caption of the designs, like the one it replaces.
    QString standIn = QFontInfo(QGuiApplication::font()).family();
    for (const QString &family : {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            standIn = family;
            break;
        }
    }
    QFont::insertSubstitution(design, standIn);
#ifdef VORNIX_DEFAULT_FONT_POINTS
    // Where no desktop gives the widgets their font, the stand-in does.
    QGuiApplication::setFont(QFont(standIn, VORNIX_DEFAULT_FONT_POINTS));
#endif
}

QFont designFont(layout::DesignFont font)
{
    QFont f(QFont::substitute(designFamilyName()));
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

} // namespace vornix
