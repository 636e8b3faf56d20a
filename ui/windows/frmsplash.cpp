// SPDX-License-Identifier: MIT
#include "ui/windows/frmsplash.h"

#include "ui/counting/keyrouter.h"
#include "ui/layout/fixedpage.h"
#include "ui/layout/twips.h"
#include "ui/platform/fonts.h"
#include "ui/platform/icons.h"
#include "ui/widgets/groupframe.h"
#include "ui/windows/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace pelorin {

frmSplash::frmSplash(Windows &windows, std::chrono::milliseconds showFor, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_windows(windows)
    , Frame1(addFrame(this, "Frame1", QString(), {120, 120, 7080, 4050}))
    , Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twips(0, 0, 7380, 4245).size());
    // The frame is drawn by the program like the main window's frames: some
    // styles draw a group box from an image file, and reading that would
    // load every image plugin before the first window is painted.

    const QString comic = QStringLiteral("Comic Sans MS");
    const QString arial = QStringLiteral("Arial");
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Caption captions[] = {
        {.name = "lblCompanyProduct",
         .text = QStringLiteral("Pelorin Varnel"),
         .box = {840, 240, 5790, 765},
         .font = layoutFont(comic, 27.75, true),
         .wraps = false},
        //: Credit line of the title window, under the product's name.
        {.name = "lblCopyright",
         .text = tr("Kept by hand, point by point"),
         .box = {1560, 1080, 4815, 495},
         .font = layoutFont(comic, 18),
         .wraps = false},
        {.name = "lblPlatform",
         .text = QStringLiteral("Windows95"),
         .box = {5235, 3300, 1740, 360},
         .font = layoutFont(arial, 15.75, true),
         .alignment = right,
         .wraps = false},
        //: %1 is the program's version number.
        {.name = "lblVersion",
         .text = tr("Version %1").arg(QStringLiteral(PELORIN_TITLE_VERSION)),
         .box = {5700, 3660, 1275, 285},
         .font = layoutFont(arial, 12, true),
         .alignment = right,
         .wraps = false},
    };
    for (const Caption &caption : captions)
        addCaption(Frame1, caption);

    auto *imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(logoPixmap());
    imgLogo->setScaledContents(true);
    imgLogo->setGeometry(twips(3120, 2040, 1335, 1185));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(showFor);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    // Placed before it is shown, so that its window is made where it shows:
    // a window moved once shown leaves assistive tools with its old place.
    centreOnScreen();
}

void frmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Timer1->start();
    // The keyboard can be taken only once the window is on screen.
    windowHandle()->installEventFilter(this);
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        takeKeyboard();
    }
    return QDialog::eventFilter(watched, event);
}

// A window manager busy with the window it has just mapped may hold the
// keyboard for a moment, and the grab then fails: it is asked again until
// it holds, for as long as the title shows.
void frmSplash::takeKeyboard()
{
    if (!isVisible())
        return;
    // Qt hands the keys to the widget that grabbed them; only the window's
    // own grab tells whether the window system gave them.
    if (keyboardGrabber() != this)
        grabKeyboard();
    m_holdsKeyboard = windowHandle()->setKeyboardGrabEnabled(true);
    if (!m_holdsKeyboard)
        QTimer::singleShot(grabRetry, this, &frmSplash::takeKeyboard);
}

void frmSplash::hideEvent(QHideEvent *event)
{
    releaseKeyboard();
    m_holdsKeyboard = false;
    QDialog::hideEvent(event);
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Escape skips the title and goes on to the main window, as the timer
    // does; a dialog's own Escape would close it and leave no window open.
    if (event->matches(QKeySequence::Cancel)) {
        Timer1->stop();
        Timer1_Timer();
    } else if (const std::optional<CounterId> id = countedBy(*event)) {
        if (!event->isAutoRepeat())
            m_counted.append(*id);
    } else {
        QDialog::keyPressEvent(event);
    }
}

void frmSplash::centreOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void frmSplash::Timer1_Timer()
{
    const QList<CounterId> counted = m_counted;
    close();
    m_windows.showMainWindow(counted);
}

} // namespace pelorin
