// SPDX-License-Identifier: MIT
// Reads arbitrary text the way a counter box is read, in locales that write
// a point, a comma, U+066B, a U+2212 minus, a minus led by a direction mark,
// spaces and apostrophes between groups and digits of their own, and checks
// what every reading must satisfy. A violated property aborts with the input
// shown.
#include "core/readcount.h"
#include "core/summary.h"
#include "core/tally.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace pelorin;

namespace {

[[noreturn]] void violated(const char *property, const QString &text, const QLocale &locale)
{
    std::fprintf(stderr, "fuzz_readcount: property violated: %s\n  locale %s, text \"%s\"\n", property,
                 qPrintable(locale.name()), text.toUtf8().constData());
    std::abort();
}

#define PROPERTY(condition)                     \
    do {                                        \
        if (!(condition))                       \
            violated(#condition, text, locale); \
    } while (false)

bool same(const CountReading &a, const CountReading &b)
{
    return a.failure == b.failure && a.count == b.count;
}

// The model's own idea of an invisible character: a format or control
// character that is no blank. Written out from the Unicode 14 character
// database (general categories Cc and Cf, less the White_Space ones), the
// version Qt 6.4 carries, rather than asked of Qt as the reader does: a
// character the reader misclassifies shows up as a disagreement.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range controls[] = {{0x0000, 0x0008}, {0x000E, 0x001F}, {0x007F, 0x0084}, {0x0086, 0x009F}};
constexpr Range formats[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool invisible(char32_t c)
{
    const auto in = [c](const auto &ranges) {
        return std::any_of(std::begin(ranges), std::end(ranges),
                           [c](const Range &range) { return c >= range.first && c <= range.last; });
    };
    return in(controls) || in(formats);
}

QString visiblePart(const QString &text)
{
    QString kept;
    for (const uint c : text.toUcs4()) {
        const char32_t point = c;
        if (!invisible(point))
            kept += QString::fromUcs4(&point, 1);
    }
    return kept;
}

// The text with every character mapped, surrogate pairs kept whole.
template<typename Map>
QString mapped(const QString &text, Map map)
{
    QString result;
    for (const uint c : text.toUcs4()) {
        const char32_t to = map(char32_t(c));
        result += QString::fromUcs4(&to, 1);
    }
    return result;
}

// Where an invisible character may go without splitting a surrogate pair.
qsizetype insertionPoint(const QString &text)
{
    qsizetype at = text.size() / 2;
    if (at < text.size() && text.at(at).isLowSurrogate())
        ++at;
    return at;
}

// A text the locale converts whose leading digits are all zero and run on
// into a separator that is neither the decimal point nor an exponent: a
// thousands grouping with a first group of zero, as in "0,143".
bool groupedAfterZero(const QString &converted, const QLocale &locale)
{
    const QList<uint> points = converted.toUcs4();
    auto c = std::find_if(points.begin(), points.end(), [](uint p) { return QChar::isDigit(char32_t(p)); });
    for (; c != points.end() && QChar::isDigit(char32_t(*c)); ++c) {
        if (QChar::digitValue(char32_t(*c)) != 0)
            return false;
    }
    if (c == points.end())
        return false;
    const char32_t after = *c;
    const QString next = QString::fromUcs4(&after, 1);
    return next != locale.decimalPoint() && next.compare(QStringLiteral("e"), Qt::CaseInsensitive) != 0
        && !locale.exponential().contains(next);
}

void check(const QString &text, const QLocale &locale)
{
    const CountReading reading = readCount(text, locale);
    const QString trimmed = text.trimmed();

    PROPERTY((reading.failure == ReadFailure::Empty) == visiblePart(text).trimmed().isEmpty());
    if (reading.ok()) {
        PROPERTY(reading.count >= 0 && reading.count <= maxCount);
        // A count's own digits read back as that count, plain or as the
        // summary page writes them.
        PROPERTY(same(readCount(QString::number(reading.count), locale), reading));
        PROPERTY(same(readCount(figureText(Figure::ofCount(reading.count), locale), locale), reading));
    } else {
        PROPERTY(reading.count == 0);
    }

    // Blanks around the text never change the reading.
    PROPERTY(same(readCount(QStringLiteral(" \t") + text + QStringLiteral("\n "), locale), reading));

    // Nor does an invisible character anywhere, nor the choice between forms
    // that look alike: hyphen and minus sign, 'e' and 'E', one space or
    // another, one apostrophe or the other, plain digits or the locale's.
    for (const QChar hidden : {QChar(0x200b), QChar(0x200e), QChar(0x061c), QChar(0)})
        PROPERTY(same(readCount(QString(text).insert(insertionPoint(text), hidden), locale), reading));
    const auto swapped = [](char32_t a, char32_t b) {
        return [a, b](char32_t c) { return c == a ? b : c == b ? a : c; };
    };
    PROPERTY(same(readCount(mapped(text, swapped(U'-', U'\u2212')), locale), reading));
    PROPERTY(same(readCount(mapped(text, swapped(U'e', U'E')), locale), reading));
    // Nor the choice between 'e' and the locale's own exponent, such as
    // sv_SE's multiplication sign and "10^": Qt 6.4 converts only the one,
    // Qt 6.8 only the other, and the reader takes both on either.
    const QString ownExponent = withoutInvisibles(locale.exponential());
    PROPERTY(
        same(readCount(QString(text).replace(QLatin1Char('e'), ownExponent, Qt::CaseInsensitive), locale), reading));
    PROPERTY(same(readCount(QString(text).replace(ownExponent, QStringLiteral("e")), locale), reading));
    PROPERTY(same(readCount(mapped(text, swapped(U'\'', U'\u2019')), locale), reading));
    PROPERTY(same(
        readCount(mapped(text, [](char32_t c) { return QChar::category(c) == QChar::Separator_Space ? U'\u00a0' : c; }),
                  locale),
        reading));
    const char32_t zero = locale.zeroDigit().toUcs4().value(0);
    PROPERTY(same(
        readCount(mapped(text, [zero](char32_t c) { return c >= U'0' && c <= U'9' ? zero + (c - U'0') : c; }), locale),
        reading));

    // Which digits stand where never makes a number of a text, nor stops
    // one: if the text with every digit 0 reads, so does the text, or it is
    // too large; a number too small for a double is 0, not "not a number".
    const auto zeroed = [zero](char32_t c) {
        return (c > U'0' && c <= U'9') || (c > zero && c <= zero + 9) ? U'0' : c;
    };
    if (readCount(mapped(text, zeroed), locale).ok())
        PROPERTY(reading.failure != ReadFailure::NotANumber);

    // Whatever the locale converts as it stands must read as its magnitude
    // rounded to nearest, ties to even (the default rounding of nearbyint),
    // unless it is no finite number or its first group of thousands is zero.
    // A number beyond a double's range fails to convert but comes back as
    // infinity; it is too large, or not a number where its first group is
    // zero, as "0,141e30940" is.
    bool converted = false;
    const double value = locale.toDouble(trimmed, &converted);
    const bool beyondRange = !converted && std::isinf(value);
    const bool noNumber =
        (converted && !std::isfinite(value)) || ((converted || beyondRange) && groupedAfterZero(trimmed, locale));
    if (noNumber) {
        PROPERTY(reading.failure == ReadFailure::NotANumber);
    } else if (converted) {
        const double rounded = std::nearbyint(std::fabs(value));
        if (rounded <= maxCount)
            PROPERTY(reading.ok() && reading.count == static_cast<int>(rounded));
        else
            PROPERTY(reading.failure == ReadFailure::TooLarge);
    } else if (beyondRange) {
        PROPERTY(reading.failure == ReadFailure::TooLarge);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("fr_FR")),
        QLocale(QStringLiteral("sv_SE")),
        QLocale(QStringLiteral("de_CH")),
        QLocale(QStringLiteral("ar_EG")),
        QLocale(QStringLiteral("fa_IR")),
    };
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QLocale &locale : locales)
        check(text, locale);
    return 0;
}
