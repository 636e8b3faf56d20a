// SPDX-License-Identifier: MIT
#include "core/digits.h"

namespace pelorin {

char32_t zeroDigit(const QLocale &locale)
{
    // The zero's first code point, so a zero beyond 16 bits stays whole; a locale giving none
    // falls back to the plain '0'.
    return locale.zeroDigit().toUcs4().value(0, U'0');
}

QString localeDigits(const QLocale &locale)
{
    const char32_t zero = zeroDigit(locale);
    QString digits;
    // The ten digits are consecutive code points, so a zero at U+0660 gives U+0660 through U+0669.
    for (char32_t c = zero; c <= zero + 9; ++c)
        digits += QString::fromUcs4(&c, 1);
    return digits;
}

std::u32string withPlainDigits(std::u32string text)
{
    for (char32_t &c : text) {
        // A decimal digit's value is 0 to 9, so it maps onto '0' to '9'.
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            c = U'0' + char32_t(QChar::digitValue(c));
    }
    return text;
}

QString withPlainDigits(const QString &text)
{
    // Through UCS-4, so each digit beyond 16 bits is one unit.
    const QList<uint> points = text.toUcs4();
    const std::u32string plain = withPlainDigits(std::u32string(points.begin(), points.end()));
    return QString::fromUcs4(plain.data(), static_cast<qsizetype>(plain.size()));
}

} // namespace pelorin
