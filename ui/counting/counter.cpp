// SPDX-License-Identifier: MIT
#include "ui/counting/counter.h"

#include "ui/counting/countertext.h"
#include "ui/counting/countingkeys.h"
#include "ui/counting/spoken.h"
#include "ui/layout/twips.h"
#include "ui/platform/announcer.h"
#include "ui/widgets/boxhighlight.h"
#include "ui/widgets/countbox.h"
#include "ui/widgets/spinarrows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalBlocker>

namespace pelorin {

namespace {

// The box stands 240 twips right of its arrows.
constexpr int boxOffset = 240;

} // namespace

Counter::Counter(const CounterInfo &info, QWidget *parent, const QPoint &arrowsAt, Announcer &announcer)
    : QObject(parent)
    , m_info(info)
    , m_announcer(announcer)
    , m_arrows(new SpinArrows(parent))
    , m_box(new CountBox(parent))
    , m_highlight(new BoxHighlight(m_box))
{
    const QString caption = counterCaption(info);
    m_arrows->setObjectName(QString::fromLatin1(info.arrows));
    m_arrows->setAccessibleName(caption);
    m_arrows->setGeometry(QRect(arrowsAt, twips(0, 0, 255, 255).size()));
    m_box->setObjectName(QString::fromLatin1(info.box));
    m_box->setAccessibleName(caption);
    m_box->setGeometry(QRect(arrowsAt + twips(QPoint(boxOffset, 0)), twips(0, 0, 375, 285).size()));
    m_box->installEventFilter(this);
    // Drawn above the frames they lie over.
    m_arrows->raise();
    m_box->raise();

    const QKeySequence key = countingKey(info.id);
    m_arrows->setCountingKey(key);
    //: Tooltip of a counter's arrows and box: %1 its caption, %2 its key.
    const QString tip =
        tr("%1: the %2 key counts one more").arg(counterName(info), key.toString(QKeySequence::NativeText));
    m_arrows->setToolTip(tip);
    m_box->setToolTip(tip);

    connect(m_arrows, &QAbstractSlider::valueChanged, this, &Counter::arrows_Change);
}

Counter::State Counter::state() const
{
    return {m_arrows->value(), m_box->text()};
}

void Counter::restore(const State &state)
{
    {
        // The change event would write the value over the restored text.
        const QSignalBlocker quiet(m_arrows);
        m_arrows->setValue(state.value);
    }
    show(state.text);
}

void Counter::goOnFrom(int count)
{
    const QSignalBlocker quiet(m_arrows);
    m_arrows->setValue(count);
}

void Counter::countOne()
{
    m_arrows->step(QAbstractSlider::SliderSingleStepAdd);
}

QString Counter::countToSay() const
{
    if (QApplication::focusWidget() == m_arrows)
        return {};
    return Spoken::count(m_info, m_box->text());
}

void Counter::arrows_Change(int value)
{
    show(QString::number(value));
    if (const QString said = countToSay(); !said.isEmpty())
        m_announcer.say(said);
    emit changed();
}

void Counter::show(const QString &text)
{
    m_box->setText(text);
    m_highlight->flash();
}

// A screen reader passes over an empty box of Qt 6.4 in silence: the box is
// named here. With Qt 6.8 it names the box but does not say it is empty.
// One with text it reads out itself. The focus that comes back with the
// window or from a menu it reads out whatever the box holds.
bool Counter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::FocusIn && m_box->text().isEmpty()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            m_announcer.add(Spoken::empty());
#else
            m_announcer.add(Spoken::count(m_info, m_box->text()));
#endif
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
