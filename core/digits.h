// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

#include <string>

namespace pelorin {

// The digit zero of the locale's number system, as one code point: some
// systems' digits lie beyond 16 bits, as Chakma's do.
char32_t zeroDigit(const QLocale &locale = QLocale());

// The ten digits the locale writes numbers in, zero first.
QString localeDigits(const QLocale &locale = QLocale());

// The text with every decimal digit, of whichever system, as the plain
// digit of its value; everything else stays.
std::u32string withPlainDigits(std::u32string text);
QString withPlainDigits(const QString &text);

} // namespace pelorin
