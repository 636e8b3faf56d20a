// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace pelorin {

// The colour of a one-pixel line that stays visible in every colour scheme:
// halfway between the text colour and the colour it is drawn on. The styles'
// own outlines are a shade of the window colour, which in a dark scheme
// leaves edit boxes and frames all but invisible.
QColor outlineColour(const QColor &ink, const QColor &ground);

// Draws the edges of box one pixel wide. The top edge stays open between
// gapLeft and gapRight (inclusive), where a frame's caption stands on it.
void drawOutline(QPainter &painter, const QRect &box, const QColor &colour, int gapLeft = 0, int gapRight = -1);

} // namespace pelorin
