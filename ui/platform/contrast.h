// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace pelorin {

// WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on
// white): text wants 4.5, a control's border 3.
double contrastRatio(const QColor &a, const QColor &b);

// The colour share of the way from ground to paint.
QColor mixed(const QColor &ground, const QColor &paint, double share);

// The colour itself where it reads ratio:1 against ground; else the least
// mix of it with ink that does, which keeps its hue as far as it can.
QColor readableAgainst(const QColor &colour, const QColor &ground, const QColor &ink, double ratio);

} // namespace pelorin
