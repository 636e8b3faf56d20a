// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"
#include "ui/counting/counter.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <array>

class QAction;
class QUndoStack;

namespace pelorin {

// The counts' undo history. Every change of a count is one step: an arrow
// click, a whole hold, a counting key, or a typed entry once it is committed
// (Enter, leaving the box, or any other step or command that follows it). A
// step keeps the counter's spin value and box text from before and after,
// so undo brings back exactly what the box showed.
//
// A committed entry that reads as a count becomes the arrows' value, so that
// counting goes on from what was typed: 12 typed, then one more, is 13.
class CountHistory : public QObject
{
    Q_OBJECT

public:
    explicit CountHistory(QObject *parent = nullptr);

    // Each counter once, before anything is counted.
    void watch(Counter &counter);

    QUndoStack *stack() const { return m_stack; }
    QAction *createUndoAction(QObject *parent);
    QAction *createRedoAction(QObject *parent);
    void undo();
    void redo();

    // Every counter that differs from what the history last left of it
    // becomes a step, in reading order; a counter held down waits for the end
    // of its hold.
    void commit();
    void holdStarted(CounterId id);
    void holdEnded(CounterId id);

    // Stops watching the boxes: the window is going, and the focus leaving a
    // box must not reach a history that is gone already.
    void detach();

signals:
    // Undo took a step back, or redo brought it back; step is its name as
    // the Edit menu gives it.
    void undone(CounterId id, const QString &step);
    void redone(CounterId id, const QString &step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using State = Counter::State;

    struct Watched {
        Counter *counter = nullptr;
        State recorded; // as the last step of the history left it
        bool held = false;
    };

    class Step;

    void commit(CounterId id);
    void restore(CounterId id, const State &state);
    // The one copy of a text that every step holding it shares: a match is
    // the same few "+1" steps over and over, and the same few counts in the
    // boxes before and after them.
    QString shared(const QString &text);

    QUndoStack *m_stack;
    std::array<Watched, counterCount> m_counters{};
    QSet<QString> m_texts;
};

} // namespace pelorin
