// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>

#include <initializer_list>

namespace pelorin {

// The keys of a command: the named ones first, so that a menu shows the
// first of them, then whatever else the platform binds to the standard key.
inline QList<QKeySequence> commandKeys(std::initializer_list<QKeySequence> named, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys(named);
    for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

// Print in the summary window, which the main window's keys overview names.
inline QList<QKeySequence> printKeys()
{
    return commandKeys({Qt::CTRL | Qt::Key_P}, QKeySequence::Print);
}

} // namespace pelorin
