// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>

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
    const char *caption; // text of the label beside the box, in English
};

// One row per counter, in reading order. Everything that needs to walk the
// counters (the main window, View Summary, the tests) walks this table.
inline constexpr std::array<CounterInfo, counterCount> counters{{
    //: Counter: first serves that were aces.
    {CounterId::t1, "t1", "S1", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "1st Serve Aces")},
    //: Counter: first serves that were in and started a rally.
    {CounterId::t2, "t2", "S2", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "1st Serve Good")},
    //: Counter: first serves that were faults (out or in the net); a second serve follows.
    {CounterId::t3, "t3", "S3", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "1st Serve Faults")},
    //: Counter: first serves that touched the net and landed in, to be replayed (let).
    {CounterId::t4, "t4", "S4", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "1st Serve Lets")},
    //: Counter: second serves that were aces.
    {CounterId::t5, "t5", "S5", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "2nd Serve Aces")},
    //: Counter: second serves that were in and started a rally.
    {CounterId::t6, "t6", "S6", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "2nd Serve Good")},
    //: Counter: second serves that were faults, that is double faults.
    {CounterId::t7, "t7", "S7", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "2nd Serve Faults")},
    //: Counter: second serves that were lets, to be replayed.
    {CounterId::T8, "T8", "S8", CounterGroup::ServiceGame, QT_TRANSLATE_NOOP("Counter", "2nd Serve Lets")},
    //: Counter of rallies lost: the player's OWN error lost the rally (what is
    //: called an unforced error today). Not an error forced by the opponent.
    {CounterId::TG1, "TG1", "SG1", CounterGroup::PointsLost, QT_TRANSLATE_NOOP("Counter", "Enforced Error")},
    //: Counter of rallies lost: the opponent hit a winner.
    {CounterId::TG2, "TG2", "SG2", CounterGroup::PointsLost, QT_TRANSLATE_NOOP("Counter", "Opponent's Winner")},
    //: Counter of rallies lost in any other way, such as the player touching
    //: the net. "Misc." is short for miscellaneous (other).
    {CounterId::TG3, "TG3", "SG3", CounterGroup::PointsLost, QT_TRANSLATE_NOOP("Counter", "Misc. (touched net)")},
    //: Counter of rallies won: the OPPONENT's own (unforced) error gave the
    //: player the rally; the mirror of "Enforced Error".
    {CounterId::W1, "W1", "SW1", CounterGroup::PointsWon, QT_TRANSLATE_NOOP("Counter", "Opponent Enforced Error")},
    //: Counter of rallies won: the player hit a winner.
    {CounterId::W2, "W2", "SW3", CounterGroup::PointsWon, QT_TRANSLATE_NOOP("Counter", "Winner")},
    //: Counter of rallies won in any other way. "Misc." is short for
    //: miscellaneous (other); the trailing blank is part of the layout.
    {CounterId::W3, "W3", "SW4", CounterGroup::PointsWon, QT_TRANSLATE_NOOP("Counter", "Misc. ")},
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

// The caption beside a counter's box, in the language of the program.
inline QString counterCaption(const CounterInfo &info)
{
    return QCoreApplication::translate("Counter", info.caption);
}

// The caption of the frame that holds a group's counters.
QString groupCaption(CounterGroup group);

// The fourteen counts of one View Summary.
class TallySheet
{
public:
    Count operator[](CounterId id) const { return m_counts[static_cast<int>(id)]; }
    Count &operator[](CounterId id) { return m_counts[static_cast<int>(id)]; }

private:
    std::array<Count, counterCount> m_counts{};
};

} // namespace pelorin
