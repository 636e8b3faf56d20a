// SPDX-License-Identifier: MIT
#include "ui/windows/windows.h"

#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"

#include <QApplication>

namespace pelorin {

Windows::Windows(std::chrono::milliseconds splashTime, QObject *parent)
    : QObject(parent)
    , m_splashTime(splashTime)
{
}

Windows::~Windows()
{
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

void Windows::showMainWindow()
{
    mainWindow()->show();
}

void Windows::showSummary(const SummaryPage &page)
{
    QWidget *keyboard = QApplication::activeWindow();
    Form2 *summary = summaryWindow();
    summary->showFigures(page);
    summary->setWindowState(summary->windowState() & ~Qt::WindowMinimized);
    summary->setAttribute(Qt::WA_ShowWithoutActivating);
    summary->show();
    summary->raise();
    if (keyboard && keyboard != summary)
        keyboard->activateWindow();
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
