// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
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
// area, every field as wide as its text needs and at most three lines deep,
// dark on white. No text is below 8 points unless the whole page cannot fit
// the sheet at that size: then it is scaled down, never cut. Margins that
// leave no room for it give way to the sheet's own printable area, with a
// warning on the console. False when the printer cannot be opened.
bool printPage(const PrintedPage &page, QPrinter &printer);

// The PDF file Print offers, so that printing to a file needs no typing on
// any platform: in the user's documents folder, else the home folder, named
// after the program and the day, and never the name of a file already there.
QString suggestedPdfFile(const QDate &day = QDate::currentDate());

} // namespace pelorin
