// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"
#include "core/tally.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QUndoStack;

namespace pelorin {

class Announcer;
class BoxHighlight;
class CountHistory;
class GroupFrame;
class KeyRouter;
class SpinArrows;
class Windows;

// The main window, where the user keeps the tally.
//
// How it talks to the core: the core's counter table builds one counter
// (spin arrows, box, caption) per row. A change of a counter's arrows writes
// its value into that counter's box; every change of a count becomes a step
// of the counts' history (CountHistory), which may also set the arrows to a
// count typed into the box. View Summary reads the box texts, never the spin
// values, with readCount, has the core compute the page and hands the
// finished page over to the summary window. Nothing is written there unless
// every box reads and every total fits.
class Mainform : public QMainWindow
{
    Q_OBJECT

public:
    explicit Mainform(Windows &windows, QWidget *parent = nullptr);
    ~Mainform() override;

    SpinArrows *arrows(CounterId id) const { return m_counters[int(id)].arrows; }
    QLineEdit *box(CounterId id) const { return m_counters[int(id)].box; }
    BoxHighlight *highlight(CounterId id) const { return m_counters[int(id)].highlight; }
    QUndoStack *history() const;
    Announcer *announcer() const { return m_announcer; }

    // The change event of a counter's arrows: S1_Change to SW4_Change are
    // this one handler, bound to each row of the counter table.
    void arrows_Change(CounterId id, int value);
    void countKey_Triggered(CounterId id);
    void sum1_Click();
    void Exit_Click();
    void abst_Click();
    void keys_Click();
    // Reads the summary page aloud, field by field in its focus order.
    void readPage_Triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Counter {
        const CounterInfo *info = nullptr;
        SpinArrows *arrows = nullptr;
        QLineEdit *box = nullptr;
        BoxHighlight *highlight = nullptr;
    };

    GroupFrame *addFrame(const char *name, CounterGroup group, const QRect &box);
    void addCounter(const CounterInfo &info, QWidget *parent, const QPoint &arrowsAt);
    void addCaption(const char *name, const CounterInfo &info, QWidget *frame, const QRect &box);
    void buildMenus();
    void buildEditMenu();
    void setFocusOrder();
    void addReadPageKey();

    QString spokenCount(CounterId id) const;
    bool focusOnArrows(CounterId id) const;
    QString emptyBoxSpoken(CounterId id) const;
    void sayUndone(CounterId id, const QString &step);
    void sayRedone(CounterId id, const QString &step);

    bool readCounters(TallySheet &sheet, int from, int to);
    void refuseBox(const Counter &counter, const CountReading &reading);
    void refuseTotal(int figure);

    Windows &m_windows;
    std::array<Counter, counterCount> m_counters;
    CountHistory *m_history;
    KeyRouter *m_keys;
    Announcer *m_announcer;
};

} // namespace pelorin
