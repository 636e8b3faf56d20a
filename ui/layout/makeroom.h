// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>

class QLabel;
class QWidget;

namespace pelorin {

// A translation can be longer than the English a window is laid out for.
// These functions give a longer text the room it needs by widening the
// window's page, and leave every position and size as laid out wherever the
// text fits.

// The rectangle the text of a label covers, in the label's parent.
QRect textRect(const QLabel *label);

// Makes room so that the text of each label, all of them on the page or on
// a frame of it, ends `margin` pixels short of x.
void makeRoomBefore(QWidget *page, int x, const QList<QLabel *> &labels, int margin);

// Widens each group frame on the page, left to right, so that its title and
// the text of every caption in it end `margin` pixels short of its right
// edge, moving what stands right of it along.
void widenFramesToFit(QWidget *page, int margin);

} // namespace pelorin
