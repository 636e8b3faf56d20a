// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"
#include "core/tally.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace pelorin {

class Form2;
class Mainform;
class frmSplash;

// The one place that creates the program's three windows. Each exists at
// most once and is built on first reference; closing a window destroys it,
// so the next reference builds it afresh with empty boxes.
//
// It also decides when the program ends: after an event has been handled and
// no window is open, or at once on Exit. A handler that closes one window and
// opens another (the title window handing over to the main window) never
// ends the program, because the check runs only after the handler returns.
class Windows : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultSplashTime{2000};

    // After prepareApplication().
    explicit Windows(std::chrono::milliseconds splashTime = defaultSplashTime, QObject *parent = nullptr);
    ~Windows() override;

    frmSplash *splashWindow();
    Mainform *mainWindow();
    Form2 *summaryWindow();

    // The windows as they stand, without building any.
    Form2 *existingSummaryWindow() const;
    Mainform *existingMainWindow() const;
    frmSplash *existingSplashWindow() const;

    // Program entry: the title window, whose timer then shows the main window.
    void start();

    // The title window's end: the main window, shown, counting the keys
    // pressed while the title showed.
    void showMainWindow(const QList<CounterId> &counted = {});

    // View Summary's end: the page in the summary window, shown and in
    // front, while the keyboard stays where it was, so that counting goes on.
    void showSummary(const SummaryPage &page);

    // Exit: closes the main window, then every other one, and ends the program.
    void exitProgram();

signals:
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename Window, typename... Args>
    Window *refer(QPointer<Window> &slot, Args &&...args);
    void endIfNoWindowOpen();
    void giveKeyboardBack();
    void insistOnSummaryInFront();
    void end();

    std::chrono::milliseconds m_splashTime;
    QPointer<frmSplash> m_splash;
    QPointer<Mainform> m_main;
    QPointer<Form2> m_summary;
    bool m_ended = false;
    // A summary window just shown, to be put in front once it is on screen.
    bool m_frontWhenExposed = false;
    // Where the keyboard was at the last View Summary, and how long ago
    // that was: a window manager that hands the summary window the keyboard
    // does so at once; later, or after a click, it is the user's choice.
    static constexpr std::chrono::milliseconds keyboardSettles{1000};
    // How often the page was insisted on since it was last put in front.
    int m_frontTries = 0;
    QTimer m_frontCheck;
    QPointer<QWidget> m_keyboardWindow;
    QPointer<QWidget> m_keyboardFocus;
    QElapsedTimer m_sinceSummaryShown;
};

} // namespace pelorin
