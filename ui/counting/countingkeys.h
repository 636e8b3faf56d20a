// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QKeySequence>

#include <array>

namespace pelorin {

// The key that counts one more on each counter, as its lower arrow does, in
// the counter table's order.
//
// Letters, because no count in any locale is written with one but the
// exponent's E, which is left out. Only letters that stand in the same place
// on QWERTY, AZERTY and QWERTZ keyboards are used (never A, Q, W, Z, Y or M),
// so the pattern is the same on all three. The left hand serves: the first
// serve on the home row S D F G, the second serve right below it on X C V B,
// aces, good, faults and lets in the same columns. The right hand keeps the
// rallies, lost above won as the window shows them: U I O for the points lost
// and J K L under them for the points won, errors, winners and the rest in
// the same columns.
inline constexpr std::array<Qt::Key, counterCount> countingKeys{
    Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G, // 1st serve: aces, good, faults, lets
    Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B, // 2nd serve, the same below
    Qt::Key_U, Qt::Key_I, Qt::Key_O,            // points lost: error, winner, misc.
    Qt::Key_J, Qt::Key_K, Qt::Key_L,            // points won, the same below
};

inline QKeySequence countingKey(CounterId id)
{
    return QKeySequence(countingKeys[static_cast<int>(id)]);
}

} // namespace pelorin
