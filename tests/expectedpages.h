// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>

// Pages that the core tests and the window tests both expect, written once.
namespace pelorin::test {

// The larger worked match: its fourteen counts in reading order, and the
// seventeen figures of its page.
inline const QList<int> workedMatch{3, 20, 12, 1, 1, 9, 2, 0, 8, 6, 1, 5, 7, 2};
inline const QStringList workedMatchPage{
    "48",
    "33",
    "68.75",
    "14",
    "29.1666666666667",
    "2",
    "4",
    "8.33333333333333",
    "14",
    "29.1666666666667",
    "35",
    "18",
    "17",
    "10",
    "20.8333333333333",
    "11",
    "22.9166666666667",
};

// The page of a sheet with nothing counted: no serves to take a percentage of.
inline const QStringList nothingCountedPage{"0", "0", "-", "0", "-", "0", "0", "-", "0",
                                            "-", "0", "0", "0", "0", "-", "0", "-"};

} // namespace pelorin::test
