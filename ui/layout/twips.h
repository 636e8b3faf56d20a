// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QLabel;
class QMainWindow;
class QWidget;

namespace pelorin {

// The windows are laid out in twips, a twentieth of a point: 15 twips make
// one device-independent pixel at 96 dots per inch.
inline constexpr int twipsPerPixel = 15;

constexpr QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

constexpr QRect twips(const QRect &box)
{
    return twips(box.x(), box.y(), box.width(), box.height());
}

constexpr QPoint twips(const QPoint &point)
{
    return {point.x() / twipsPerPixel, point.y() / twipsPerPixel};
}

// Gives a window its client area: a fixed page of the given size in twips,
// in the dialog font, on which the controls stand at fixed places whatever
// the window's size.
QWidget *addClientArea(QMainWindow *window, const QSize &twipsSize);

// Where a label's text lies when laid out in the room given, in the label's
// coordinates: wrapped and aligned as the label draws it.
QRect labelTextRect(const QLabel *label, const QRect &room);

// Puts a label at its place. A substitute font can be wider than the one the
// layout was measured with, and a clipped caption is of no use to anyone, so
// a label whose text does not fit grows to it from the same top-left corner:
// first wider, up to the text on one line, then taller if it must. A
// right-aligned label grows to the left.
void placeLabel(QLabel *label, const QRect &box);

} // namespace pelorin
