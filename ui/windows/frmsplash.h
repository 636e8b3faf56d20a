// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QDialog>
#include <QList>

#include <chrono>

class QLabel;
class QTimer;

namespace pelorin {

class GroupFrame;
class Windows;

// The title window: shown alone at start, it closes itself when its timer
// fires and hands over to the main window.
//
// A desktop may never give a window without a title bar the keyboard, and
// the keys would then go to whichever program had it. The title window takes
// the keyboard for as long as it shows, so that Escape works at once and the
// counting keys pressed meanwhile count once the main window is up.
class frmSplash : public QDialog
{
    Q_OBJECT

public:
    frmSplash(Windows &windows, std::chrono::milliseconds showFor, QWidget *parent = nullptr);

    void Timer1_Timer();

    // Whether the keys go to the title window, wherever the pointer is.
    bool holdsKeyboard() const { return m_holdsKeyboard; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreOnScreen();
    void takeKeyboard();

    Windows &m_windows;
    GroupFrame *Frame1;
    QTimer *Timer1;
    // The counting keys pressed while the title shows, for the main window.
    QList<CounterId> m_counted;
    bool m_holdsKeyboard = false;
    static constexpr std::chrono::milliseconds grabRetry{50};
};

} // namespace pelorin
