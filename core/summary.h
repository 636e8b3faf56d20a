// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace pelorin {

enum class FigureKind { Count, Percentage };

struct FigureInfo {
    int number;          // 1 to 17, as numbered on the summary page
    const char *field;   // name of the field that shows it
    const char *caption; // text of the label beside the field
    FigureKind kind;
};

inline constexpr int figureCount = 17;
inline constexpr int serviceFigureCount = 10;

inline constexpr std::array<FigureInfo, figureCount> figures{{
    {1, "Text1", "Total # of Serves", FigureKind::Count},
    {2, "Text2", "Total \"In\" Serves", FigureKind::Count},
    {3, "Text3", "Percentage \"In\"", FigureKind::Percentage},
    {4, "Text4", "Total \"Out\" Serves", FigureKind::Count},
    {5, "Text5", "Percentage \"Out\"", FigureKind::Percentage},
    {6, "Text6", "Double Faults", FigureKind::Count},
    {7, "Text7", "Total Aces", FigureKind::Count},
    {8, "Text8", "Percentage of Aces", FigureKind::Percentage},
    {9, "Text9", "Faults", FigureKind::Count},
    {10, "Text10", "Percentage of Faults", FigureKind::Percentage},
    {11, "Text11", "Total Points Played", FigureKind::Count},
    {12, "Text12", "Total Points Won", FigureKind::Count},
    {13, "Text13", "Total Points Lost", FigureKind::Count},
    {14, "Text14", "Enforced Errors", FigureKind::Count},
    {15, "Text15", "Percentage of Enforced Errors ", FigureKind::Percentage},
    {16, "Text16", "Winners", FigureKind::Count},
    {17, "Text17", "Percentage of Winners    ", FigureKind::Percentage},
}};

constexpr const FigureInfo &figureInfo(int number)
{
    return figures[number - 1];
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

// The ten digits the locale writes figures in, zero first.
QString localeDigits(const QLocale &locale = QLocale());

} // namespace pelorin
