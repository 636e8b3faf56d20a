// SPDX-License-Identifier: MIT
#include "core/readcount.h"

#include "core/digits.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelorin {

namespace {

using CodePoints = std::u32string;

CodePoints codePoints(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    return CodePoints(points.begin(), points.end());
}

QString fromCodePoints(const CodePoints &points)
{
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

// Direction marks, zero-width spaces, NUL and the like: nothing a reader
// sees, so nothing a count is read from. Blanks are no such characters.
bool isInvisible(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return (category == QChar::Other_Format || category == QChar::Other_Control) && !QChar::isSpace(c);
}

} // namespace

QString withoutInvisibles(const QString &text)
{
    CodePoints points = codePoints(text);
    std::erase_if(points, isInvisible);
    return fromCodePoints(points);
}

namespace {

bool isSpaceLike(char32_t c)
{
    return QChar::category(c) == QChar::Separator_Space;
}

bool isDigit(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

// Every system's digits run from its zero to nine in ten code points.
char32_t zeroOf(char32_t digit)
{
    return digit - QChar::digitValue(digit);
}

bool isAscii(const CodePoints &symbol)
{
    return std::all_of(symbol.begin(), symbol.end(), [](char32_t c) { return c < 0x80; });
}

// How a locale's numbers are typed: each symbol in the forms people type
// it, each with the form in which the locale's own conversion reads it.
class Notation
{
public:
    explicit Notation(const QLocale &locale);

    // The text with every symbol as the locale's conversion reads it but
    // the exponent, which is an 'E', and every digit as a plain one; nothing
    // where its digits mix systems other than the locale's own and plain
    // ones, or where its first group of digits is empty or zero.
    std::optional<QString> readable(const QString &text) const;
    // A readable text as the conversion takes it, its exponent included.
    QString forConversion(const QString &readable) const;

private:
    struct Spelling {
        CodePoints typed;
        CodePoints read;
    };

    const Spelling *longestSpellingAt(std::u32string_view rest) const;
    bool inOneDigitSystem(const CodePoints &text) const;
    bool leadsWithZeroGroup(const CodePoints &text) const;

    char32_t m_zero;
    CodePoints m_decimal;
    CodePoints m_group;
    bool m_spaceGroups;
    CodePoints m_exponent;
    std::vector<Spelling> m_spellings;
};

// An Arabic word as it is often typed, its alefs without hamza: Qt 6.4 wrote
// ar's exponent so, Qt 6.8 writes it with one.
CodePoints withBareAlefs(CodePoints text)
{
    for (char32_t &c : text) {
        if (c == U'\u0623' || c == U'\u0625')
            c = U'\u0627';
    }
    return text;
}

// The exponent as this Qt's conversion reads it under the locale: Qt 6.4
// reads an 'E' in every locale; Qt 6.8 reads it only where it is the
// locale's own symbol, and otherwise the locale's own form exactly, digits
// included (fa_IR writes "10" in its own digits there).
CodePoints exponentAsRead(const QLocale &locale)
{
    const QString own = locale.exponential();
    for (const QString &candidate : {QStringLiteral("E"), withoutInvisibles(own), own}) {
        bool ok = false;
        const double value = locale.toDouble(QLatin1Char('1') + candidate + QLatin1Char('3'), &ok);
        if (ok && value == 1000.0)
            return codePoints(candidate);
    }
    return U"E";
}

Notation::Notation(const QLocale &locale)
    : m_zero(zeroDigit(locale))
    , m_decimal(codePoints(locale.decimalPoint()))
    , m_group(codePoints(locale.groupSeparator()))
    , m_spaceGroups(m_group.size() == 1 && isSpaceLike(m_group.front()))
    , m_exponent(exponentAsRead(locale))
{
    const CodePoints exponent = codePoints(withoutInvisibles(locale.exponential()));
    // The locale's own signs and exponent may carry direction marks, which
    // are gone from the text by now. Every locale's conversion reads a
    // hyphen; not all of them read their own minus. Every exponent becomes
    // an 'E', and only the text handed to the conversion has the form it
    // reads (forConversion), digits and all. An exponent written in the locale's digits may
    // be typed in plain ones, as any other digit may.
    m_spellings = {
        {U"-", U"-"},
        {U"\u2212", U"-"},
        {codePoints(withoutInvisibles(locale.negativeSign())), U"-"},
        {codePoints(withoutInvisibles(locale.positiveSign())), U"+"},
        {U"e", U"E"},
        {exponent, U"E"},
        {withPlainDigits(exponent), U"E"},
        {withBareAlefs(exponent), U"E"},
        {m_decimal, m_decimal},
        {m_group, m_group},
    };
    // Where neither separator is an ASCII character, the point and comma
    // keys mean what they mean in plain notation.
    if (!isAscii(m_decimal) && !isAscii(m_group)) {
        m_spellings.push_back({U".", m_decimal});
        m_spellings.push_back({U",", m_group});
    }
    // A Swiss keyboard types the straight apostrophe; the locale writes the
    // typographic one.
    if (m_group == U"'" || m_group == U"\u2019") {
        m_spellings.push_back({U"'", m_group});
        m_spellings.push_back({U"\u2019", m_group});
    }
    std::erase_if(m_spellings, [](const Spelling &spelling) { return spelling.typed.empty(); });
}

QString Notation::forConversion(const QString &readable) const
{
    CodePoints converted;
    for (const char32_t c : codePoints(readable)) {
        if (c == U'E')
            converted += m_exponent;
        else
            converted += c;
    }
    return fromCodePoints(converted);
}

// Digits of one system read as that system's number, whichever locale is
// in force: Persian digits under Arabic, full-width ones from an input
// method. Mixed with another system they look like no number, except the
// locale's own digits beside plain ones, as a keypad types them.
bool Notation::inOneDigitSystem(const CodePoints &text) const
{
    std::vector<char32_t> zeros;
    for (const char32_t c : text) {
        if (isDigit(c) && std::find(zeros.begin(), zeros.end(), zeroOf(c)) == zeros.end())
            zeros.push_back(zeroOf(c));
    }
    std::sort(zeros.begin(), zeros.end());
    return zeros.size() <= 1 || zeros == std::vector<char32_t>{U'0', m_zero};
}

// "0,143" is no thousands grouping: whoever types it means a fraction in a
// comma-decimal notation, and reading it as 143 would count a thousand
// times too many. Takes the text with its symbols already as read.
bool Notation::leadsWithZeroGroup(const CodePoints &text) const
{
    if (m_group.empty())
        return false;
    const std::u32string_view number =
        std::u32string_view(text).substr(std::min(text.find_first_not_of(U"+-"), text.size()));
    const std::size_t groupAt = number.find(m_group);
    if (groupAt == std::u32string_view::npos)
        return false;
    const std::u32string_view first = number.substr(0, groupAt);
    // A separator after the decimal point or in the exponent is no group;
    // the conversion judges those.
    if (first.find(m_decimal) != std::u32string_view::npos || first.find(U'E') != std::u32string_view::npos)
        return false;
    return std::all_of(first.begin(), first.end(), [](char32_t c) { return isDigit(c) && QChar::digitValue(c) == 0; });
}

// The longest spelling that fits wins ("×10^" before a lone "×"); of two
// as long, the one listed first. No locale of Qt 6.4 or 6.8 has a spelling
// that begins another, but a locale's new data must not be read in part.
const Notation::Spelling *Notation::longestSpellingAt(std::u32string_view rest) const
{
    const Spelling *longest = nullptr;
    for (const Spelling &spelling : m_spellings) {
        if (rest.starts_with(spelling.typed) && (!longest || spelling.typed.size() > longest->typed.size()))
            longest = &spelling;
    }
    return longest;
}

std::optional<QString> Notation::readable(const QString &text) const
{
    const CodePoints typed = codePoints(text);
    CodePoints read;
    for (std::size_t i = 0; i < typed.size();) {
        const Spelling *spelling = longestSpellingAt(std::u32string_view(typed).substr(i));
        if (spelling) {
            read += spelling->read;
            i += spelling->typed.size();
            continue;
        }
        const char32_t c = typed[i++];
        if (m_spaceGroups && isSpaceLike(c))
            read += m_group; // a plain, no-break, narrow or thin space alike
        else
            read += c;
    }
    if (!inOneDigitSystem(read) || leadsWithZeroGroup(read))
        return std::nullopt;
    return fromCodePoints(withPlainDigits(read));
}

// Unicode's Default_Ignorable_Code_Point property: what a renderer draws as
// nothing, whatever its category. Variation selectors and the grapheme
// joiner are marks, the Hangul fillers letters, some unassigned yet.
constexpr std::pair<char32_t, char32_t> defaultIgnorables[] = {
    {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x061c, 0x061c},   {0x115f, 0x1160},   {0x17b4, 0x17b5},   {0x180b, 0x180f},
    {0x200b, 0x200f}, {0x202a, 0x202e}, {0x2060, 0x206f},   {0x3164, 0x3164},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},
    {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
};

bool isDefaultIgnorable(char32_t c)
{
    return std::any_of(std::begin(defaultIgnorables), std::end(defaultIgnorables),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// What a quote writes out as its code: whatever would show as nothing, or
// break the line, or reorder the text around it.
bool isShownAsCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isDefaultIgnorable(c);
    }
}

// Asking a locale for its symbols takes longer than reading a count with
// them; a program reads under a locale or two, so each is asked once.
const Notation &notationOf(const QLocale &locale)
{
    thread_local QHash<QLocale, Notation> known;
    auto notation = known.constFind(locale);
    if (notation == known.cend())
        notation = known.insert(locale, Notation(locale));
    return *notation;
}

QString withEveryDigitZero(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    }
    return text;
}

// Nearest whole number, a half going to the even neighbour, whatever the
// floating-point environment's rounding mode happens to be.
double roundHalfToEven(double magnitude)
{
    if (!std::isfinite(magnitude))
        return magnitude;
    const double lower = std::floor(magnitude);
    const double fraction = magnitude - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

} // namespace

std::optional<double> readNumber(const QString &text, const QLocale &locale)
{
    const Notation &notation = notationOf(locale);
    const std::optional<QString> readable = notation.readable(withoutInvisibles(text).trimmed());
    if (!readable)
        return std::nullopt;
    const QString &read = *readable;
    bool ok = false;
    const double value = locale.toDouble(notation.forConversion(read), &ok);
    // inf and nan convert, but they are no numbers anyone counts with; a NaN
    // must never reach an integer conversion.
    if (ok)
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    // Out of a double's range the conversion fails too: with an infinity
    // when the number is too large, with 0, as for a text that is no number
    // at all, when it is too small. Which digits stand where never decides
    // whether a text is a number, so the same text with every digit 0 tells
    // the two apart.
    if (std::isinf(value))
        return value;
    bool wellFormed = false;
    // The exponent's own digits (fa_IR's "10") stay as the locale writes them.
    locale.toDouble(notation.forConversion(withEveryDigitZero(read)), &wellFormed);
    return wellFormed ? std::optional(0.0) : std::nullopt;
}

CountReading readCount(const QString &text, const QLocale &locale)
{
    if (withoutInvisibles(text).trimmed().isEmpty())
        return {0, ReadFailure::Empty};

    const std::optional<double> value = readNumber(text, locale);
    if (!value)
        return {0, ReadFailure::NotANumber};

    const bool negative = *value < 0;
    const double rounded = roundHalfToEven(std::fabs(*value));
    if (rounded > maxCount)
        return {0, ReadFailure::TooLarge, negative};
    return {static_cast<Count>(rounded), ReadFailure::None, negative};
}

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : codePoints(text)) {
        if (isShownAsCode(c))
            shown += QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

} // namespace pelorin
