// SPDX-License-Identifier: MIT
#include "ui/widgets/groupframe.h"

#include "ui/widgets/outline.h"

#include <QPainter>
#include <QStyle>

namespace pelorin {

namespace {

// The caption starts this far in from the frame's edge and keeps this much
// open line either side of it.
constexpr int captionIndent = 8;
constexpr int captionRoom = 2;

} // namespace

GroupFrame::GroupFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

// The caption box starts captionIndent in from the left and is as wide as the title's advance and
// one font line tall; visualRect moves it to the right edge in right-to-left layouts. A 40-pixel
// title spans x 8 to 47.
QRect GroupFrame::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const QRect box(captionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());
    return QStyle::visualRect(layoutDirection(), rect(), box);
}

QRect GroupFrame::lineRect() const
{
    const QRect caption = captionRect();
    // The top edge drops to the caption's vertical centre, so the line runs through the text; with
    // no caption it stays at the top.
    return rect().adjusted(0, caption.isEmpty() ? 0 : caption.center().y(), 0, 0);
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor line = outlineColour(palette().color(QPalette::WindowText), palette().color(QPalette::Window));
    const QRect caption = captionRect();
    if (caption.isEmpty()) {
        drawOutline(painter, lineRect(), line);
        return;
    }
    // The gap reaches captionRoom past each side: a caption at 8 to 47 leaves pixels 6 to 49 open.
    drawOutline(painter, lineRect(), line, caption.left() - captionRoom, caption.right() + captionRoom);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace pelorin
