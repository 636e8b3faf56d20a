// SPDX-License-Identifier: MIT
#include "ui/windows/keysoverview.h"

#include "ui/counting/countertext.h"
#include "ui/counting/countingkeys.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelorin {

namespace {

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

// Only the keys a keyboard has: the platform also binds commands to keys
// beyond F12 (F14 for Undo), which ordinary keyboards lack.
QString keysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys) {
        const Qt::Key first = key[0].key();
        if (first < Qt::Key_F13 || first > Qt::Key_F35)
            texts << keyText(key);
    }
    return texts.join(QStringLiteral(", "));
}

QString row(const QString &keys, const QString &what)
{
    return QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
        .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

QString heading(const QString &text)
{
    return QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>").arg(text.toHtmlEscaped());
}

QString groupRows(CounterGroup group)
{
    QString rows = heading(groupName(group));
    for (const CounterInfo &info : counters) {
        if (info.group == group)
            rows += row(keyText(countingKey(info.id)), counterName(info));
    }
    return rows;
}

} // namespace

KeysOverview::KeysOverview(const QList<Command> &commands, QWidget *parent)
    : QDialog(parent)
    , m_columns(new QHBoxLayout)
{
    setObjectName(QStringLiteral("keys"));
    //: Title of the keys overview (About, Keys...).
    setWindowTitle(tr("Keys"));

    auto *intro = new QLabel(tr("Each letter counts one more on its counter, as its lower arrow does, "
                                "wherever the focus is in Pelorin, in a box too."));
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);

    addColumn("serve", groupRows(CounterGroup::ServiceGame));
    addColumn("rally", groupRows(CounterGroup::PointsLost) + groupRows(CounterGroup::PointsWon));
    //: In the keys overview: the heading over the menu commands' keys.
    QString commandRows = heading(tr("Commands"));
    for (const Command &command : commands)
        commandRows += row(keysText(command.keys), command.name);
    auto *commandTable = new QLabel(QStringLiteral("<table>%1</table>").arg(commandRows));
    commandTable->setObjectName(QStringLiteral("commands"));
    commandTable->setTextFormat(Qt::RichText);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(m_columns);
    layout->addWidget(commandTable);
    layout->addWidget(buttons);
    // The intro wraps to the columns' width, not the other way round.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A column of counters' rows, never wrapped: the serves beside the rallies
// keep the overview low enough for a laptop's screen at a large scale, the
// commands below them narrow enough for a small one.
void KeysOverview::addColumn(const char *name, const QString &rows)
{
    auto *column = new QLabel(QStringLiteral("<table>%1</table>").arg(rows));
    column->setObjectName(QString::fromLatin1(name));
    column->setTextFormat(Qt::RichText);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (m_columns->count() > 0)
        m_columns->addSpacing(column->fontMetrics().averageCharWidth() * 3);
    m_columns->addWidget(column);
}

} // namespace pelorin
