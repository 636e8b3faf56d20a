// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QString>

namespace pelorin {

// A counter as messages, menus and the keys overview name it: its caption
// without the blanks the layout gives it.
inline QString counterName(const CounterInfo &info)
{
    return counterCaption(info).trimmed();
}

// A group as messages and the keys overview name it: its frame's caption
// without the note in parentheses.
inline QString groupName(CounterGroup group)
{
    return groupCaption(group).section(QStringLiteral("  "), 0, 0);
}

// What a box holds, short enough to quote in a message or a menu. The box
// may hold anything, a whole page of text included; a long text is cut
// where one character ends and the next begins, never inside a surrogate
// pair or an accented letter or emoji made of several code points.
QString shortened(const QString &text);

} // namespace pelorin
