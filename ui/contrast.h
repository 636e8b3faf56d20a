// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace pelorin {

// WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on
// white): text wants 4.5, a control's border 3.
double contrastRatio(const QColor &a, const QColor &b);

} // namespace pelorin
