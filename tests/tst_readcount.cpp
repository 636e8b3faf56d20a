#include "core/tally.h"

#include <QtTest>

using namespace pelorin;

Q_DECLARE_METATYPE(pelorin::ReadFailure)

class TestReadCount : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void reads_data();
    void reads();
    void fails_data();
    void fails();
    void defaultsToTheUsersLocale();
    void counterTable();
};

void TestReadCount::reads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("plain") << "en_US" << "7" << 7;
    QTest::newRow("blanks around") << "en_US" << "  7 \t" << 7;
    QTest::newRow("hyphen minus") << "en_US" << "-7" << 7;
    QTest::newRow("plus sign") << "en_US" << "+7" << 7;
    QTest::newRow("fraction zero") << "en_US" << "7.0" << 7;
    QTest::newRow("zero") << "en_US" << "0" << 0;
    QTest::newRow("negative zero") << "en_US" << "-0" << 0;
    QTest::newRow("2.5 to even") << "en_US" << "2.5" << 2;
    QTest::newRow("3.5 to even") << "en_US" << "3.5" << 4;
    QTest::newRow("6.5 to even") << "en_US" << "6.5" << 6;
    QTest::newRow("7.5 to even") << "en_US" << "7.5" << 8;
    QTest::newRow("0.4 down") << "en_US" << "0.4" << 0;
    QTest::newRow("0.5 to even zero") << "en_US" << "0.5" << 0;
    QTest::newRow("-2.5 magnitude first") << "en_US" << "-2.5" << 2;
    QTest::newRow("largest") << "en_US" << "32767" << 32767;
    QTest::newRow("largest with fraction") << "en_US" << "32767.4" << 32767;
    QTest::newRow("exponent") << "en_US" << "1e3" << 1000;
    QTest::newRow("group separator") << "en_US" << "1,000" << 1000;
    QTest::newRow("unicode minus") << "en_US" << QString::fromUtf8("\u22127") << 7;
    QTest::newRow("de comma 7,5") << "de_DE" << "7,5" << 8;
    QTest::newRow("de comma 2,5") << "de_DE" << "2,5" << 2;
    QTest::newRow("de point is grouping") << "de_DE" << "7.500" << 7500;
    QTest::newRow("de hyphen minus") << "de_DE" << "-3" << 3;
    QTest::newRow("sv unicode minus") << "sv_SE" << QString::fromUtf8("\u22124") << 4;
    QTest::newRow("sv hyphen minus") << "sv_SE" << "-4" << 4;
    QTest::newRow("sv hyphen minus fraction") << "sv_SE" << "-4,5" << 4;
}

void TestReadCount::reads()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, count);

    const CountReading reading = readCount(text, QLocale(locale));
    QVERIFY(reading.ok());
    QCOMPARE(int(reading.count), count);
}

void TestReadCount::fails_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ReadFailure>("failure");

    QTest::newRow("empty") << "en_US" << "" << ReadFailure::Empty;
    QTest::newRow("blanks") << "en_US" << "   " << ReadFailure::Empty;
    QTest::newRow("tab and newline") << "en_US" << "\t\n" << ReadFailure::Empty;
    QTest::newRow("letters") << "en_US" << "abc" << ReadFailure::NotANumber;
    QTest::newRow("trailing letters") << "en_US" << "7a" << ReadFailure::NotANumber;
    QTest::newRow("two numbers") << "en_US" << "7 8" << ReadFailure::NotANumber;
    QTest::newRow("nan") << "en_US" << "nan" << ReadFailure::NotANumber;
    QTest::newRow("NaN") << "en_US" << "NaN" << ReadFailure::NotANumber;
    QTest::newRow("inf") << "en_US" << "inf" << ReadFailure::NotANumber;
    QTest::newRow("-inf") << "en_US" << "-inf" << ReadFailure::NotANumber;
    QTest::newRow("overflowing exponent") << "en_US" << "1e999" << ReadFailure::NotANumber;
    QTest::newRow("lone minus") << "en_US" << "-" << ReadFailure::NotANumber;
    QTest::newRow("double minus") << "en_US" << "--7" << ReadFailure::NotANumber;
    QTest::newRow("32767.5 rounds over") << "en_US" << "32767.5" << ReadFailure::TooLarge;
    QTest::newRow("32768") << "en_US" << "32768" << ReadFailure::TooLarge;
    QTest::newRow("40000") << "en_US" << "40000" << ReadFailure::TooLarge;
    QTest::newRow("-40000") << "en_US" << "-40000" << ReadFailure::TooLarge;
    QTest::newRow("1e9") << "en_US" << "1e9" << ReadFailure::TooLarge;
    QTest::newRow("1e308") << "en_US" << "1e308" << ReadFailure::TooLarge;
    QTest::newRow("de point fraction") << "de_DE" << "7.5" << ReadFailure::NotANumber;
    QTest::newRow("en comma fraction") << "en_US" << "7,5" << ReadFailure::NotANumber;
}

void TestReadCount::fails()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(ReadFailure, failure);

    const CountReading reading = readCount(text, QLocale(locale));
    QVERIFY(!reading.ok());
    QCOMPARE(reading.failure, failure);
}

void TestReadCount::defaultsToTheUsersLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(int(readCount(QStringLiteral("7,5")).count), 8);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(int(readCount(QStringLiteral("7.5")).count), 8);
}

void TestReadCount::counterTable()
{
    // The table order is the reading order, and each row sits at its own id.
    for (int i = 0; i < counterCount; ++i)
        QCOMPARE(int(counters[i].id), i);
    QCOMPARE(counterInfo(CounterId::T8).box, "T8");
    QCOMPARE(counterInfo(CounterId::W2).arrows, "SW3");
    QCOMPARE(counterInfo(CounterId::W3).arrows, "SW4");
    QCOMPARE(QString::fromLatin1(counterInfo(CounterId::W3).caption), QStringLiteral("Misc. "));
    QCOMPARE(groupCaption(CounterGroup::PointsLost), QStringLiteral("Points Lost      (not including serve)"));
    QCOMPARE(groupCaption(CounterGroup::PointsWon), QStringLiteral("Points Won      (not including serve)"));
    QCOMPARE(groupCaption(CounterGroup::ServiceGame), QStringLiteral("Service Game"));
}

QTEST_GUILESS_MAIN(TestReadCount)
#include "tst_readcount.moc"
