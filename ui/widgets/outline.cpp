// SPDX-License-Identifier: MIT
#include "ui/widgets/outline.h"

#include <QPainter>
#include <QRect>

namespace pelorin {

QColor outlineColour(const QColor &ink, const QColor &ground)
{
    const auto half = [](int a, int b) { return (a + b) / 2; };
    return QColor(half(ink.red(), ground.red()), half(ink.green(), ground.green()), half(ink.blue(), ground.blue()));
}

void drawOutline(QPainter &painter, const QRect &box, const QColor &colour, int gapLeft, int gapRight)
{
    // Filled one-pixel strips rather than a stroked path: they land on the
    // same device pixels as the controls' edges at any scale factor.
    const auto strip = [&](int x, int y, int width, int height) {
        if (width > 0 && height > 0)
            painter.fillRect(x, y, width, height, colour);
    };
    if (gapRight < gapLeft) {
        strip(box.left(), box.top(), box.width(), 1);
    } else {
        strip(box.left(), box.top(), gapLeft - box.left(), 1);
        strip(gapRight + 1, box.top(), box.right() - gapRight, 1);
    }
    strip(box.left(), box.bottom(), box.width(), 1);
    strip(box.left(), box.top(), 1, box.height());
    strip(box.right(), box.top(), 1, box.height());
}

} // namespace pelorin
