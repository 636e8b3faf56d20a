// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

class QLabel;
class QMainWindow;
class QWidget;

namespace pelorin {

class GroupFrame;

// What every window of the program is made of: captions and frames at fixed
// places given in twips, a tab order of its own, and a size that is its page's.

struct Caption {
    const char *name; // the label's object name
    QString text;
    QRect box;                   // in twips, in the label's parent
    std::optional<QFont> font{}; // the parent's font where none is given
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wraps = true;
};

// A caption at its place, grown where its text needs more room.
QLabel *addCaption(QWidget *parent, const Caption &caption);

// A titled frame at its place, in twips.
GroupFrame *addFrame(QWidget *parent, const char *name, const QString &title, const QRect &box);

// Tab walks the widgets in this order, and the first one has the focus.
void setFocusOrder(std::span<QWidget *const> order);

// The window as large as its page, with its menu bar above it.
void fitToPage(QMainWindow *window);

} // namespace pelorin
