// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QSet>
#include <QtTest>

namespace pelorin::test {

// One data row per locale Qt knows, in a column named "own", so that a
// locale whose symbols are like no other's is not missed. Rows are named by
// the locale's BCP 47 name; Qt 6.8 lists a copy of the C locale that it
// names "en", as it does en_US, so a name met before takes the locale's own
// name after it, then a number.
inline void addRowPerLocale()
{
    QTest::addColumn<QLocale>("own");
    QSet<QString> named;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QString name = locale == QLocale::c() ? QStringLiteral("C") : locale.bcp47Name();
        if (named.contains(name))
            name += QStringLiteral(" (%1)").arg(locale.name());
        for (int n = 2; named.contains(name); ++n)
            name = QStringLiteral("%1 %2").arg(name.section(QLatin1Char(' '), 0, 1)).arg(n);
        named.insert(name);
        QTest::newRow(qPrintable(name)) << locale;
    }
}

} // namespace pelorin::test
