// SPDX-License-Identifier: MIT
#include "ui/print/summaryprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace pelorin {

namespace {

// The page is drawn in units this many times finer than a window pixel, so
// that fonts, which take whole pixel sizes, keep their sizes to a twentieth
// of a pixel.
constexpr qreal unitsPerPixel = 20;
// A window pixel is a 96th of an inch before the page is scaled for paper.
constexpr qreal pixelsPerPoint = 96.0 / 72.0;

// How the window's page is fitted to paper.
constexpr qreal fieldPadding = 4;   // pixels between a field's frame and its text
constexpr qreal fieldLeading = 1;   // pixels above and below a field's lines
constexpr qreal widestField = 160;  // pixels a field may grow to, to fit its text on one line
constexpr int fieldLines = 3;       // a longer text wraps onto this many lines at most
constexpr qreal smallestPrint = 8;  // points: no text is printed smaller where the sheet has room
constexpr qreal largestScale = 1.5; // the page grows no more than this to fill the paper
constexpr qreal paperMargin = 36;   // points kept clear inside the printable area
constexpr qreal leastMargin = 6;    // points kept clear on paper too small for that

// A text as it goes on paper, in window pixels.
struct PaperText {
    QString text; // a field's text already broken into lines
    QRectF box;
    QFont font;
    bool framed;
};

struct PaperPage {
    QList<PaperText> texts;
    QLineF divider;
};

QFont inUnits(QFont font)
{
    font.setPixelSize(qRound(font.pointSizeF() * pixelsPerPoint * unitsPerPixel));
    return font;
}

QRectF inUnits(const QRectF &box)
{
    return {box.topLeft() * unitsPerPixel, box.size() * unitsPerPixel};
}

// Measures in window pixels whatever the screen, by way of the page's units.
class Measure
{
public:
    explicit Measure(const QFont &font)
        : m_metrics(inUnits(font))
    {
    }

    qreal width(const QString &text) const { return m_metrics.horizontalAdvance(text) / unitsPerPixel; }
    qreal lineSpacing() const { return m_metrics.lineSpacing() / unitsPerPixel; }
    QString elided(const QString &text, qreal width) const
    {
        return m_metrics.elidedText(text, Qt::ElideRight, width * unitsPerPixel);
    }
    QRectF textBox(const QRectF &box, int flags, const QString &text) const
    {
        const QRectF drawn = m_metrics.boundingRect(inUnits(box), flags, text);
        return {drawn.topLeft() / unitsPerPixel, drawn.size() / unitsPerPixel};
    }

private:
    QFontMetricsF m_metrics;
};

constexpr int captionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The pieces of a text between its explicit line breaks, of every kind a
// paste can bring.
QStringList paragraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral(R"(\r\n|\v)")); // \v: every vertical blank, U+2028 too
    return text.split(lineBreak);
}

// The line with an ellipsis at its end, shortened as far as the ellipsis
// needs room.
QString endingInEllipsis(const QString &line, const Measure &measure, qreal width)
{
    const QString ellipsis(QChar(0x2026));
    const QString fitted = measure.elided(line, width - measure.width(ellipsis));
    return fitted.endsWith(ellipsis) ? fitted : fitted + ellipsis;
}

// A field's text on at most fieldLines lines of the given width, wrapped
// and broken where the text breaks its lines; text that runs on beyond
// them ends the last line in an ellipsis.
QString breakIntoLines(const QString &text, const QFont &font, qreal width)
{
    const Measure measure(font);
    // More than fills the lines, even of the narrowest characters; a pasted
    // text can be tens of thousands long.
    const QString head = text.left(400);
    const QStringList pieces = paragraphs(head);
    if (pieces.size() == 1 && measure.width(head) <= width && head.size() == text.size())
        return text;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    bool runsOn = false;
    for (qsizetype p = 0; p < pieces.size() && !runsOn; ++p) {
        QTextLayout layout(pieces[p], inUnits(font));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (lines.size() == fieldLines) {
                runsOn = true;
                break;
            }
            line.setLineWidth(width * unitsPerPixel);
            lines << pieces[p].mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        runsOn = runsOn || (lines.size() == fieldLines && p + 1 < pieces.size());
    }
    if (runsOn || head.size() < text.size())
        lines.last() = endingInEllipsis(lines.last(), measure, width);
    return lines.join(QLatin1Char('\n'));
}

