// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

class QWidget;

namespace pelorin {

// How long a window manager takes to deal with a window restacked or
// closed, on a busy machine.
constexpr std::chrono::milliseconds windowManagerSettles{300};

// Puts a shown window in front of the others, of the window over in any
// case, without handing it the keyboard. Many X11 window managers refuse a
// program's own raise while another of its windows has the keyboard, to
// keep windows from jumping up under the user's typing; they do honour a
// restack asked for as a pager asks for it, which this sends as well. Some
// restack only above a window named, hence over.
void bringToFront(QWidget *window, const QWidget *over);

// Whether window stands above other on screen, as the X server stacks
// their frames; nothing where it cannot tell.
std::optional<bool> stacksAbove(const QWidget *window, const QWidget *other);

// Asks, as a pager, to restack window right under over: for a window
// manager that puts a window restacked below the one named whatever the
// request, and raises no window of a program without the keyboard.
void putUnder(QWidget *window, const QWidget *over);

// Activates the window as a pager asks for it, for a window manager that
// refuses every restack: it raises the window and gives it the keyboard.
void activateAsPager(QWidget *window);

// Gives a shown window of Pelorin's the keyboard back from another of its
// windows, without raising it: on X11 the focus is set directly, as a
// window manager that hands a new window the keyboard may refuse a
// program's request to take it back, and raises the window it activates.
void giveKeyboardTo(QWidget *window);

} // namespace pelorin
