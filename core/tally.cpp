#include "core/tally.h"

#include <cmath>

namespace pelorin {

QString groupCaption(CounterGroup group)
{
    switch (group) {
    case CounterGroup::ServiceGame:
        return QStringLiteral("Service Game");
    case CounterGroup::PointsLost:
        return QStringLiteral("Points Lost      (not including serve)");
    case CounterGroup::PointsWon:
        return QStringLiteral("Points Won      (not including serve)");
    }
    return {};
}

namespace {

// Some locales write their minus sign as U+2212; people type a hyphen-minus
// anyway, so a leading hyphen is taken as the locale's own sign.
QString withLocaleMinus(const QString &trimmed, const QLocale &locale)
{
    const QString minus = locale.negativeSign();
    if (minus == QLatin1String("-") || !trimmed.startsWith(QLatin1Char('-')))
        return trimmed;
    return minus + trimmed.mid(1);
}

bool toFiniteDouble(const QString &trimmed, const QLocale &locale, double &value)
{
    bool ok = false;
    value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = locale.toDouble(withLocaleMinus(trimmed, locale), &ok);
    // inf and nan convert, but they are no count; a NaN must never reach an
    // integer conversion.
    return ok && std::isfinite(value);
}

// Nearest whole number, a half going to the even neighbour, whatever the
// floating-point environment's rounding mode happens to be.
double roundHalfToEven(double magnitude)
{
    const double lower = std::floor(magnitude);
    const double fraction = magnitude - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

} // namespace

CountReading readCount(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {0, ReadFailure::Empty};

    double value = 0;
    if (!toFiniteDouble(trimmed, locale, value))
        return {0, ReadFailure::NotANumber};

    const double rounded = roundHalfToEven(std::fabs(value));
    if (rounded > maxCount)
        return {0, ReadFailure::TooLarge};
    return {static_cast<Count>(rounded), ReadFailure::None};
}

} // namespace pelorin
