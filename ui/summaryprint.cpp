#include "ui/summaryprint.h"

#include <QPainter>
#include <QPrinter>

namespace pelorin {

namespace {

// The page is drawn in units this many times finer than a window pixel, so
// that fonts, given in whole units, keep their sizes to a tenth of a point.
constexpr qreal unitsPerPixel = 20;

QRectF inUnits(const QRect &box)
{
    return {box.x() * unitsPerPixel, box.y() * unitsPerPixel, box.width() * unitsPerPixel,
            box.height() * unitsPerPixel};
}

QFont inUnits(QFont font)
{
    // A point is 96/72 of a window pixel.
    font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0 * unitsPerPixel));
    return font;
}

// A field's text is printed whole: where it is wider than its field, its
// font shrinks until it fits rather than running into the caption beside it.
QFont fittedFont(QFont font, const QString &text, qreal width)
{
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width)
        font.setPixelSize(std::max(1, int(font.pixelSize() * width / natural)));
    return font;
}

void paintField(QPainter &painter, const PrintedPage::Text &field)
{
    const QRectF box = inUnits(field.box);
    painter.drawRect(box);
    const QRectF room = box.adjusted(2 * unitsPerPixel, 0, -2 * unitsPerPixel, 0);
    painter.setFont(fittedFont(inUnits(field.font), field.text, room.width()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, field.text);
}

void paintCaption(QPainter &painter, const PrintedPage::Text &caption)
{
    painter.setFont(inUnits(caption.font));
    painter.drawText(inUnits(caption.box), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                     caption.text);
}

} // namespace

void paintPage(QPainter &painter, const QRectF &target, const PrintedPage &page)
{
    const QSizeF pageSize = QSizeF(page.size) * unitsPerPixel;
    const qreal scale = std::min(target.width() / pageSize.width(), target.height() / pageSize.height());

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, unitsPerPixel));
    painter.setBrush(Qt::NoBrush);

    painter.drawLine(QLineF(QPointF(page.divider.p1()) * unitsPerPixel, QPointF(page.divider.p2()) * unitsPerPixel));
    for (const PrintedPage::Text &text : page.texts) {
        if (text.framed)
            paintField(painter, text);
        else
            paintCaption(painter, text);
    }
    painter.restore();
}

bool printPage(const PrintedPage &page, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the printable area.
    paintPage(painter, QRectF(QPointF(), printer.pageRect(QPrinter::DevicePixel).size()), page);
    return painter.end();
}

} // namespace pelorin
