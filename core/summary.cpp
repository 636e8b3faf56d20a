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

// Fills figures in page order and stops at the first sum that overflows,
// remembering which figure it was.
template<int Size>
class PageWriter
{
public:
    PageWriter(Figures<Size> &out, int firstNumber) : m_out(out), m_next(firstNumber), m_first(firstNumber) {}

    std::optional<Count> count(std::optional<Count> sum)
    {
        if (!sum) {
            fail();
            return std::nullopt;
        }
        put(Figure::ofCount(*sum));
        return sum;
    }

    void percentage(Count numerator, Count serves) { put(Figure::ofPercentage(percentageOf(numerator, serves))); }

    void fail(int number) { m_out.overflowFigure = number; }

private:
    void fail() { fail(m_next); }
    void put(const Figure &figure) { m_out.figures[m_next++ - m_first] = figure; }

    Figures<Size> &m_out;
    int m_next;
    int m_first;
};

} // namespace

ServiceFigures computeServiceFigures(const TallySheet &sheet)
{
    ServiceFigures result;
    PageWriter page(result, 1);

    const auto serves = page.count(totalServes(sheet));
    if (!serves)
        return result;
    const auto in = page.count(checkedSum(sheet, {t1, t2, t5, t6}));
    if (!in)
        return result;
    page.percentage(*in, *serves);
    const auto out = page.count(checkedSum(sheet, {t3, t7}));
    if (!out)
        return result;
    page.percentage(*out, *serves);
    page.count(sheet[t7]);
    const auto aces = page.count(checkedSum(sheet, {t1, t5}));
    if (!aces)
        return result;
    page.percentage(*aces, *serves);
    const auto faults = page.count(checkedSum(sheet, {t3, t7}));
    if (!faults)
        return result;
    page.percentage(*faults, *serves);
    return result;
}

RallyFigures computeRallyFigures(const TallySheet &sheet)
{
    RallyFigures result;
    PageWriter page(result, serviceFigureCount + 1);

    // Every percentage on this half is taken of the serves too.
    const auto serves = totalServes(sheet);
    if (!serves) {
        page.fail(1);
        return result;
    }
    if (!page.count(checkedSum(sheet, {t1, t5, t7, TG1, TG2, TG3, W1, W2, W3})))
        return result;
    if (!page.count(checkedSum(sheet, {t1, t5, W1, W2, W3})))
        return result;
    if (!page.count(checkedSum(sheet, {t7, TG1, TG2, TG3})))
        return result;
    const auto enforcedErrors = page.count(checkedSum(sheet, {t7, TG1}));
    if (!enforcedErrors)
        return result;
    page.percentage(*enforcedErrors, *serves);
    const auto winners = page.count(checkedSum(sheet, {t1, t5, W2}));
    if (!winners)
        return result;
    page.percentage(*winners, *serves);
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
    if (figure.kind == FigureKind::Count)
        return QString::number(figure.count);
    if (!figure.percentage)
        return QStringLiteral("-");
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // 'g' keeps 15 significant digits and drops trailing zeros; no ratio of
    // 16-bit counts times 100 is small or large enough to need an exponent.
    return plain.toString(*figure.percentage, 'g', 15);
}

} // namespace pelorin
