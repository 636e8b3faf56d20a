// SPDX-License-Identifier: MIT
#pragma once

#include "core/readcount.h"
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
class Counter;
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

    Counter *counter(CounterId id) const { return m_counters[int(id)]; }
    SpinArrows *arrows(CounterId id) const;
    QLineEdit *box(CounterId id) const;
    BoxHighlight *highlight(CounterId id) const;
    QUndoStack *history() const;
    Announcer *announcer() const { return m_announcer; }

    // A counting key: its counter counts one more, as its lower arrow does.
    // The arrows' change event (S1_Change to SW4_Change) is the counter's.
    void countKey_Triggered(CounterId id);
    void sum1_Click();
    void Exit_Click();
    void abst_Click();
    void keys_Click();
    // Reads the summary page aloud, field by field in its focus order.
    void readPage_Triggered();

private:
    void buildMenus();
    void buildEditMenu();
    void setFocusOrder();
    void addReadPageKey();

    void sayUndone(CounterId id, const QString &step);
    void sayRedone(CounterId id, const QString &step);

    bool readCounters(TallySheet &sheet, int from, int to);
    void refuseBox(const Counter &counter, const CountReading &reading);
    void refuseTotal(int figure);

    Windows &m_windows;
    std::array<Counter *, counterCount> m_counters{};
    CountHistory *m_history;
    KeyRouter *m_keys;
    Announcer *m_announcer;
};

} // namespace pelorin
