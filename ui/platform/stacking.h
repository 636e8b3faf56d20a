// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

class QWidget;

namespace pelorin {

// Puts a shown window in front of the others, of the window over in any
// case, without handing it the keyboard. Many X11 window managers refuse a
// program's own raise while another of its windows has the keyboard, to
// keep windows from jumping up under the user's typing; they do honour a
// restack asked for as a pager asks for it, which this sends as well. Some
// restack only above a window named, hence over.
void bringToFront(QWidget *window, const QWidget *over);

// Whether window stands above other as the window manager stacks them;
// nothing where it does not say.
std::optional<bool> stacksAbove(const QWidget *window, const QWidget *other);

// Activates the window as a pager asks for it, for a window manager that
// refuses every restack: it raises the window and gives it the keyboard.
void activateAsPager(QWidget *window);

// Gives a shown window of Pelorin's the keyboard back from another of its
// windows, without raising it: on X11 the focus is set directly, as a
// window manager that hands a new window the keyboard may refuse a
// program's request to take it back, and raises the window it activates.
void giveKeyboardTo(QWidget *window);

} // namespace pelorin
