// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"
#include "core/tally.h"

#include <QCoreApplication>
#include <QString>

namespace pelorin {

// What the screen reader is told besides what it reads of the controls
// themselves: a count wherever the focus is, a step undone or redone, the
// summary page.
class Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)

public:
    // A counter and what its box shows: "1st Serve Aces, 3".
    static QString count(const CounterInfo &info, const QString &boxText);
    // What an empty box or field holds: "empty".
    static QString empty();
    // A step of the history ("1st Serve Aces +1") and the count it left;
    // without a count, the step alone.
    static QString undone(const QString &step, const QString &count);
    static QString redone(const QString &step, const QString &count);
    static QString summaryMade();
    // A field of the summary page: "Total # of Serves, 12".
    static QString figure(const FigureInfo &info, const QString &fieldText);
};

} // namespace pelorin
