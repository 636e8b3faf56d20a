// SPDX-License-Identifier: MIT
// Builds tally sheets from arbitrary input and checks the summary page for
// what holds of every page, without a second copy of which counters make
// which figure (the core tests pin whole pages for that):
//
// - Every count figure is a sum of counters, each taken once or not at all,
//   so the page of a sheet is made of the pages of its counters alone.
// - The serves are the eight counters of the service game; every rally
//   counter is one point played, lost under Points Lost and won under
//   Points Won; the points played are those won and those lost.
// - Each percentage is the count before it taken of the serves: "-" with no
//   serves, never negative for counts a box can give, at most 100 where that
//   count is made of serves alone.
// - A page is refused when a sum leaves the 16-bit range, and only then; for
//   counts a box can give that is exactly when a figure's sum passes 32767,
//   and the first such figure is named.
// - Figures are written in the locale's digits, never grouped, and the
//   program reads its own page back.
//
// The input is read as text: every run of digits, with an optional '-' right
// before it, is one count, taken modulo 65536 as a 16-bit two's-complement
// value; anything else separates counts; counts not given are 0. So any
// sheet, negatives included, is reachable and the seeds stay readable.
// Every input is checked twice: with the counts as decoded, and with each
// count cut to 0..32767, the only counts a counter box can give.
#include "core/readcount.h"
#include "core/summary.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace pelorin;

