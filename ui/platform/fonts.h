// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace pelorin {

// A font by the family the layout names; the substitutes installed by
// installFontSubstitutes() stand in where that family is not installed.
QFont layoutFont(const QString &family, qreal pointSize, bool bold = false);

// The family used for every caption that has no font of its own.
QFont dialogFont();

// Whether every character of the text can be drawn in the font: by the font
// itself, or by an installed one that the text engine falls back on. Where
// neither has a character, it shows as an empty box.
bool canDraw(const QFont &font, const QString &text);

// Maps the layout's font families to free fonts that Debian installs. The
// mapping is global to the application: call it once at start-up, before
// the first window is built.
void installFontSubstitutes();

} // namespace pelorin
