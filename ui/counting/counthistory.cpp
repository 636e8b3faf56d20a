// SPDX-License-Identifier: MIT
#include "ui/counting/counthistory.h"

#include "ui/counting/countertext.h"
#include "ui/widgets/boxhighlight.h"
#include "ui/widgets/spinarrows.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUndoStack>

#include <cstdlib>

namespace pelorin {

// One change of one counter. Pushed once the change has happened, so its
// first redo has nothing to do.
class CountHistory::Step : public QUndoCommand
{
public:
    Step(CountHistory &history, CounterId id, const State &before, const State &after, bool typed)
        : m_history(history)
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
        setText(typed ? describeTyping() : describeStep());
    }

    void undo() override
    {
        m_history.restore(m_id, m_before);
        emit m_history.undone(m_id, text());
    }
    void redo() override
    {
        if (m_done) {
            m_history.restore(m_id, m_after);
            emit m_history.redone(m_id, text());
        }
        m_done = true;
    }

private:
    QString describeStep() const
    {
        const int step = m_after.value - m_before.value;
        //: An undo step: a counter went up or down, e.g. "1st Serve Faults +1".
        return CountHistory::tr("%1 %2").arg(
            name(), (step > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(step)));
    }

    QString describeTyping() const
    {
        // A menu item would take an ampersand for its mnemonic.
        const QString typed = visibleText(shortened(m_after.text)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        //: An undo step: text typed into a counter's box, e.g. "1st Serve Faults typed “7.5”".
        return CountHistory::tr("%1 typed \u201c%2\u201d").arg(name(), typed);
    }

    QString name() const { return counterName(counterInfo(m_id)); }

    CountHistory &m_history;
    CounterId m_id;
    State m_before;
    State m_after;
    bool m_done = false;
};

CountHistory::CountHistory(QObject *parent)
    : QObject(parent)
    , m_stack(new QUndoStack(this))
{
}

void CountHistory::watch(CounterId id, const Counter &counter)
{
    Watched &watched = m_counters[int(id)];
    static_cast<Counter &>(watched) = counter;
    watched.recorded = stateOf(watched);
    // Enter, or the focus leaving the box, whatever took it away: the typed
    // entry is committed.
    connect(counter.box, &QLineEdit::editingFinished, this, qOverload<>(&CountHistory::commit));
    counter.box->installEventFilter(this);
}

// The stack's own actions, which name the step and follow whether there is
// one; each commits what was typed before it takes a step.
QAction *CountHistory::createUndoAction(QObject *parent)
{
    //: Edit menu. The & marks the key that chooses it in the open menu; it
    //: must not be one of the counting keys' letters. A step's name follows.
    QAction *undo = m_stack->createUndoAction(parent, tr("U&ndo"));
    disconnect(undo, &QAction::triggered, m_stack, &QUndoStack::undo);
    connect(undo, &QAction::triggered, this, &CountHistory::undo);
    return undo;
}

QAction *CountHistory::createRedoAction(QObject *parent)
{
    //: Edit menu. The & marks the key that chooses it in the open menu; it
    //: must not be one of the counting keys' letters. A step's name follows.
    QAction *redo = m_stack->createRedoAction(parent, tr("&Redo"));
    disconnect(redo, &QAction::triggered, m_stack, &QUndoStack::redo);
    connect(redo, &QAction::triggered, this, &CountHistory::redo);
    return redo;
}

void CountHistory::undo()
{
    commit();
    m_stack->undo();
}

void CountHistory::redo()
{
    commit();
    m_stack->redo();
}

void CountHistory::commit()
{
    for (int i = 0; i < counterCount; ++i) {
        if (!m_counters[i].held)
            commit(CounterId(i));
    }
}

void CountHistory::holdStarted(CounterId id)
{
    commit();
    m_counters[int(id)].held = true;
}

void CountHistory::holdEnded(CounterId id)
{
    m_counters[int(id)].held = false;
    commit();
}

void CountHistory::detach()
{
    for (const Watched &counter : m_counters) {
        if (!counter.box)
            continue;
        counter.box->removeEventFilter(this);
        disconnect(counter.box, nullptr, this, nullptr);
    }
}

bool CountHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        commit();
    return QObject::eventFilter(watched, event);
}

CountHistory::State CountHistory::stateOf(const Watched &counter) const
{
    return {counter.arrows->value(), counter.box->text()};
}

void CountHistory::commit(CounterId id)
{
    Watched &counter = m_counters[int(id)];
    State now = stateOf(counter);
    if (now == counter.recorded)
        return;
    // The arrows write the box whenever they change, so a box that changed
    // on its own was typed into.
    const bool typed = now.value == counter.recorded.value;
    if (typed) {
        // Counting goes on from the count typed, where it is one.
        const CountReading reading = readCount(now.text);
        if (reading.ok() && reading.count != now.value) {
            const QSignalBlocker quiet(counter.arrows);
            counter.arrows->setValue(reading.count);
            now.value = counter.arrows->value();
        }
    }
    m_stack->push(new Step(*this, id, counter.recorded, now, typed));
    counter.recorded = now;
}

void CountHistory::restore(CounterId id, const State &state)
{
    Watched &counter = m_counters[int(id)];
    {
        // The change handler would write the value over the restored text.
        const QSignalBlocker quiet(counter.arrows);
        counter.arrows->setValue(state.value);
    }
    counter.box->setText(state.text);
    counter.recorded = state;
    counter.highlight->flash();
}

} // namespace pelorin
