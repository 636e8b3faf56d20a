// SPDX-License-Identifier: MIT
#include "ui/counting/counthistory.h"

#include "core/readcount.h"

#include "ui/counting/countertext.h"
#include "ui/widgets/countbox.h"
#include "ui/widgets/spinarrows.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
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
        setText(typed ? describeTyping() : history.shared(describeStep()));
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

void CountHistory::watch(Counter &counter)
{
    Watched &watched = m_counters[int(counter.id())];
    watched.counter = &counter;
    watched.recorded = counter.state();
    const CounterId id = counter.id();
    connect(&counter, &Counter::changed, this, qOverload<>(&CountHistory::commit));
    // Whatever was typed meanwhile becomes a step of its own first.
    connect(counter.arrows(), &SpinArrows::aboutToStep, this, qOverload<>(&CountHistory::commit));
    connect(counter.arrows(), &SpinArrows::holdStarted, this, [this, id] { holdStarted(id); });
    connect(counter.arrows(), &SpinArrows::holdEnded, this, [this, id] { holdEnded(id); });
    // Enter, or the focus leaving the box, whatever took it away: the typed
    // entry is committed.
    connect(counter.box(), &QLineEdit::editingFinished, this, qOverload<>(&CountHistory::commit));
    counter.box()->installEventFilter(this);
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
    for (const Watched &watched : m_counters) {
        if (!watched.counter)
            continue;
        watched.counter->box()->removeEventFilter(this);
        disconnect(watched.counter, nullptr, this, nullptr);
        disconnect(watched.counter->arrows(), nullptr, this, nullptr);
        disconnect(watched.counter->box(), nullptr, this, nullptr);
    }
}

bool CountHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        commit();
    return QObject::eventFilter(watched, event);
}

void CountHistory::commit(CounterId id)
{
    Watched &watched = m_counters[int(id)];
    State now = watched.counter->state();
    if (now == watched.recorded)
        return;
    // The arrows write the box whenever they change, so a box that changed
    // on its own was typed into.
    const bool typed = now.value == watched.recorded.value;
    if (typed) {
        // Counting goes on from the count typed, where it is one.
        const CountReading reading = readCount(now.text);
        if (reading.ok() && reading.count != now.value) {
            watched.counter->goOnFrom(reading.count);
            now = watched.counter->state();
        }
    }
    now.text = shared(now.text);
    m_stack->push(new Step(*this, id, watched.recorded, now, typed));
    watched.recorded = now;
}

QString CountHistory::shared(const QString &text)
{
    return *m_texts.insert(text);
}

void CountHistory::restore(CounterId id, const State &state)
{
    Watched &watched = m_counters[int(id)];
    watched.counter->restore(state);
    watched.recorded = state;
}

} // namespace pelorin
