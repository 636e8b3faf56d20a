// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QTimer>

#include <chrono>

class QLineEdit;

namespace pelorin {

// Lights a counter box up for a moment after its count changed, so that a
// glance tells which counter the last key, click or undo reached. Only the
// box's background colour changes, never its place or size.
class BoxHighlight : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds duration{400};

    explicit BoxHighlight(QLineEdit *box);

    void flash();
    bool isLit() const { return m_timer.isActive(); }

private:
    void fade();

    QLineEdit *m_box;
    QTimer m_timer;
};

// The highlight colour laid over the box's ground, as strongly as still
// leaves its text readable (4.5:1).
QColor highlightTint(const QPalette &palette);

} // namespace pelorin
