// Reads arbitrary text the way a counter box is read, in a point locale, a
// comma locale and one whose minus sign is U+2212, and checks what every
// reading must satisfy. A violated property aborts with the input shown.
#include "core/tally.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace pelorin;

namespace {

[[noreturn]] void violated(const char *property, const QString &text, const QLocale &locale)
{
    std::fprintf(stderr, "fuzz_readcount: property violated: %s\n  locale %s, text \"%s\"\n", property,
                 qPrintable(locale.name()), text.toUtf8().constData());
    std::abort();
}

#define PROPERTY(condition)                                                                                            \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            violated(#condition, text, locale);                                                                        \
    } while (false)

bool same(const CountReading &a, const CountReading &b)
{
    return a.failure == b.failure && a.count == b.count;
}

void check(const QString &text, const QLocale &locale)
{
    const CountReading reading = readCount(text, locale);
    const QString trimmed = text.trimmed();

    PROPERTY((reading.failure == ReadFailure::Empty) == trimmed.isEmpty());
    if (reading.ok()) {
        PROPERTY(reading.count >= 0 && reading.count <= maxCount);
        // A count's own digits read back as that count.
        PROPERTY(same(readCount(QString::number(reading.count), locale), reading));
    } else {
        PROPERTY(reading.count == 0);
    }

    // Blanks around the text never change the reading.
    PROPERTY(same(readCount(QStringLiteral(" \t") + text + QStringLiteral("\n "), locale), reading));

    // Whatever the locale converts as it stands must read as its magnitude
    // rounded to nearest, ties to even (the default rounding of nearbyint).
    bool converted = false;
    const double value = locale.toDouble(trimmed, &converted);
    if (converted && !std::isfinite(value)) {
        PROPERTY(reading.failure == ReadFailure::NotANumber);
    } else if (converted) {
        const double rounded = std::nearbyint(std::fabs(value));
        if (rounded <= maxCount)
            PROPERTY(reading.ok() && reading.count == static_cast<int>(rounded));
        else
            PROPERTY(reading.failure == ReadFailure::TooLarge);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("sv_SE")),
    };
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QLocale &locale : locales)
        check(text, locale);
    return 0;
}