// How wide the fields are in the window, and on paper: as wide as the
// widest text needs, up to widestField.
struct FieldWidths {
    qreal window = 0;
    qreal paper = 0;
};

FieldWidths fieldWidths(const PrintedPage &page)
{
    FieldWidths widths;
    for (const PrintedPage::Text &text : page.texts) {
        if (!text.framed)
            continue;
        const qreal needed = std::min(widestField, Measure(text.font).width(text.text) + 2 * fieldPadding);
        widths.window = std::max(widths.window, qreal(text.box.width()));
        widths.paper = std::max({widths.paper, widths.window, needed});
    }
    return widths;
}

// A field on paper: its text broken into lines and its box grown to hold
// them.
PaperText paperField(const PrintedPage::Text &field, qreal width)
{
    const QString lines = breakIntoLines(field.text, field.font, width - 2 * fieldPadding);
    const qreal height = (lines.count(QLatin1Char('\n')) + 1) * Measure(field.font).lineSpacing() + 2 * fieldLeading;
    QRectF box(field.box);
    box.setSize(QSizeF(width, std::max(box.height(), height)));
    return {lines, box, field.font, true};
}

// The window's page laid out again for paper: the fields widened and
// lengthened for their texts, and all that stands to the right of a field
// or below a lengthened one moved along with it.
PaperPage layOut(const PrintedPage &page)
{
    const qreal dividerX = page.divider.p1().x();
    const auto column = [dividerX](const QRectF &box) { return box.left() < dividerX ? 0 : 1; };
    const FieldWidths widths = fieldWidths(page);

    PaperPage paper;
    QList<qreal> fieldEdges; // the right edge of each column's fields in the window
    struct Lengthened {
        int column;
        qreal bottom; // in the window
        qreal by;
    };
    QList<Lengthened> lengthened;
    for (const PrintedPage::Text &text : page.texts) {
        if (!text.framed) {
            paper.texts.append({text.text, QRectF(text.box), text.font, false});
            continue;
        }
        paper.texts.append(paperField(text, widths.paper));
        const QRectF window(text.box);
        lengthened.append({column(window), window.bottom(), paper.texts.last().box.height() - window.height()});
        if (!fieldEdges.contains(window.right()))
            fieldEdges.append(window.right());
    }

    const qreal grownBy = widths.paper - widths.window;
    const auto shiftRight = [&](const QRectF &box) {
        if (box.left() < dividerX && box.right() > dividerX) // across both columns: keeps to the middle
            return grownBy * fieldEdges.size() / 2;
        return grownBy
            * std::count_if(fieldEdges.begin(), fieldEdges.end(), [&](qreal edge) { return box.left() >= edge; });
    };
    const auto shiftDown = [&](const QRectF &box) {
        qreal shift = 0;
        for (const Lengthened &field : lengthened) {
            if (field.column == column(box) && box.top() >= field.bottom)
                shift += field.by;
        }
        return shift;
    };
    qreal deepest = 0;
    for (qsizetype i = 0; i < paper.texts.size(); ++i) {
        const QRectF window(page.texts[i].box);
        QRectF &box = paper.texts[i].box;
        box.translate(shiftRight(window), shiftDown(window));
        deepest = std::max(deepest, box.bottom());
    }

    const QRectF line(page.divider.p1(), page.divider.p2());
    const qreal x = dividerX + shiftRight(QRectF(line.topLeft(), QSizeF()));
    paper.divider = QLineF(x, line.top(), x, std::max(line.bottom(), deepest));
    return paper;
}

// What the ink covers, in window pixels.
QRectF inkBounds(const PaperPage &paper)
{
    QRectF bounds = QRectF(paper.divider.p1(), paper.divider.p2()).normalized();
    for (const PaperText &text : paper.texts)
        bounds |= text.framed ? text.box : Measure(text.font).textBox(text.box, captionFlags, text.text);
    return bounds;
}

