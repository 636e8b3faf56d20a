// SPDX-License-Identifier: MIT
#include "ui/windows/windows.h"

#include "ui/counting/keyrouter.h"
#include "ui/platform/stacking.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace pelorin {

Windows::Windows(std::chrono::milliseconds splashTime, QObject *parent)
    : QObject(parent)
    , m_splashTime(splashTime)
{
    qApp->installEventFilter(this);
    // One check pending at a time: each request to the window manager
    // waits for the one before to have taken effect.
    m_frontCheck.setSingleShot(true);
    m_frontCheck.setInterval(windowManagerSettles);
    connect(&m_frontCheck, &QTimer::timeout, this, &Windows::insistOnSummaryInFront);
}

Windows::~Windows()
{
    qApp->removeEventFilter(this);
    // Windows closed just before the event loop stopped may still await
    // their deferred deletion.
    delete m_summary;
    delete m_main;
    delete m_splash;
}

template<typename Window, typename... Args>
Window *Windows::refer(QPointer<Window> &slot, Args &&...args)
{
    if (!slot) {
        slot = new Window(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        connect(slot, &QObject::destroyed, this, &Windows::endIfNoWindowOpen, Qt::QueuedConnection);
    }
    return slot;
}

frmSplash *Windows::splashWindow()
{
    return refer(m_splash, *this, m_splashTime);
}

Mainform *Windows::mainWindow()
{
    return refer(m_main, *this);
}

Form2 *Windows::summaryWindow()
{
    return refer(m_summary);
}

Form2 *Windows::existingSummaryWindow() const
{
    return m_summary;
}

Mainform *Windows::existingMainWindow() const
{
    return m_main;
}

frmSplash *Windows::existingSplashWindow() const
{
    return m_splash;
}

void Windows::start()
{
    splashWindow()->show();
}

void Windows::showMainWindow(const QList<CounterId> &counted)
{
    // The title window's faces and glyphs are wanted by no other window:
    // dropped from the font cache, they go before the main window is built
    // rather than staying for the program's life. Fonts still in use are
    // looked up again on their next use, drawn the same.
    if (!m_main)
        QFont::cleanup();
    Mainform *main = mainWindow();
    main->show();
    for (const CounterId id : counted)
        main->countKey_Triggered(id);
}

void Windows::showSummary(const SummaryPage &page)
{
    m_keyboardWindow = QApplication::activeWindow();
    m_keyboardFocus = QApplication::focusWidget();
    m_sinceSummaryShown.start();
    Form2 *summary = summaryWindow();
    summary->showFigures(page);
    summary->setWindowState(summary->windowState() & ~Qt::WindowMinimized);
    summary->setAttribute(Qt::WA_ShowWithoutActivating);
    if (summary->isVisible()) {
        bringToFront(summary, m_main);
        m_frontTries = 0;
        m_frontCheck.start();
    } else {
        summary->show();
        // A window manager may stack a window it does not give the keyboard
        // below the one that has it; once it has taken the window in, it is
        // asked again.
        m_frontWhenExposed = true;
    }
}

// The window manager gave the summary window the keyboard after all: back
// to where it was, the page staying in front.
void Windows::giveKeyboardBack()
{
    if (!m_keyboardWindow || m_keyboardWindow == m_summary || !m_keyboardWindow->isVisible())
        return;
    giveKeyboardTo(m_keyboardWindow);
    if (m_keyboardFocus && m_keyboardFocus->window() == m_keyboardWindow)
        m_keyboardFocus->setFocus();
    // Some window managers raise the window with the keyboard a while after
    // it got it, over the page.
    m_frontCheck.start();
}

// Until the page shows in front: first the main window goes under it, as
// that moves no keyboard; then, for a window manager that refused every
// restack, the page is activated as a pager would, which hands it the
// keyboard too (that goes back at once); then the main window goes under
// once more, for a window manager that raised it on getting the keyboard
// back.
void Windows::insistOnSummaryInFront()
{
    if (!m_summary || !m_main || stacksAbove(m_summary, m_main).value_or(true))
        return;
    switch (m_frontTries++) {
    case 0:
    case 2:
        putUnder(m_main, m_summary);
        break;
    case 1:
        m_sinceSummaryShown.start();
        activateAsPager(m_summary);
        break;
    default:
        return;
    }
    m_frontCheck.start();
}

bool Windows::eventFilter(QObject *watched, QEvent *event)
{
    // Only these concern the windows. Any other may come while a window is
    // half destroyed (a child leaving it), when its pointer must not be
    // looked at.
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::MouseButtonPress:
    case QEvent::WindowActivate:
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (m_summary && watched == m_summary->windowHandle()) {
        if (event->type() == QEvent::Expose && m_frontWhenExposed) {
            m_frontWhenExposed = false;
            bringToFront(m_summary, m_main);
            m_frontTries = 0;
            m_frontCheck.start();
        }
        return false;
    }
    // A click is the user's own choice of window.
    if (event->type() == QEvent::MouseButtonPress)
        m_sinceSummaryShown.invalidate();
    if (event->type() == QEvent::WindowActivate && m_summary && watched == m_summary && m_sinceSummaryShown.isValid()
        && m_sinceSummaryShown.elapsed() < keyboardSettles.count()) {
        // Not once only: fluxbox hands a new window the keyboard, then
        // again on the window's own answer to its offer of it.
        giveKeyboardBack();
        return false;
    }
    // With the main window gone, its counting keys have nothing to count
    // and must not type into the summary page either.
    if (event->type() == QEvent::KeyPress && !m_main && m_summary && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_summary)
        return countedBy(*static_cast<QKeyEvent *>(event)).has_value();
    return false;
}

void Windows::exitProgram()
{
    if (m_main)
        m_main->close();
    for (QWidget *window : {static_cast<QWidget *>(m_summary), static_cast<QWidget *>(m_splash)}) {
        if (window)
            window->close();
    }
    end();
}

void Windows::endIfNoWindowOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool anyOpen = std::any_of(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); });
    if (!anyOpen)
        end();
}

void Windows::end()
{
    if (m_ended)
        return;
    m_ended = true;
    emit programEnded();
}

} // namespace pelorin
