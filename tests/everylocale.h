// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QtTest>

namespace pelorin::test {

// One data row per locale Qt knows, in a column named "own", so that a
// locale whose symbols are like no other's is not missed.
inline void addRowPerLocale()
{
    QTest::addColumn<QLocale>("own");
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = locale == QLocale::c() ? QStringLiteral("C") : locale.bcp47Name();
        QTest::newRow(qPrintable(name)) << locale;
    }
}

} // namespace pelorin::test
