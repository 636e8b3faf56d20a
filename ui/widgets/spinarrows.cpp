// SPDX-License-Identifier: MIT
#include "ui/widgets/spinarrows.h"

#include "core/tally.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

namespace pelorin {

namespace {

QAbstractSlider::SliderAction actionOf(SpinArrows::Arrow arrow)
{
    switch (arrow) {
    case SpinArrows::Arrow::Up:
        return QAbstractSlider::SliderSingleStepSub;
    case SpinArrows::Arrow::Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case SpinArrows::Arrow::None:
        break;
    }
    return QAbstractSlider::SliderNoAction;
}

// Scroll-bar arrows start repeating after half a second, then every 50 ms.
constexpr int repeatDelay = 500;
constexpr int repeatInterval = 50;

} // namespace

SpinArrows::SpinArrows(QWidget *parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Vertical);
    setRange(0, maxCount);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
}

QSize SpinArrows::sizeHint() const
{
    return {17, 17};
}

void SpinArrows::step(SliderAction action)
{
    emit aboutToStep();
    triggerAction(action);
}

QRect SpinArrows::arrowRect(Arrow arrow) const
{
    const int upperHeight = height() / 2;
    switch (arrow) {
    case Arrow::Up:
        return {0, 0, width(), upperHeight};
    case Arrow::Down:
        return {0, upperHeight, width(), height() - upperHeight};
    case Arrow::None:
        break;
    }
    return {};
}

SpinArrows::Arrow SpinArrows::arrowAt(const QPoint &pos) const
{
    if (arrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

void SpinArrows::paintArrow(QPainter &painter, Arrow arrow) const
{
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = arrowRect(arrow);
    const bool sunken = m_pressed == arrow;
    button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

    // A solid triangle in the button-text colour: the style's own arrow
    // glyphs shrink to a few grey pixels in a button this small.
    const QPointF centre = QRectF(button.rect).center() + (sunken ? QPointF(1, 1) : QPointF());
    const qreal halfWidth = std::max(2.0, button.rect.width() / 4.0);
    const qreal halfHeight = halfWidth / 2;
    const qreal tip = arrow == Arrow::Up ? -halfHeight : halfHeight;
    const QPointF triangle[] = {centre + QPointF(-halfWidth, -tip), centre + QPointF(halfWidth, -tip),
                                centre + QPointF(0, tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(triangle, 3);
    painter.restore();
}

void SpinArrows::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArrow(painter, Arrow::Up);
    paintArrow(painter, Arrow::Down);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SpinArrows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    release();
    m_pressed = arrowAt(event->position().toPoint());
    const SliderAction action = actionOf(m_pressed);
    if (action == SliderNoAction)
        return;
    emit holdStarted();
    step(action);
    m_repeat.start(repeatDelay, this);
    update();
}

void SpinArrows::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_repeat.timerId()) {
        QAbstractSlider::timerEvent(event);
        return;
    }
    // The release may never come here: checked before every step, so that
    // no count changes after the user let go.
    if (!holdsTheMouse()) {
        release();
        return;
    }
    m_repeat.start(repeatInterval, this);
    step(actionOf(m_pressed));
}

// A popup or a modal dialog opened over the arrow, its window hidden, the
// arrow disabled, or another widget grabbing the mouse: each takes the
// mouse, and the release goes there instead of here.
bool SpinArrows::holdsTheMouse() const
{
    const QWidget *grabber = QWidget::mouseGrabber();
    return isVisible() && isEnabled() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget()
        && (!grabber || grabber == this) && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

bool SpinArrows::event(QEvent *event)
{
    // Another window became active: the mouse is there now.
    if (event->type() == QEvent::WindowDeactivate)
        release();
    return QAbstractSlider::event(event);
}

void SpinArrows::mouseMoveEvent(QMouseEvent *event)
{
    // Like a scroll-bar arrow, repeating stops once the pointer leaves it.
    if (m_pressed != Arrow::None && arrowAt(event->position().toPoint()) != m_pressed)
        release();
}

void SpinArrows::mouseReleaseEvent(QMouseEvent *)
{
    release();
}

// Every hold ends here, whatever ended it.
void SpinArrows::release()
{
    if (m_pressed == Arrow::None)
        return;
    m_repeat.stop();
    m_pressed = Arrow::None;
    update();
    emit holdEnded();
}

void SpinArrows::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        step(SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        step(SliderSingleStepSub);
        break;
    default:
        // Past the slider's own handling, which would step the count on
        // Home, End and the side arrows too.
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
}

void SpinArrows::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

} // namespace pelorin
