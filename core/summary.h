// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace pelorin {

enum class FigureKind { Count, Percentage };

struct FigureInfo {
    int number;          // 1 to 17, as numbered on the summary page
    const char *field;   // name of the field that shows it
    const char *caption; // text of the label beside the field, in English
    FigureKind kind;
};

inline constexpr int figureCount = 17;
inline constexpr int serviceFigureCount = 10;

inline constexpr std::array<FigureInfo, figureCount> figures{{
    //: Every serve hit, first and second, lets included. "#" means "number".
    {1, "Text1", QT_TRANSLATE_NOOP("SummaryFigure", "Total # of Serves"), FigureKind::Count},
    //: Serves that landed in: aces and good serves. The quotation marks are part of the caption; use the
    //: quotation marks of your language.
    {2, "Text2", QT_TRANSLATE_NOOP("SummaryFigure", "Total \"In\" Serves"), FigureKind::Count},
    //: Share of serves that landed in, in percent of all serves.
    {3, "Text3", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage \"In\""), FigureKind::Percentage},
    //: Serves that were faults, first and second.
    {4, "Text4", QT_TRANSLATE_NOOP("SummaryFigure", "Total \"Out\" Serves"), FigureKind::Count},
    //: Share of serves that were faults, in percent of all serves.
    {5, "Text5", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage \"Out\""), FigureKind::Percentage},
    {6, "Text6", QT_TRANSLATE_NOOP("SummaryFigure", "Double Faults"), FigureKind::Count},
    {7, "Text7", QT_TRANSLATE_NOOP("SummaryFigure", "Total Aces"), FigureKind::Count},
    //: Share of serves that were aces, in percent of all serves.
    {8, "Text8", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage of Aces"), FigureKind::Percentage},
    //: Serve faults, first and second serve.
    {9, "Text9", QT_TRANSLATE_NOOP("SummaryFigure", "Faults"), FigureKind::Count},
    //: Share of serves that were faults, in percent of all serves.
    {10, "Text10", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage of Faults"), FigureKind::Percentage},
    {11, "Text11", QT_TRANSLATE_NOOP("SummaryFigure", "Total Points Played"), FigureKind::Count},
    {12, "Text12", QT_TRANSLATE_NOOP("SummaryFigure", "Total Points Won"), FigureKind::Count},
    {13, "Text13", QT_TRANSLATE_NOOP("SummaryFigure", "Total Points Lost"), FigureKind::Count},
    //: The player's OWN errors that lost a point (double faults and rallies lost by an own error): unforced
    //: errors in today's terms.
    {14, "Text14", QT_TRANSLATE_NOOP("SummaryFigure", "Enforced Errors"), FigureKind::Count},
    //: The player's own errors in percent of all serves. The trailing blank is part of the layout.
    {15, "Text15", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage of Enforced Errors "), FigureKind::Percentage},
    //: Points the player won outright: aces and winners.
    {16, "Text16", QT_TRANSLATE_NOOP("SummaryFigure", "Winners"), FigureKind::Count},
    //: Aces and winners in percent of all serves. The trailing blanks are part of the layout.
    {17, "Text17", QT_TRANSLATE_NOOP("SummaryFigure", "Percentage of Winners    "), FigureKind::Percentage},
}};

constexpr const FigureInfo &figureInfo(int number)
{
    return figures[number - 1];
}

// The caption beside a figure's field, in the language of the program.
inline QString figureCaption(const FigureInfo &info)
{
    return QCoreApplication::translate("SummaryFigure", info.caption);
}

// One figure of the summary page. A percentage has no value when there were
// no serves to take it of.
struct Figure {
    FigureKind kind = FigureKind::Count;
    Count count = 0;
    std::optional<double> percentage;

    static Figure ofCount(Count c) { return {FigureKind::Count, c, std::nullopt}; }
    static Figure ofPercentage(std::optional<double> p) { return {FigureKind::Percentage, 0, p}; }
    bool operator==(const Figure &) const = default;
};

// Figures 1 to 10, or 11 to 17, or all seventeen; or the number of the first
// figure whose sum left the 16-bit range.
template<int Size>
struct Figures {
    std::array<Figure, Size> figures{};
    int overflowFigure = 0;
    bool ok() const { return overflowFigure == 0; }
};

using ServiceFigures = Figures<serviceFigureCount>;
using RallyFigures = Figures<figureCount - serviceFigureCount>;
using SummaryPage = Figures<figureCount>;

ServiceFigures computeServiceFigures(const TallySheet &sheet);
RallyFigures computeRallyFigures(const TallySheet &sheet);
SummaryPage computeSummary(const TallySheet &sheet);

// The page made of its two halves, or the first half's failure, or the second's.
SummaryPage joinHalves(const ServiceFigures &service, const RallyFigures &rally);

// Which digits a figure is written in: the locale's own, or plain ones where
// the locale's cannot be drawn.
enum class Digits { Locale, Plain };

// How a figure reads on the page, in the locale's digits and never grouped:
// a count as its whole number, a percentage in general format to 15
// significant digits with the locale's decimal separator, "-" for a
// percentage with no value.
QString figureText(const Figure &figure, const QLocale &locale = QLocale(), Digits digits = Digits::Locale);

} // namespace pelorin