qreal smallestPointSize(const PaperPage &paper)
{
    qreal smallest = std::numeric_limits<qreal>::max();
    for (const PaperText &text : paper.texts)
        smallest = std::min(smallest, text.font.pointSizeF());
    return smallest;
}

// The scale at which the page just fits the area, a margin kept clear all
// round.
qreal fittingScale(const QRectF &bounds, const QSizeF &areaInPoints, qreal margin)
{
    const QSizeF room = (areaInPoints - QSizeF(2 * margin, 2 * margin)) * pixelsPerPoint;
    return std::min(room.width() / bounds.width(), room.height() / bounds.height());
}

// Window pixels to device pixels: as large as the area allows up to
// largestScale. Where the page at smallestPrint does not fit inside the
// margin, the margin narrows; where it does not fit at all, the page is
// printed smaller than that rather than cut at the sheet's edge.
qreal paperScale(const QRectF &bounds, const QSizeF &areaInPoints, qreal smallest)
{
    const qreal fit = std::min(largestScale, fittingScale(bounds, areaInPoints, paperMargin));
    const qreal legible = smallestPrint / smallest;
    if (fit >= legible)
        return fit;
    return std::min(legible, fittingScale(bounds, areaInPoints, leastMargin));
}

void paintText(QPainter &painter, const PaperText &text)
{
    painter.setFont(inUnits(text.font));
    const QRectF box = inUnits(text.box);
    if (!text.framed) {
        painter.drawText(box, captionFlags | Qt::TextDontClip, text.text);
        return;
    }
    painter.drawRect(box);
    const QRectF room = box.adjusted(fieldPadding * unitsPerPixel, 0, -fieldPadding * unitsPerPixel, 0);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text.text);
}

// Where the user keeps documents, if that folder is there.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Margins that leave less room than the page needs around it would turn
// the scale negative, and the page upside down: the sheet's own printable
// area serves instead, and the console says so.
void keepRoomForThePage(QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF area = layout.paintRectPoints();
    if (area.width() > 2 * leastMargin && area.height() > 2 * leastMargin)
        return;
    qWarning("The print margins leave no room for the page on %s paper; printing within the sheet's own printable "
             "area instead.",
             qPrintable(layout.pageSize().name()));
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

} // namespace

QString suggestedPdfFile(const QDate &day)
{
    //: The name Print suggests for the PDF file of the summary page, without
    //: its ".pdf"; %1 is the day, as 2026-12-13.
    const QString stem =
        QCoreApplication::translate("pelorin::SummaryPrint", "Pelorin summary %1").arg(day.toString(Qt::ISODate));
    const QDir folder(documentsFolder());
    QString name = stem + QStringLiteral(".pdf");
    // A second print that day gets a name of its own rather than an offer
    // to overwrite the first.
    for (int copy = 2; folder.exists(name); ++copy)
        name = QStringLiteral("%1 (%2).pdf").arg(stem).arg(copy);
    return folder.filePath(name);
}

bool printPage(const PrintedPage &page, QPrinter &printer)
{
    const PaperPage paper = layOut(page);
    const QRectF bounds = inkBounds(paper);
    keepRoomForThePage(printer);
    const QRectF area = printer.pageLayout().paintRectPoints();
    const qreal scale = paperScale(bounds, area.size(), smallestPointSize(paper));
    const qreal devicePixelsPerPixel = printer.resolution() / 96.0;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the printable area; the page
    // goes in its middle.
    painter.translate(QPointF(area.width(), area.height()) / 2 * printer.resolution() / 72.0);
    painter.scale(scale * devicePixelsPerPixel / unitsPerPixel, scale * devicePixelsPerPixel / unitsPerPixel);
    painter.translate(-bounds.center() * unitsPerPixel);

    // Dark on white as paper is, whatever colours the screen uses.
    painter.setPen(QPen(Qt::black, unitsPerPixel));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QLineF(paper.divider.p1() * unitsPerPixel, paper.divider.p2() * unitsPerPixel));
    for (const PaperText &text : paper.texts)
        paintText(painter, text);
    return painter.end();
}

} // namespace pelorin
