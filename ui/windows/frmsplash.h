// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <chrono>

class QLabel;
class QTimer;

namespace pelorin {

class GroupFrame;
class Windows;

// The title window: shown alone at start, it closes itself when its timer
// fires and hands over to the main window.
class frmSplash : public QDialog
{
    Q_OBJECT

public:
    frmSplash(Windows &windows, std::chrono::milliseconds showFor, QWidget *parent = nullptr);

    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *addLabel(const char *name, const QString &text, const QFont &font, const QRect &box,
                     Qt::Alignment alignment);
    void centreOnScreen();

    Windows &m_windows;
    GroupFrame *Frame1;
    QTimer *Timer1;
};

} // namespace pelorin
