// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace pelorin {

class Announcer;
class BoxHighlight;
class CountBox;
class SpinArrows;

// One counter of the main window: its arrows, the box beside them and the
// highlight that lights the box up when its count changes. A count is shown
// in one place (show), whether the arrows changed or the history brought an
// earlier state back; either way the box lights up and, away from the
// counter's own arrows, the screen reader says the counter and its count.
class Counter : public QObject
{
    Q_OBJECT

public:
    // What the history keeps of a counter: the arrows' value and the box's
    // text, which the user may have typed.
    struct State {
        int value = 0;
        QString text;
        bool operator==(const State &) const = default;
    };

    // The arrows at arrowsAt in parent, the box beside them.
    Counter(const CounterInfo &info, QWidget *parent, const QPoint &arrowsAt, Announcer &announcer);

    const CounterInfo &info() const { return m_info; }
    CounterId id() const { return m_info.id; }
    SpinArrows *arrows() const { return m_arrows; }
    CountBox *box() const { return m_box; }
    BoxHighlight *highlight() const { return m_highlight; }

    State state() const;
    // An earlier state, brought back by undo or redo.
    void restore(const State &state);
    // The arrows go on from a count typed into the box; the box keeps what
    // was typed.
    void goOnFrom(int count);
    // One more, as the lower arrow counts it.
    void countOne();

    // "1st Serve Aces, 3", as the screen reader is told it; nothing where
    // the focus is on the counter's own arrows, whose new value the screen
    // reader speaks already.
    QString countToSay() const;

    // S1_Change to SW4_Change: the change event of this counter's arrows.
    void arrows_Change(int value);

signals:
    // The arrows changed and the box shows it: the history takes it as a step.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QString &text);

    const CounterInfo &m_info;
    Announcer &m_announcer;
    SpinArrows *m_arrows;
    CountBox *m_box;
    BoxHighlight *m_highlight;
};

} // namespace pelorin
