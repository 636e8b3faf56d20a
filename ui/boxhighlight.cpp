// SPDX-License-Identifier: MIT
#include "ui/boxhighlight.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor &ground, const QColor &paint, double share)
{
    const auto mix = [share](double g, double p) { return g + (p - g) * share; };
    return QColor::fromRgbF(float(mix(ground.redF(), paint.redF())), float(mix(ground.greenF(), paint.greenF())),
                            float(mix(ground.blueF(), paint.blueF())));
}

} // namespace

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
        if (contrast(tint, text) >= readable)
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
        m_ownPalette = m_box->testAttribute(Qt::WA_SetPalette);
        m_saved = m_box->palette();
        QPalette lit = m_saved;
        lit.setColor(QPalette::Base, highlightTint(m_saved));
        m_box->setPalette(lit);
    }
    m_timer.start();
}

void BoxHighlight::fade()
{
    // A box that took its colours from the window takes them from it again,
    // the scheme's latest included.
    m_box->setPalette(m_ownPalette ? m_saved : QPalette());
}

} // namespace pelorin
