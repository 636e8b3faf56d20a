// SPDX-License-Identifier: MIT
#include "ui/platform/fonts.h"

#include <QFontMetricsF>
#include <QList>

#include <algorithm>

namespace pelorin {

QFont layoutFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont dialogFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 8);
}

bool canDraw(const QFont &font, const QString &text)
{
    // The metrics ask the font and, where it has no glyph, the fonts the
    // text engine falls back on for that character.
    const QFontMetricsF metrics(font);
    const QList<uint> points = text.toUcs4();
    return std::all_of(points.begin(), points.end(), [&metrics](uint c) { return metrics.inFontUcs4(c); });
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Rockwell"), QStringLiteral("Roboto Slab"));
}

} // namespace pelorin
