// SPDX-License-Identifier: MIT
#include "core/summary.h"

#include "core/digits.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>

namespace pelorin {

namespace {

using enum CounterId;

// The counters a count figure adds, in the order they are added.
struct Terms {
    std::array<CounterId, counterCount> ids{};
    int size = 0;

    constexpr Terms(std::initializer_list<CounterId> list)
    {
        for (CounterId id : list)
            ids[size++] = id;
    }
    constexpr const CounterId *begin() const { return ids.data(); }
    constexpr const CounterId *end() const { return ids.data() + size; }
};

// How each figure of the page is formed, by its number: a count adds its
// terms one at a time; a percentage is the count figure it names, taken of
// figure 1, the serves.
struct Formula {
    int number;
    Terms terms; // a count's counters
    int of = 0;  // a percentage's count figure
};

constexpr int servesFigure = 1;

constexpr Formula formulas[figureCount] = {
    {1, {t1, t2, t3, t4, t5, t6, t7, T8}},         // Total # of Serves
    {2, {t1, t2, t5, t6}},                         // Total "In" Serves
    {3, {}, 2},                                    // Percentage "In"
    {4, {t3, t7}},                                 // Total "Out" Serves
    {5, {}, 4},                                    // Percentage "Out"
    {6, {t7}},                                     // Double Faults
    {7, {t1, t5}},                                 // Total Aces
    {8, {}, 7},                                    // Percentage of Aces
    {9, {t3, t7}},                                 // Faults
    {10, {}, 9},                                   // Percentage of Faults
    {11, {t1, t5, t7, TG1, TG2, TG3, W1, W2, W3}}, // Total Points Played
    {12, {t1, t5, W1, W2, W3}},                    // Total Points Won
    {13, {t7, TG1, TG2, TG3}},                     // Total Points Lost
    {14, {t7, TG1}},                               // Enforced Errors
    {15, {}, 14},                                  // Percentage of Enforced Errors
    {16, {t1, t5, W2}},                            // Winners
    {17, {}, 16},                                  // Percentage of Winners
};

constexpr bool formulasMatchThePage()
{
    for (const FigureInfo &info : figures) {
        const Formula &formula = formulas[info.number - 1];
        const bool percentage = formula.of != 0;
        if (formula.number != info.number || percentage != (info.kind == FigureKind::Percentage))
            return false;
        // A half forms its own counts only, and the serves.
        const bool sameHalf = (formula.of > serviceFigureCount) == (formula.number > serviceFigureCount);
        if (percentage && (formula.of >= formula.number || formulas[formula.of - 1].of != 0 || !sameHalf))
            return false;
    }
    return true;
}
static_assert(formulasMatchThePage(), "every figure has a formula; a percentage is of an earlier count of its half");

// Adds counts one at a time in 16-bit arithmetic, checking every
// intermediate result; no value if any of them leaves the range.
std::optional<Count> checkedSum(const TallySheet &sheet, const Terms &terms)
{
    int sum = 0;
    for (CounterId term : terms) {
        sum += sheet[term];
        if (sum < std::numeric_limits<Count>::min() || sum > std::numeric_limits<Count>::max())
            return std::nullopt;
    }
    return static_cast<Count>(sum);
}

// The quotient comes first: (count / serves) * 100, never (count * 100) / serves.
std::optional<double> percentageOf(Count count, Count serves)
{
    if (serves == 0)
        return std::nullopt;
    const double value = static_cast<double>(count) / static_cast<double>(serves) * 100.0;
    // A zero count over a negative base (only a sheet of negative counts has
    // one) gives -0; adding +0 turns it into +0, so the figure carries no sign
    // that its text cannot show.
    return value + 0.0;
}

// Figures first to first + Size - 1 in page order, each count's sum checked
// term by term. The serves come first, since every percentage on either half
// is taken of them; the first sum that overflows is the failing figure, and
// nothing after it is formed.
template<int Size>
Figures<Size> computeFigures(const TallySheet &sheet, int first)
{
    Figures<Size> out;
    const std::optional<Count> total = checkedSum(sheet, formulas[servesFigure - 1].terms);
    if (!total) {
        out.overflowFigure = servesFigure;
        return out;
    }
    std::array<Count, figureCount + 1> counts{}; // by figure number
    counts[servesFigure] = *total;
    for (int number = first; number < first + Size; ++number) {
        const Formula &formula = formulas[number - 1];
        Figure &figure = out.figures[number - first];
        if (formula.of != 0) {
            figure = Figure::ofPercentage(percentageOf(counts[formula.of], *total));
            continue;
        }
        const std::optional<Count> sum = number == servesFigure ? total : checkedSum(sheet, formula.terms);
        if (!sum) {
            out.overflowFigure = number;
            return out;
        }
        counts[number] = *sum;
        figure = Figure::ofCount(*sum);
    }
    return out;
}

} // namespace

ServiceFigures computeServiceFigures(const TallySheet &sheet)
{
    return computeFigures<serviceFigureCount>(sheet, 1);
}

RallyFigures computeRallyFigures(const TallySheet &sheet)
{
    return computeFigures<figureCount - serviceFigureCount>(sheet, serviceFigureCount + 1);
}

SummaryPage joinHalves(const ServiceFigures &service, const RallyFigures &rally)
{
    SummaryPage page;
    page.overflowFigure = !service.ok() ? service.overflowFigure : rally.overflowFigure;
    if (!page.ok())
        return page;
    std::copy(service.figures.begin(), service.figures.end(), page.figures.begin());
    std::copy(rally.figures.begin(), rally.figures.end(), page.figures.begin() + serviceFigureCount);
    return page;
}

SummaryPage computeSummary(const TallySheet &sheet)
{
    return joinHalves(computeServiceFigures(sheet), computeRallyFigures(sheet));
}

namespace {

QString inLocaleDigits(const Figure &figure, const QLocale &locale)
{
    // One page, one digit system: counts in the same digits as the
    // percentages beside them, and neither grouped.
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (figure.kind == FigureKind::Count)
        return ungrouped.toString(figure.count);
    if (!figure.percentage)
        return QStringLiteral("-");
    // 'g' keeps 15 significant digits and drops trailing zeros; no ratio of
    // 16-bit counts times 100 is small or large enough to need an exponent.
    return ungrouped.toString(*figure.percentage, 'g', 15);
}

} // namespace

QString figureText(const Figure &figure, const QLocale &locale, Digits digits)
{
    const QString text = inLocaleDigits(figure, locale);
    return digits == Digits::Locale ? text : withPlainDigits(text);
}

} // namespace pelorin
