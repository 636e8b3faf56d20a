// SPDX-License-Identifier: MIT
#include "core/tally.h"

namespace pelorin {

QString groupCaption(CounterGroup group)
{
    switch (group) {
    case CounterGroup::ServiceGame:
        //: Frame around the counters of the player's own serves.
        return QCoreApplication::translate("CounterGroup", "Service Game");
    case CounterGroup::PointsLost:
        //: Frame around the counters of rallies the player lost. Keep the run
        //: of blanks before the parenthesis: messages name the group by the
        //: words before it.
        return QCoreApplication::translate("CounterGroup", "Points Lost      (not including serve)");
    case CounterGroup::PointsWon:
        //: Frame around the counters of rallies the player won. Keep the run
        //: of blanks before the parenthesis: messages name the group by the
        //: words before it.
        return QCoreApplication::translate("CounterGroup", "Points Won      (not including serve)");
    }
    return {};
}

} // namespace pelorin
