// SPDX-License-Identifier: MIT
#include "ui/editbox.h"

#include "ui/outline.h"

#include <QPainter>

namespace pelorin {

EditBox::EditBox(QWidget *parent)
    : QLineEdit(parent)
{
    // The box draws its own border, so the style draws none; the text keeps
    // a pixel clear of the border on the left.
    setFrame(false);
    setTextMargins(1, 0, 0, 0);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    {
        // Without a frame some styles leave the edge unfilled.
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(QPalette::Base));
    }
    QLineEdit::paintEvent(event);

    QPainter painter(this);
    const QColor border = hasFocus() ? palette().color(QPalette::Highlight)
                                     : outlineColour(palette().color(QPalette::Text), palette().color(QPalette::Base));
    drawOutline(painter, rect(), border);
}

} // namespace pelorin
