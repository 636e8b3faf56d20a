// SPDX-License-Identifier: MIT
#include "ui/counting/spoken.h"

#include "ui/counting/countertext.h"

namespace pelorin {

namespace {

// What a box or field holds, as it is read out: its text, or that it is
// empty, which a screen reader would otherwise pass over in silence.
QString shown(const QString &text)
{
    return text.trimmed().isEmpty() ? Spoken::empty() : shortened(text);
}

// A menu names a step with its ampersands doubled; speech has no mnemonics.
QString unescaped(QString step)
{
    return step.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

QString Spoken::count(const CounterInfo &info, const QString &boxText)
{
    //: Spoken by the screen reader when a count changes: %1 the counter's
    //: caption, %2 what its box now shows, e.g. "1st Serve Aces, 3".
    return tr("%1, %2").arg(counterName(info), shown(boxText));
}

QString Spoken::empty()
{
    //: Spoken by the screen reader for a counter's box or a summary field
    //: that holds nothing, e.g. "1st Serve Aces, empty".
    return tr("empty");
}

QString Spoken::undone(const QString &step, const QString &count)
{
    if (count.isEmpty()) {
        //: Spoken by the screen reader after Undo, on the arrows of the counter
        //: it changed, which speak their count themselves: %1 the step taken
        //: back ("1st Serve Aces +1").
        return tr("Undone %1").arg(unescaped(step));
    }
    //: Spoken by the screen reader after Undo: %1 the step taken back, as the
    //: Edit menu names it ("1st Serve Aces +1"), %2 the count it left
    //: ("1st Serve Aces, 2").
    return tr("Undone %1; %2").arg(unescaped(step), count);
}

QString Spoken::redone(const QString &step, const QString &count)
{
    if (count.isEmpty()) {
        //: Spoken by the screen reader after Redo, on the arrows of the counter
        //: it changed, which speak their count themselves: %1 the step brought
        //: back ("1st Serve Aces +1").
        return tr("Redone %1").arg(unescaped(step));
    }
    //: Spoken by the screen reader after Redo: %1 the step brought back, as
    //: the Edit menu names it ("1st Serve Aces +1"), %2 the count it left
    //: ("1st Serve Aces, 3").
    return tr("Redone %1; %2").arg(unescaped(step), count);
}

QString Spoken::summaryMade()
{
    //: Spoken by the screen reader after View Summary has filled the summary
    //: window; the keyboard stays in the main window.
    return tr("Summary page made");
}

QString Spoken::figure(const FigureInfo &info, const QString &fieldText)
{
    //: A field of the summary page as the screen reader reads it: %1 its
    //: caption, %2 what the field shows, e.g. "Total # of Serves, 12".
    return tr("%1, %2").arg(figureCaption(info).trimmed(), shown(fieldText));
}

} // namespace pelorin
