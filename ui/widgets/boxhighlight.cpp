// SPDX-License-Identifier: MIT
#include "ui/widgets/boxhighlight.h"

#include "ui/platform/contrast.h"

#include <QLineEdit>

namespace pelorin {

QColor highlightTint(const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Base);
    const QColor paint = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::Text);
    constexpr double readable = 4.5;
    // Strong enough to catch the eye from the side, weaker where the text
    // would suffer.
    for (double share = 0.4; share > 0.05; share -= 0.05) {
        const QColor tint = mixed(ground, paint, share);
        if (contrastRatio(tint, text) >= readable)
            return tint;
    }
    return ground;
}

BoxHighlight::BoxHighlight(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(duration);
    connect(&m_timer, &QTimer::timeout, this, &BoxHighlight::fade);
}

void BoxHighlight::flash()
{
    if (!isLit()) {
        QPalette lit = m_box->palette();
        lit.setColor(QPalette::Base, highlightTint(lit));
        m_box->setPalette(lit);
    }
    m_timer.start();
}

void BoxHighlight::fade()
{
    // The box takes its colours from the window again, the scheme's latest
    // included.
    m_box->setPalette(QPalette());
}

} // namespace pelorin
