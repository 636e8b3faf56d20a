// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

namespace pelorin {

// The tennis ball shared by the program and its main and summary windows.
QIcon programIcon();

// The same ball at its largest, for the title window to stretch.
QPixmap logoPixmap();

} // namespace pelorin
