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
    // families() lists what is installed without resolving aliases;
    // QFontDatabase::hasFamily() would resolve them, which is the cost we avoid.
    const QStringList installed = QFontDatabase::families();
    const QString design = designFamilyName();
    if (installed.contains(design, Qt::CaseInsensitive))
        return;
    // Wide enough for every caption of the designs, like the family it replaces.
    const QString wide = QStringLiteral("DejaVu Sans");
    const QString standIn =
        installed.contains(wide, Qt::CaseInsensitive) ? wide : QFontInfo(QGuiApplication::font()).family();
    QFont::insertSubstitution(design, standIn);
}

QFont designFont(layout::DesignFont font)
{
    QFont f(QFont::substitute(designFamilyName()));
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

} // namespace vornix
