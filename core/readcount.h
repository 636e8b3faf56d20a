// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace pelorin {

// Why a box's text did not give a count.
enum class ReadFailure {
    None,
    Empty,      // nothing but blanks and invisible characters
    NotANumber, // no reading of the locale makes a number of it, or it is inf or nan
    TooLarge,   // the rounded magnitude is above maxCount
};

struct CountReading {
    Count count = 0;
    ReadFailure failure = ReadFailure::None;
    bool negative = false; // the number was below zero; the count is its magnitude
    bool ok() const { return failure == ReadFailure::None; }
};

// The text without the invisible format and control characters that
// reading ignores; blanks stay. A counter box keeps no more of what is typed
// into it, so that it shows exactly what is read.
QString withoutInvisibles(const QString &text);

// Reads a number written in the locale's notation the way people type it,
// blanks around it allowed: in the locale's digits or plain ones or both, or
// in any one other system's decimal digits (full-width, Persian), any minus
// the locale shows or a hyphen, 'e' or 'E' or the locale's own exponent, a
// space-like group separator as any space, an apostrophe as either one, and
// where neither separator is ASCII, a point and a comma for them. A first
// group that is empty or zero ("0,143") makes no number.
// Invisible format and control characters are ignored. Yields nothing for a
// text that is no number (inf and nan included); a number beyond a double's
// range yields an infinity of its sign, one too small for a double yields 0.
std::optional<double> readNumber(const QString &text, const QLocale &locale = QLocale());

// Reads the text of a counter box the way the user means it: a number as
// readNumber reads it, its magnitude, rounded half to even, up to maxCount.
CountReading readCount(const QString &text, const QLocale &locale = QLocale());

// The text of a box as a message can quote it: every invisible control,
// format, default-ignorable or line-breaking character written out as its
// code ("<U+200E>", "7<U+FE0F>"), so that the quote shows what the box
// holds and nothing in it can hide itself or reorder the message around it.
QString visibleText(const QString &text);

} // namespace pelorin
