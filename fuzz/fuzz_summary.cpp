// SPDX-License-Identifier: MIT
// Builds tally sheets from arbitrary input and checks the summary page
// against a separate model of the figures worked in plain int arithmetic.
//
// The input is read as text: every run of digits, with an optional '-' right
// before it, is one count, taken modulo 65536 as a 16-bit two's-complement
// value; anything else separates counts; counts not given are 0. So any
// sheet, negatives included, is reachable and the seeds stay readable.
// Every input is checked twice: with the counts as decoded, and with each
// count cut to 0..32767, the only counts a counter box can give.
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
#include <vector>

using namespace pelorin;

namespace {

using Counts = std::array<int, counterCount>;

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

// The page, figure by figure. A count figure adds its counters in reading
// order; a percentage figure is the figure before it taken of figure 1.
struct ModelFigure {
    int number;
    std::vector<int> terms; // counter indices; empty for a percentage
};

const std::vector<ModelFigure> &model()
{
    enum { t1, t2, t3, t4, t5, t6, t7, T8, TG1, TG2, TG3, W1, W2, W3 };
    static const std::vector<ModelFigure> figures = {
        {1, {t1, t2, t3, t4, t5, t6, t7, T8}}, // serves
        {2, {t1, t2, t5, t6}},                 // in
        {3, {}},
        {4, {t3, t7}}, // out
        {5, {}},
        {6, {t7}},     // double faults
        {7, {t1, t5}}, // aces
        {8, {}},
        {9, {t3, t7}}, // faults
        {10, {}},
        {11, {t1, t5, t7, TG1, TG2, TG3, W1, W2, W3}}, // played
        {12, {t1, t5, W1, W2, W3}},                    // won
        {13, {t7, TG1, TG2, TG3}},                     // lost
        {14, {t7, TG1}},                               // enforced errors
        {15, {}},
        {16, {t1, t5, W2}}, // winners
        {17, {}},
    };
    return figures;
}

struct Model {
    int overflowFigure = 0;
    std::array<int, figureCount + 1> value{}; // by figure number; counts only
};

Model work(const Counts &counts)
{
    Model m;
    for (const ModelFigure &figure : model()) {
        if (figure.terms.empty())
            continue;
        int sum = 0;
        for (int term : figure.terms) {
            sum += counts[term];
            if (sum < -32768 || sum > 32767) {
                m.overflowFigure = figure.number;
                return m;
            }
        }
        m.value[figure.number] = sum;
    }
    return m;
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

void check(const Counts &counts)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("ar_EG")),
                                      QLocale(QStringLiteral("fa_IR"))};

    TallySheet sheet;
    for (int i = 0; i < counterCount; ++i)
        sheet[static_cast<CounterId>(i)] = static_cast<Count>(counts[i]);

    const SummaryPage page = computeSummary(sheet);
    const Model expected = work(counts);
    int number = 0;
    QString text;

    PROPERTY(page.overflowFigure == expected.overflowFigure);
    if (!page.ok()) {
        PROPERTY(page.overflowFigure >= 1 && page.overflowFigure <= figureCount);
        return;
    }

    const int serves = expected.value[1];
    for (const ModelFigure &figure : model()) {
        number = figure.number;
        text.clear();
        const Figure &shown = page.figures[number - 1];
        if (!figure.terms.empty()) {
            PROPERTY(shown.kind == FigureKind::Count && figureInfo(number).kind == FigureKind::Count);
            PROPERTY(shown.count == expected.value[number]);
            for (const QLocale &locale : locales) {
                text = figureText(shown, locale);
                PROPERTY(text == inDigitsOf(expected.value[number], locale));
            }
            continue;
        }

        PROPERTY(shown.kind == FigureKind::Percentage && figureInfo(number).kind == FigureKind::Percentage);
        PROPERTY(shown.percentage.has_value() == (serves != 0));
        const long double exact = serves == 0 ? 0.0L : 100.0L * expected.value[number - 1] / serves;
        // No negative zero, not even before it is written out.
        PROPERTY(serves == 0 || std::signbit(*shown.percentage) == (exact < 0));
        for (const QLocale &locale : locales) {
            text = figureText(shown, locale);
            PROPERTY((text == QStringLiteral("-")) == (serves == 0));
            if (serves == 0)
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

    number = 11;
    PROPERTY(page.figures[10].count == page.figures[11].count + page.figures[12].count);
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
