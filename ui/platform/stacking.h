// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace pelorin {

// Puts a shown window in front of the others without handing it the
// keyboard. Many X11 window managers refuse a program's own raise while
// another of its windows has the keyboard, to keep windows from jumping up
// under the user's typing; they do honour a restack asked for as a pager
// asks for it, which this sends as well.
void bringToFront(QWidget *window);

} // namespace pelorin
