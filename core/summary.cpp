#include "summary.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace pelorin {

namespace {

using enum CounterId;

// Adds counts one at a time in 16-bit arithmetic, checking every
// intermediate result; no value if any of them leaves the range.
std::optional<Count> checkedSum(const TallySheet &sheet, std::initializer_list<CounterId> terms)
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
    return value + 0.0; // a zero count of a negative base must not read "-0"
}

std::optional<Count> totalServes(const TallySheet &sheet)
{
    return checkedSum(sheet, {t1, t2, t3, t4, t5, t6, t7, T8});
}

// Fills figures in page order. The first sum that overflows is remembered
// as the failing figure; from then on nothing more is written.
template<int Size>
class PageWriter
{
public:
    PageWriter(Figures<Size> &out, int firstNumber) : m_out(out), m_first(firstNumber), m_next(firstNumber) {}

    Count count(std::optional<Count> sum)
    {
        if (!sum)
            fail(m_next);
        put(Figure::ofCount(sum.value_or(0)));
        return sum.value_or(0);
    }

    void percentage(Count numerator, Count serves) { put(Figure::ofPercentage(percentageOf(numerator, serves))); }

    void fail(int number)
    {
        if (m_out.ok())
            m_out.overflowFigure = number;
    }

private:
    void put(const Figure &figure)
    {
        if (m_out.ok())
            m_out.figures[m_next - m_first] = figure;
        ++m_next;
    }

    Figures<Size> &m_out;
    const int m_first;
    int m_next;
};

} // namespace

ServiceFigures computeServiceFigures(const TallySheet &sheet)
{
    ServiceFigures result;
    PageWriter page(result, 1);
    const Count serves = page.count(totalServes(sheet));
    page.percentage(page.count(checkedSum(sheet, {t1, t2, t5, t6})), serves);
    page.percentage(page.count(checkedSum(sheet, {t3, t7})), serves);
    page.count(sheet[t7]);
    page.percentage(page.count(checkedSum(sheet, {t1, t5})), serves);
    page.percentage(page.count(checkedSum(sheet, {t3, t7})), serves);
    return result;
}

RallyFigures computeRallyFigures(const TallySheet &sheet)
{
    RallyFigures result;
    PageWriter page(result, serviceFigureCount + 1);
    // Every percentage on this half is taken of the serves too.
    const std::optional<Count> serves = totalServes(sheet);
    if (!serves)
        page.fail(1);
    page.count(checkedSum(sheet, {t1, t5, t7, TG1, TG2, TG3, W1, W2, W3}));
    page.count(checkedSum(sheet, {t1, t5, W1, W2, W3}));
    page.count(checkedSum(sheet, {t7, TG1, TG2, TG3}));
    page.percentage(page.count(checkedSum(sheet, {t7, TG1})), serves.value_or(0));
    page.percentage(page.count(checkedSum(sheet, {t1, t5, W2})), serves.value_or(0));
    return result;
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

QString figureText(const Figure &figure, const QLocale &locale)
{
    // One page, one digit system: counts in the same digits as the
    // percentages beside them, and neither grouped.
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (figure.kind == FigureKind::Count)
        return plain.toString(figure.count);
    if (!figure.percentage)
        return QStringLiteral("-");
    // 'g' keeps 15 significant digits and drops trailing zeros; no ratio of
    // 16-bit counts times 100 is small or large enough to need an exponent.
    return plain.toString(*figure.percentage, 'g', 15);
}

} // namespace pelorin
