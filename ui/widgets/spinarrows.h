// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSlider>
#include <QBasicTimer>
#include <QKeySequence>

namespace pelorin {

// A counter's pair of spin arrows: a vertical scroll bar so small that only
// its two arrows show. The stock scroll bar draws no usable arrows at 17 px,
// so this one paints two of the style's buttons, each with a solid triangle
// of its own, since the style's arrow glyphs shrink to a few grey pixels.
//
// The lower arrow adds one, the upper subtracts one; held down, an arrow
// repeats like a scroll-bar arrow, for as long as it holds the mouse. At a
// limit nothing changes, so no change is signalled. The wheel is ignored:
// scrolling past a counter must never alter a count by accident.
class SpinArrows : public QAbstractSlider
{
    Q_OBJECT

public:
    enum class Arrow { None, Up, Down };

    explicit SpinArrows(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // One step, as an arrow, a key or assistive technology takes it; those
    // watching hear of it first, before the value changes.
    void step(SliderAction action);
    QRect arrowRect(Arrow arrow) const;

    // The key that counts one more here, reported to assistive technology.
    void setCountingKey(const QKeySequence &key) { m_countingKey = key; }
    QKeySequence countingKey() const { return m_countingKey; }

signals:
    void aboutToStep();
    // An arrow went down, before its first step; every hold then ends in
    // holdEnded, however it is let go.
    void holdStarted();
    void holdEnded();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    Arrow arrowAt(const QPoint &pos) const;
    bool holdsTheMouse() const;
    void release();
    void paintArrow(QPainter &painter, Arrow arrow) const;

    Arrow m_pressed = Arrow::None;
    QBasicTimer m_repeat;
    QKeySequence m_countingKey;
};

} // namespace pelorin
