// SPDX-License-Identifier: MIT
#include "ui/widgets/editbox.h"

#include "ui/platform/contrast.h"
#include "ui/widgets/outline.h"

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
    const QColor border =
        hasFocus() ? focusColour() : outlineColour(palette().color(QPalette::Text), palette().color(QPalette::Base));
    drawOutline(painter, rect(), border);
}

QColor EditBox::focusColour() const
{
    // The highlight colour, lightened or darkened toward the text that stands
    // around the box where it would not show against what the box stands on:
    // some dark schemes highlight in a colour nearly as dark as the window.
    constexpr double borderContrast = 3;
    const QWidget *around = parentWidget() ? parentWidget() : this;
    const QPalette::ColorRole ground = around->backgroundRole();
    const QPalette::ColorRole ink = ground == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    return readableAgainst(palette().color(QPalette::Highlight), around->palette().color(ground),
                           around->palette().color(ink), borderContrast);
}

} // namespace pelorin
