// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

class QHBoxLayout;
#include <QString>

namespace pelorin {

// About, Keys...: every counting key, group by group as the window shows
// the counters, and the commands' keys. The serves and the rallies stand in
// columns, so that it fits any screen the main window fits on.
class KeysOverview : public QDialog
{
    Q_OBJECT

public:
    struct Command {
        QString name;
        QList<QKeySequence> keys;
    };

    KeysOverview(const QList<Command> &commands, QWidget *parent);

private:
    void addColumn(const char *name, const QString &rows);

    QHBoxLayout *m_columns;
};

} // namespace pelorin
