// SPDX-License-Identifier: MIT
#include "ui/keysoverview.h"

#include "ui/countertext.h"
#include "ui/countingkeys.h"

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

QString column(const QString &rows)
{
    return QStringLiteral("<td valign=\"top\"><table>%1</table></td>").arg(rows);
}

} // namespace

KeysOverview::KeysOverview(const QList<Command> &commands, QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("keys"));
    //: Title of the keys overview (About, Keys...).
    setWindowTitle(tr("Keys"));
    setTextFormat(Qt::RichText);

    QString commandRows;
    //: In the keys overview: the heading over the menu commands' keys.
    commandRows += heading(tr("Commands"));
    for (const Command &command : commands)
        commandRows += row(keysText(command.keys), command.name);

    const QString spacer = QStringLiteral("<td>&nbsp;&nbsp;&nbsp;&nbsp;</td>");
    setText(QStringLiteral("<p>%1</p><table><tr>%2%3%4%5%6</tr></table>")
                .arg(tr("Each letter counts one more on its counter, as its lower arrow does, "
                        "wherever the focus is in Pelorin, in a box too."),
                     column(groupRows(CounterGroup::ServiceGame)), spacer,
                     column(groupRows(CounterGroup::PointsLost) + groupRows(CounterGroup::PointsWon)), spacer,
                     column(commandRows)));
    setStandardButtons(QMessageBox::Ok);
}

} // namespace pelorin
