// SPDX-License-Identifier: MIT
#include "ui/layout/makeroom.h"

#include "ui/layout/twips.h"
#include "ui/widgets/groupframe.h"

#include <QLabel>

#include <algorithm>

namespace pelorin {

namespace {

// Opens a column `by` pixels wide at x down the whole page: what starts at
// or right of x moves right, what reaches x from the left grows, and the
// page grows with them.
void insertRoom(QWidget *page, int x, int by)
{
    if (by <= 0)
        return;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QRect box = child->geometry();
        if (box.left() >= x)
            box.translate(by, 0);
        else if (box.left() + box.width() >= x)
            box.setWidth(box.width() + by);
        else
            continue;
        child->setGeometry(box);
    }
    page->setMinimumWidth(page->minimumWidth() + by);
}

} // namespace

QRect textRect(const QLabel *label)
{
    return labelTextRect(label, label->contentsRect()).translated(label->pos());
}

void makeRoomBefore(QWidget *page, int x, const QList<QLabel *> &labels, int margin)
{
    int end = 0;
    for (const QLabel *label : labels) {
        const QRect text = textRect(label);
        end = std::max(end, label->parentWidget()->mapTo(page, text.topRight()).x() + 1);
    }
    insertRoom(page, x, end + margin - x);
}

void widenFramesToFit(QWidget *page, int margin)
{
    QList<GroupFrame *> frames = page->findChildren<GroupFrame *>(Qt::FindDirectChildrenOnly);
    std::sort(frames.begin(), frames.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    for (const GroupFrame *frame : frames) {
        int needed = frame->captionRect().isEmpty() ? 0 : frame->captionRect().right() + 1;
        for (const QLabel *label : frame->findChildren<QLabel *>())
            needed = std::max(needed, textRect(label).right() + 1);
        insertRoom(page, frame->x() + frame->width(), needed + margin - frame->width());
    }
}

} // namespace pelorin
