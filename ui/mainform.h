// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"
#include "core/tally.h"

#include <QMainWindow>

#include <array>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QUndoStack;

namespace pelorin {

class BoxHighlight;
class GroupFrame;
class SpinArrows;
class Windows;

// The main window, where the user keeps the tally.
//
// How it talks to the core: the core's counter table builds one counter
// (spin arrows, box, caption) per row. A change of a counter's arrows writes
// its value into that counter's box and nothing else. View Summary reads the
// box texts, never the spin values, with readCount, has the core compute the
// page and hands the finished page to the summary window. Nothing is written
// there unless every box reads and every total fits.
//
// Every change of a count is one step of the undo history: an arrow click, a
// whole hold, a counting key, or a typed entry once it is committed (Enter,
// leaving the box, or any other step or command that follows it). A step
// keeps the counter's spin value and box text from before and after, so undo
// brings back exactly what the box showed.
class Mainform : public QMainWindow
{
    Q_OBJECT

public:
    explicit Mainform(Windows &windows, QWidget *parent = nullptr);
    ~Mainform() override;

    SpinArrows *arrows(CounterId id) const { return m_counters[int(id)].arrows; }
    QLineEdit *box(CounterId id) const { return m_counters[int(id)].box; }
    BoxHighlight *highlight(CounterId id) const { return m_counters[int(id)].highlight; }
    QUndoStack *history() const { return m_history; }

    // The change event of a counter's arrows: S1_Change to SW4_Change are
    // this one handler, bound to each row of the counter table.
    void arrows_Change(CounterId id, int value);
    void arrows_ActionTriggered();
    void arrows_HoldStarted(CounterId id);
    void arrows_HoldEnded(CounterId id);
    void box_EditingFinished();
    void countKey_Triggered(CounterId id);
    void sum1_Click();
    void Exit_Click();
    void undo_Click();
    void redo_Click();
    void abst_Click();
    void keys_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a step of the history restores.
    struct CounterState {
        int value = 0;
        QString text;
        bool operator==(const CounterState &) const = default;
    };

    struct Counter {
        const CounterInfo *info = nullptr;
        SpinArrows *arrows = nullptr;
        QLineEdit *box = nullptr;
        BoxHighlight *highlight = nullptr;
        CounterState recorded; // as the last step of the history left it
        bool held = false;     // an arrow is down: the hold becomes one step when it ends
    };

    class CountStep;

    GroupFrame *addFrame(const char *name, CounterGroup group, const QRect &box);
    void addCounter(const CounterInfo &info, QWidget *parent, const QPoint &arrowsAt);
    void addCaption(const char *name, const CounterInfo &info, QWidget *frame, const QRect &box);
    void addCountingKey(const Counter &counter);
    void buildMenus();
    void buildEditMenu();
    void setFocusOrder();

    CounterState stateOf(const Counter &counter) const;
    void commitChanges();
    void commitChange(Counter &counter);
    void restore(CounterId id, const CounterState &state);
    bool isWindowKey(const QKeyEvent &event) const;

    bool readCounters(TallySheet &sheet, int from, int to);
    void refuseBox(const Counter &counter, const CountReading &reading);
    void refuseTotal(int figure);

    Windows &m_windows;
    std::array<Counter, counterCount> m_counters;
    QUndoStack *m_history;
    QList<QAction *> m_windowKeys; // the counting keys, undo and redo: never a box's own
};

} // namespace pelorin
