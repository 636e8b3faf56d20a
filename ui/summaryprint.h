#pragma once

#include <QFont>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QPrinter;

namespace pelorin {

// The summary page as it goes to paper, in the window's own pixels.
struct PrintedPage {
    struct Text {
        QString text;
        QRect box;
        QFont font;
        bool framed; // an edit field rather than a caption
    };

    QSize size;
    QList<Text> texts;
    QLine divider;
};

// Draws the page as vector text, scaled to fill the target while keeping
// its proportions.
void paintPage(QPainter &painter, const QRectF &target, const PrintedPage &page);

// Prints the page on one sheet; false when the printer cannot be opened.
bool printPage(const PrintedPage &page, QPrinter &printer);

} // namespace pelorin
