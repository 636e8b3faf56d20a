// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace pelorin {

// A count is what one counter holds: a 16-bit signed whole number.
using Count = std::int16_t;
inline constexpr Count maxCount = 32767;

// The fourteen counters, in the order in which View Summary reads them.
enum class CounterId {
    t1,
    t2,
    t3,
    t4,
    t5,
    t6,
    t7,
    T8,
    TG1,
    TG2,
    TG3,
    W1,
    W2,
    W3,
};
inline constexpr int counterCount = 14;
inline constexpr int serviceCounterCount = 8;

enum class CounterGroup { ServiceGame, PointsLost, PointsWon };

struct CounterInfo {
    CounterId id;
    const char *box;    // name of the box that shows the count
    const char *arrows; // name of the spin arrows that step it
    CounterGroup group;
    const char *caption; // text of the label beside the box
};

// One row per counter, in reading order. Everything that needs to walk the
// counters (the main window, View Summary, the tests) walks this table.
inline constexpr std::array<CounterInfo, counterCount> counters{{
    {CounterId::t1, "t1", "S1", CounterGroup::ServiceGame, "1st Serve Aces"},
    {CounterId::t2, "t2", "S2", CounterGroup::ServiceGame, "1st Serve Good"},
    {CounterId::t3, "t3", "S3", CounterGroup::ServiceGame, "1st Serve Faults"},
    {CounterId::t4, "t4", "S4", CounterGroup::ServiceGame, "1st Serve Lets"},
    {CounterId::t5, "t5", "S5", CounterGroup::ServiceGame, "2nd Serve Aces"},
    {CounterId::t6, "t6", "S6", CounterGroup::ServiceGame, "2nd Serve Good"},
    {CounterId::t7, "t7", "S7", CounterGroup::ServiceGame, "2nd Serve Faults"},
    {CounterId::T8, "T8", "S8", CounterGroup::ServiceGame, "2nd Serve Lets"},
    {CounterId::TG1, "TG1", "SG1", CounterGroup::PointsLost, "Enforced Error"},
    {CounterId::TG2, "TG2", "SG2", CounterGroup::PointsLost, "Opponent's Winner"},
    {CounterId::TG3, "TG3", "SG3", CounterGroup::PointsLost, "Misc. (touched net)"},
    {CounterId::W1, "W1", "SW1", CounterGroup::PointsWon, "Opponent Enforced Error"},
    {CounterId::W2, "W2", "SW3", CounterGroup::PointsWon, "Winner"},
    {CounterId::W3, "W3", "SW4", CounterGroup::PointsWon, "Misc. "},
}};

constexpr const CounterInfo &counterInfo(CounterId id)
{
    return counters[static_cast<int>(id)];
}
// counterInfo finds a row by its id, so every row sits at its own id.
static_assert(
    [] {
        for (int i = 0; i < counterCount; ++i) {
            if (static_cast<int>(counters[i].id) != i)
                return false;
        }
        return true;
    }(),
    "the counters table is in CounterId order");

// The caption of the frame that holds a group's counters.
QString groupCaption(CounterGroup group);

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

// Reads a number written in the locale's notation the way people type it,
// blanks around it allowed: in the locale's digits or plain ones, any minus
// the locale shows or a hyphen, 'e' or 'E' or the locale's own exponent, a
// space-like group separator as any space, an apostrophe as either one, and
// where neither separator is ASCII, a point and a comma for them.
// Invisible format and control characters are ignored. Yields nothing for a
// text that is no number (inf and nan included); a number beyond a double's
// range yields an infinity of its sign, one too small for a double yields 0.
std::optional<double> readNumber(const QString &text, const QLocale &locale = QLocale());

// Reads the text of a counter box the way the user means it: a number as
// readNumber reads it, its magnitude, rounded half to even, up to maxCount.
CountReading readCount(const QString &text, const QLocale &locale = QLocale());

// The text of a box as a message can quote it: every invisible control,
// format or line-breaking character written out as its code ("<U+200E>"),
// so that the quote shows what the box holds and nothing in it can hide
// itself or reorder the message around it.
QString visibleText(const QString &text);

// The fourteen counts of one View Summary.
class TallySheet
{
public:
    Count operator[](CounterId id) const { return m_counts[static_cast<int>(id)]; }
    Count &operator[](CounterId id) { return m_counts[static_cast<int>(id)]; }
    bool operator==(const TallySheet &) const = default;

private:
    std::array<Count, counterCount> m_counts{};
};

} // namespace pelorin