namespace {

using Counts = std::array<int, counterCount>;

// The page's figures that count, by number; the rest are percentages.
constexpr int serves = 1;
constexpr int played = 11;
constexpr int won = 12;
constexpr int lost = 13;

// The counters by their place in reading order, as the frames group them.
constexpr int serviceCounters[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int lostCounters[] = {8, 9, 10};
constexpr int wonCounters[] = {11, 12, 13};

Counts decode(const std::uint8_t *data, std::size_t size)
{
    Counts counts{};
    int next = 0;
    std::size_t i = 0;
    while (i < size && next < counterCount) {
        const bool negative = data[i] == '-' && i + 1 < size && data[i + 1] >= '0' && data[i + 1] <= '9';
        if (negative)
            ++i;
        if (data[i] < '0' || data[i] > '9') {
            ++i;
            continue;
        }
        std::uint16_t value = 0;
        for (; i < size && data[i] >= '0' && data[i] <= '9'; ++i)
            value = static_cast<std::uint16_t>(value * 10u + (data[i] - '0'));
        if (negative)
            value = static_cast<std::uint16_t>(0u - value);
        counts[next++] = static_cast<std::int16_t>(value);
    }
    return counts;
}

bool isCount(int number)
{
    return figureInfo(number).kind == FigureKind::Count;
}

SummaryPage pageOf(const Counts &counts)
{
    TallySheet sheet;
    for (int i = 0; i < counterCount; ++i)
        sheet[static_cast<CounterId>(i)] = static_cast<Count>(counts[i]);
    return computeSummary(sheet);
}

[[noreturn]] void violated(const char *property, const Counts &counts, int number, const QString &text)
{
    std::fprintf(stderr, "fuzz_summary: property violated: %s\n  counts", property);
    for (int c : counts)
        std::fprintf(stderr, " %d", c);
    std::fprintf(stderr, "\n  figure %d, text \"%s\"\n", number, text.toUtf8().constData());
    std::abort();
}

#define PROPERTY(condition)                             \
    do {                                                \
        if (!(condition))                               \
            violated(#condition, counts, number, text); \
    } while (false)

// How often each count figure takes each counter, read from the pages of
// the counters alone: once or not at all, and as the groups say.
using Terms = std::array<std::array<int, counterCount>, figureCount + 1>; // by figure number

Terms termsOfThePage()
{
    Terms terms{};
    QString text;
    for (int counter = 0; counter < counterCount; ++counter) {
        Counts counts{};
        counts[counter] = 1;
        const SummaryPage page = pageOf(counts);
        int number = 0;
        PROPERTY(page.ok());
        for (number = 1; number <= figureCount; ++number) {
            if (!isCount(number))
                continue;
            const int taken = page.figures[number - 1].count;
            PROPERTY(taken == 0 || taken == 1);
            terms[number][counter] = taken;
        }
    }
    Counts counts{};
    int number = serves;
    for (int counter = 0; counter < counterCount; ++counter) {
        const bool service =
            std::find(std::begin(serviceCounters), std::end(serviceCounters), counter) != std::end(serviceCounters);
        PROPERTY(terms[serves][counter] == (service ? 1 : 0));
    }
    number = played;
    for (int counter = 0; counter < counterCount; ++counter)
        PROPERTY(terms[played][counter] == terms[won][counter] + terms[lost][counter]);
    for (int counter : lostCounters)
        PROPERTY(terms[played][counter] == 1 && terms[lost][counter] == 1);
    for (int counter : wonCounters)
        PROPERTY(terms[played][counter] == 1 && terms[won][counter] == 1);
    for (number = 1; number <= figureCount; ++number) {
        const auto taken = std::count(terms[number].begin(), terms[number].end(), 1);
        // Every count figure counts something; every percentage follows one.
        PROPERTY(isCount(number) ? taken > 0 : number > 1 && isCount(number - 1));
    }
    return terms;
}

const Terms &terms()
{
    static const Terms read = termsOfThePage();
    return read;
}

// A whole number as the page writes it in the locale: its digits in the
// locale's own, a minus only when below zero, never grouped.
QString inDigitsOf(int value, const QLocale &locale)
{
    const char32_t zero = locale.zeroDigit().toUcs4().value(0);
    QString digits;
    int rest = value;
    do {
        const char32_t digit = zero + static_cast<char32_t>(std::abs(rest % 10));
        digits.prepend(QString::fromUcs4(&digit, 1));
        rest /= 10;
    } while (rest != 0);
    return value < 0 ? locale.negativeSign() + digits : digits;
}

bool fits(long sum)
{
    return sum >= -32768 && sum <= 32767;
}

// The figure's sum over the sheet, and the sums of its positive and of its
// negative terms, the furthest any order of adding them can go.
struct Sum {
    long exact = 0;
    long up = 0;
    long down = 0;
};

Sum sumOf(int number, const Counts &counts)
{
    Sum sum;
    for (int counter = 0; counter < counterCount; ++counter) {
        const long term = long(terms()[number][counter]) * counts[counter];
        sum.exact += term;
        (term > 0 ? sum.up : sum.down) += term;
    }
    return sum;
}

void checkRefusal(const Counts &counts, const SummaryPage &page)
{
    const bool boxCounts = std::all_of(counts.begin(), counts.end(), [](int c) { return c >= 0; });
    QString text;
    int firstPassing = 0;
    for (int number = 1; number <= figureCount && firstPassing == 0; ++number) {
        if (isCount(number) && !fits(sumOf(number, counts).exact))
            firstPassing = number;
    }
    int number = page.overflowFigure;
    if (boxCounts)
        PROPERTY(page.overflowFigure == firstPassing);
    if (page.ok()) {
        PROPERTY(firstPassing == 0);
        return;
    }
    PROPERTY(page.overflowFigure >= 1 && page.overflowFigure <= figureCount && isCount(page.overflowFigure));
    // Some order of adding the named figure's terms leaves the range, and
    // every figure before it fits.
    const Sum named = sumOf(page.overflowFigure, counts);
    PROPERTY(!fits(named.up) || !fits(named.down));
    PROPERTY(firstPassing == 0 || firstPassing >= page.overflowFigure);
}

// The plain digits, a decimal comma, Arabic-Indic and Persian digits.
const std::array<QLocale, 4> &locales()
{
    static const std::array<QLocale, 4> chosen{QLocale::c(), QLocale(QStringLiteral("de_DE")),
                                               QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("fa_IR"))};
    return chosen;
}

void checkCount(const Counts &counts, const Figure &shown, int number)
{
    QString text;
    PROPERTY(shown.kind == FigureKind::Count);
    PROPERTY(shown.count == sumOf(number, counts).exact);
    for (const QLocale &locale : locales()) {
        text = figureText(shown, locale);
        PROPERTY(text == inDigitsOf(shown.count, locale));
    }
}

void checkPercentage(const Counts &counts, const SummaryPage &page, int number)
{
    const Figure &shown = page.figures[number - 1];
    const int ofServes = page.figures[serves - 1].count;
    const int counted = page.figures[number - 2].count;
    const bool boxCounts = std::all_of(counts.begin(), counts.end(), [](int c) { return c >= 0; });
    const auto &countedTerms = terms()[number - 1];
    const bool servesAlone = std::all_of(countedTerms.begin() + serviceCounterCount, countedTerms.end(),
                                         [](int taken) { return taken == 0; });
    QString text;
    PROPERTY(shown.kind == FigureKind::Percentage);
    PROPERTY(shown.percentage.has_value() == (ofServes != 0));
    // Read only where there are serves, which the property above ties to a value.
    const double percentage = shown.percentage.value_or(0.0);
    const long double exact = ofServes == 0 ? 0.0L : 100.0L * counted / ofServes;
    // No negative zero, not even before it is written out.
    PROPERTY(ofServes == 0 || std::signbit(percentage) == (exact < 0));
    PROPERTY(!boxCounts || ofServes == 0 || (percentage >= 0 && (!servesAlone || percentage <= 100)));
    for (const QLocale &locale : locales()) {
        text = figureText(shown, locale);
        PROPERTY((text == QStringLiteral("-")) == (ofServes == 0));
        if (ofServes == 0)
            continue;
        PROPERTY(!text.contains(QLatin1Char('e'), Qt::CaseInsensitive));
        PROPERTY(!text.contains(locale.exponential(), Qt::CaseInsensitive));
        PROPERTY(!text.contains(locale.groupSeparator()));
        PROPERTY(text.startsWith(locale.negativeSign()) == (exact < 0));
        // The page's digits are the locale's, and the program reads its
        // own page back.
        const bool plainDigits =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
        PROPERTY(plainDigits == (locale.zeroDigit() == QStringLiteral("0")));
        const std::optional<double> read = readNumber(text, locale);
        PROPERTY(read.has_value());
        PROPERTY(std::fabs(static_cast<long double>(*read) - exact) <= 1e-13L * std::fabs(exact));
    }
}

void check(const Counts &counts)
{
    const SummaryPage page = pageOf(counts);
    checkRefusal(counts, page);
    if (!page.ok())
        return;
    for (int number = 1; number <= figureCount; ++number) {
        if (isCount(number))
            checkCount(counts, page.figures[number - 1], number);
        else
            checkPercentage(counts, page, number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Counts counts = decode(data, size);
    check(counts);
    for (int &count : counts)
        count &= maxCount;
    check(counts);
    return 0;
}
