// SPDX-License-Identifier: MIT
#include "ui/platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

// WCAG 2 relative luminance.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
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

QColor readableAgainst(const QColor &colour, const QColor &ground, const QColor &ink, double ratio)
{
    constexpr int steps = 20;
    for (int step = 0; step < steps; ++step) {
        const QColor candidate = mixed(colour, ink, double(step) / steps);
        if (contrastRatio(candidate, ground) >= ratio)
            return candidate;
    }
    return ink;
}

} // namespace pelorin
