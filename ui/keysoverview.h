// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMessageBox>
#include <QString>

namespace pelorin {

// About, Keys...: every counting key, group by group as the window shows
// the counters, and the commands' keys. Laid out in columns, so that it fits
// any screen the main window fits on.
class KeysOverview : public QMessageBox
{
    Q_OBJECT

public:
    struct Command {
        QString name;
        QList<QKeySequence> keys;
    };

    KeysOverview(const QList<Command> &commands, QWidget *parent);
};

} // namespace pelorin
