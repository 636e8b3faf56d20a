// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

class QPrinter;

namespace pelorin {

// The summary page as the window shows it: every text with its place and
// font, in the window's own pixels.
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

// Prints the page on one sheet, laid out for paper: centred in the printable
// area, every field as wide as its text needs, no text below 8 points, dark
// on white. False when the printer cannot be opened.
bool printPage(const PrintedPage &page, QPrinter &printer);

} // namespace pelorin
