// SPDX-License-Identifier: MIT
#include "ui/layout/twips.h"

#include "ui/platform/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>

namespace pelorin {

namespace {

// The room a label's text takes when wrapped at the given width.
QSize textExtent(const QLabel *label, int width)
{
    const QMargins margins = label->contentsMargins();
    const QRect room(0, 0, width - margins.left() - margins.right(), 0x3fffffff);
    return labelTextRect(label, room).size().grownBy(margins);
}

} // namespace

QRect labelTextRect(const QLabel *label, const QRect &room)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text());
}

QWidget *addClientArea(QMainWindow *window, const QSize &twipsSize)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(dialogFont());
    client->setMinimumSize(twips(QRect(QPoint(), twipsSize)).size());
    window->setCentralWidget(client);
    return client;
}

void placeLabel(QLabel *label, const QRect &box)
{
    const auto fits = [label](QSize size) {
        const QSize extent = textExtent(label, size.width());
        return extent.width() <= size.width() && extent.height() <= size.height();
    };
    QSize size = box.size();
    const int oneLine = textExtent(label, 0x3fffffff).width();
    while (size.width() < oneLine && !fits(size))
        size.rwidth()++;
    size = size.expandedTo(textExtent(label, size.width()));
    // A right-aligned label keeps its right edge and grows to the left.
    const QPoint corner =
        label->alignment() & Qt::AlignRight ? QPoint(box.right() + 1 - size.width(), box.top()) : box.topLeft();
    label->setGeometry(QRect(corner, size));
}

} // namespace pelorin
