// SPDX-License-Identifier: MIT
#include "core/readcount.h"
#include "core/summary.h"
#include "tests/everylocale.h"
#include "tests/expectedpages.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

Q_DECLARE_METATYPE(pelorin::Figure)

namespace {

// A sheet from the fourteen counts in reading order.
TallySheet sheetOf(const QList<int> &counts)
{
    TallySheet sheet;
    for (int i = 0; i < counterCount; ++i)
        sheet[CounterId(i)] = Count(counts.value(i));
    return sheet;
}

QStringList textsOf(const SummaryPage &page, const QLocale &locale = QLocale::c())
{
    QStringList texts;
    for (const Figure &figure : page.figures)
        texts << figureText(figure, locale);
    return texts;
}

} // namespace

class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void pages_data();
    void pages();
    void eachCounterAlone_data();
    void eachCounterAlone() { pages(); }
    void overflow_data();
    void overflow();
    void serviceHalfAlone_data();
    void serviceHalfAlone();
    void rallyHalfAlone_data();
    void rallyHalfAlone();
    void percentageText_data();
    void percentageText();
    void countText_data();
    void countText();
    void plainDigits_data();
    void plainDigits();
    void onePageOneDigitSystem_data();
    void onePageOneDigitSystem();
    void randomSheetsAgree();
};

void TestSummary::pages_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one first-serve ace") << QList<int>{
        1} << QStringList{"1", "1", "100", "0", "0", "0", "1", "100", "0", "0", "1", "1", "0", "0", "0", "1", "100"};
    QTest::newRow("a whole match") << workedMatch << workedMatchPage;
    QTest::newRow("winners above 100 percent")
        << QList<int>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}
        << QStringList{"2", "2", "100", "0", "0", "0", "0", "0", "0", "0", "5", "5", "0", "0", "0", "5", "250"};
    // (14 / 27) * 100 reads ...518; 14 * 100 / 27 would read ...519.
    QTest::newRow("quotient first") << QList<int>{0, 13, 14}
                                    << QStringList{"27",
                                                   "13",
                                                   "48.1481481481481",
                                                   "14",
                                                   "51.8518518518518",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "14",
                                                   "51.8518518518518",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "0",
                                                   "0"};
    QTest::newRow("no serves but rallies")
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1, 6, 5}
        << QStringList{"0", "0", "-", "0", "-", "0", "0", "-", "0", "-", "21", "12", "9", "4", "-", "6", "-"};
    QTest::newRow("nothing counted") << QList<int>{} << nothingCountedPage;
    QTest::newRow("lets only") << QList<int>{0, 0, 0, 3, 0, 0, 0, 1}
                               << QStringList{"4", "0", "0", "0", "0", "0", "0", "0", "0",
                                              "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("largest serve total") << QList<int>{32767}
                                         << QStringList{"32767", "32767", "100",   "0", "0", "0", "32767", "100", "0",
                                                        "0",     "32767", "32767", "0", "0", "0", "32767", "100"};
}

// Two of one counter and nothing else: the page shows where each counter
// counts, as its caption and its frame say.
void TestSummary::eachCounterAlone_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("texts");

    const auto twoOf = [](int counter) {
        QList<int> counts(counterCount, 0);
        counts[counter] = 2;
        return counts;
    };
    const QStringList ace{"2", "2", "100", "0", "0", "0", "2", "100", "0", "0", "2", "2", "0", "0", "0", "2", "100"};
    const QStringList goodServe{"2", "2", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const QStringList let{"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const QStringList lostOtherwise{"0", "0", "-", "0", "-", "0", "0", "-", "0",
                                    "-", "2", "0", "2", "0", "-", "0", "-"};
    const QStringList wonOtherwise{"0", "0", "-", "0", "-", "0", "0", "-", "0", "-", "2", "2", "0", "0", "-", "0", "-"};
    QTest::newRow("t1, 1st serve aces") << twoOf(0) << ace;
    QTest::newRow("t2, 1st serve good") << twoOf(1) << goodServe;
    QTest::newRow("t3, 1st serve faults") << twoOf(2) << QStringList{"2",   "0", "0", "2", "100", "0", "0", "0", "2",
                                                                     "100", "0", "0", "0", "0",   "0", "0", "0"};
    QTest::newRow("t4, 1st serve lets") << twoOf(3) << let;
    QTest::newRow("t5, 2nd serve aces") << twoOf(4) << ace;
    QTest::newRow("t6, 2nd serve good") << twoOf(5) << goodServe;
    QTest::newRow("t7, 2nd serve faults") << twoOf(6) << QStringList{"2",   "0", "0", "2", "100", "2",   "0", "0", "2",
                                                                     "100", "2", "0", "2", "2",   "100", "0", "0"};
    QTest::newRow("T8, 2nd serve lets") << twoOf(7) << let;
    QTest::newRow("TG1, enforced error") << twoOf(8) << QStringList{"0", "0", "-", "0", "-", "0", "0", "-", "0",
                                                                    "-", "2", "0", "2", "2", "-", "0", "-"};
    QTest::newRow("TG2, opponent's winner") << twoOf(9) << lostOtherwise;
    QTest::newRow("TG3, lost otherwise") << twoOf(10) << lostOtherwise;
    QTest::newRow("W1, opponent's error") << twoOf(11) << wonOtherwise;
    QTest::newRow("W2, winner") << twoOf(12) << QStringList{"0", "0", "-", "0", "-", "0", "0", "-", "0",
                                                            "-", "2", "2", "0", "0", "-", "2", "-"};
    QTest::newRow("W3, won otherwise") << twoOf(13) << wonOtherwise;
}

void TestSummary::pages()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, texts);

    const SummaryPage page = computeSummary(sheetOf(counts));
    QVERIFY(page.ok());
    QCOMPARE(textsOf(page), texts);
}

void TestSummary::overflow_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("figure");

    QTest::newRow("serves") << QList<int>{1, 32767} << 1;
    QTest::newRow("serves, last term") << QList<int>{0, 0, 0, 0, 0, 0, 32000, 800} << 1;
    QTest::newRow("points played") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 32767} << 11;
    // Counts from the boxes are never negative, but the sums must hold for
    // any 16-bit counts: here played fits while won does not.
    QTest::newRow("points won") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 32767} << 12;
    QTest::newRow("intermediate leaves range") << QList<int>{32767, 1, -1} << 1;
    // Played overflows before won can be formed, so it is the one named.
    QTest::newRow("played before won") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 20000} << 11;
    // Both halves overflow, the service half at its aces and the rally half
    // at its first sum; the service half's failure is the one the page names.
    QTest::newRow("first half wins") << QList<int>{1, -3463, 7, 0, 32767, 167, 1, 0} << 7;
}

void TestSummary::overflow()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, figure);

    const SummaryPage page = computeSummary(sheetOf(counts));
    QVERIFY(!page.ok());
    QCOMPARE(page.overflowFigure, figure);
}

// The service half as the View Summary command computes it, before the
// rally boxes are read.
void TestSummary::serviceHalfAlone_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("texts"); // figures 1 to 10

    QTest::newRow("a whole match") << workedMatch << workedMatchPage.mid(0, serviceFigureCount);
    QTest::newRow("nothing counted") << QList<int>() << nothingCountedPage.mid(0, serviceFigureCount);
}

void TestSummary::serviceHalfAlone()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, texts);

    const ServiceFigures service = computeServiceFigures(sheetOf(counts));
    QVERIFY(service.ok());
    QStringList shown;
    for (const Figure &figure : service.figures)
        shown << figureText(figure, QLocale::c());
    QCOMPARE(shown, texts);
}

// The rally half as the View Summary command computes it, after the service
// boxes: its percentages are of the serves, so it fails on their total too.
void TestSummary::rallyHalfAlone_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("overflowFigure");
    QTest::addColumn<QStringList>("texts"); // figures 11 to 17

    QTest::newRow("a whole match") << workedMatch << 0 << workedMatchPage.mid(serviceFigureCount);
    QTest::newRow("no serves") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1, 6, 5} << 0
                               << QStringList{"21", "12", "9", "4", "-", "6", "-"};
    QTest::newRow("serves overflow") << QList<int>{1, 32767} << 1 << QStringList();
    QTest::newRow("serves overflow, rally sums too") << QList<int>{1, 0, 0, 0, 32767} << 1 << QStringList();
    QTest::newRow("points played") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 32767} << 11 << QStringList();
    QTest::newRow("winners") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 32767} << 16 << QStringList();
}

void TestSummary::rallyHalfAlone()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, overflowFigure);
    QFETCH(QStringList, texts);

    const RallyFigures rally = computeRallyFigures(sheetOf(counts));
    QCOMPARE(rally.overflowFigure, overflowFigure);
    if (!rally.ok())
        return;
    QStringList shown;
    for (const Figure &figure : rally.figures)
        shown << figureText(figure, QLocale::c());
    QCOMPARE(shown, texts);
}

void TestSummary::percentageText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("three quarters") << "en_US" << 75.0 << "75";
    QTest::newRow("one eighth") << "en_US" << 12.5 << "12.5";
    QTest::newRow("two thirds") << "en_US" << 2.0 / 3.0 * 100 << "66.6666666666667";
    QTest::newRow("one third") << "en_US" << 1.0 / 3.0 * 100 << "33.3333333333333";
    QTest::newRow("no grouping") << "en_US" << 3276800.0 << "3276800";
    QTest::newRow("smallest share") << "en_US" << 1.0 / 32767.0 * 100 << "0.00305185094759972";
    QTest::newRow("de comma") << "de_DE" << 12.5 << "12,5";
    QTest::newRow("de no grouping") << "de_DE" << 3276700.0 << "3276700";
    QTest::newRow("de two thirds") << "de_DE" << 2.0 / 3.0 * 100 << "66,6666666666667";
    QTest::newRow("negative zero") << "en_US" << -0.0 << "0";
    QTest::newRow("fr comma") << "fr_FR" << 12.5 << "12,5";
    QTest::newRow("sv no grouping") << "sv_SE" << 3276800.0 << "3276800";
    QTest::newRow("ch no grouping") << "de_CH" << 3276800.0 << "3276800";
    QTest::newRow("ar own digits") << "ar_EG" << 68.75 << "\u0666\u0668\u066b\u0667\u0665";
    QTest::newRow("ar whole") << "ar_EG" << 75.0 << "\u0667\u0665";
    QTest::newRow("ar no grouping") << "ar_EG" << 3276800.0 << "\u0663\u0662\u0667\u0666\u0668\u0660\u0660";
    QTest::newRow("fa own digits") << "fa_IR" << 12.5 << "\u06f1\u06f2\u066b\u06f5";
    QTest::newRow("fa two thirds") << "fa_IR" << 2.0 / 3.0 * 100
                                   << "\u06f6\u06f6\u066b\u06f6\u06f6\u06f6\u06f6\u06f6\u06f6\u06f6\u06f6"
                                      "\u06f6\u06f6\u06f6\u06f6\u06f7";
}

void TestSummary::percentageText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(figureText(Figure::ofPercentage(value), QLocale(locale)), text);
}

// A count takes the same digits as the percentages beside it, never grouped.
void TestSummary::countText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("en") << "en_US" << 48 << "48";
    QTest::newRow("en no grouping") << "en_US" << 32767 << "32767";
    QTest::newRow("de no grouping") << "de_DE" << 32767 << "32767";
    QTest::newRow("fr no grouping") << "fr_FR" << 32767 << "32767";
    QTest::newRow("ch no grouping") << "de_CH" << 32767 << "32767";
    QTest::newRow("ar own digits") << "ar_EG" << 48 << "\u0664\u0668";
    QTest::newRow("ar zero") << "ar_EG" << 0 << "\u0660";
    QTest::newRow("ar no grouping") << "ar_EG" << 32767 << "\u0663\u0662\u0667\u0666\u0667";
    QTest::newRow("fa own digits") << "fa_IR" << 48 << "\u06f4\u06f8";
    QTest::newRow("fa no grouping") << "fa_IR" << 32767 << "\u06f3\u06f2\u06f7\u06f6\u06f7";
    QTest::newRow("bn own digits") << "bn_BD" << 1234 << "\u09e7\u09e8\u09e9\u09ea";
}

void TestSummary::countText()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, text);

    QCOMPARE(figureText(Figure::ofCount(Count(count)), QLocale(locale)), text);
}

// Where the locale's digits cannot be drawn the page takes plain ones,
// keeping the locale's decimal separator.
void TestSummary::plainDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QString>("text");

    QTest::newRow("bn count") << "bn_BD" << Figure::ofCount(1234) << "1234";
    QTest::newRow("mr percentage") << "mr_IN" << Figure::ofPercentage(68.75) << "68.75";
    QTest::newRow("ar separator kept") << "ar_EG" << Figure::ofPercentage(68.75) << "68\u066b75";
    QTest::newRow("chakma beyond 16 bits") << "ccp" << Figure::ofCount(4890) << "4890";
    QTest::newRow("no value") << "bn_BD" << Figure::ofPercentage(std::nullopt) << "-";
}

void TestSummary::plainDigits()
{
    QFETCH(QString, locale);
    QFETCH(Figure, figure);
    QFETCH(QString, text);

    QCOMPARE(figureText(figure, QLocale(locale), Digits::Plain), text);
}

// The whole worked match, in every locale Qt knows: every figure in the
// locale's digits and decimal separator alone, and each reads back as its
// value.
void TestSummary::onePageOneDigitSystem_data()
{
    test::addRowPerLocale();
}

void TestSummary::onePageOneDigitSystem()
{
    QFETCH(QLocale, own);

    const SummaryPage page = computeSummary(sheetOf(workedMatch));
    QVERIFY(page.ok());
    QString alphabet = own.decimalPoint();
    for (int digit = 0; digit < 10; ++digit)
        alphabet += own.toString(digit);

    const QStringList texts = textsOf(page, own);
    for (int i = 0; i < figureCount; ++i) {
        const QString &text = texts[i];
        for (const QChar c : text)
            QVERIFY2(alphabet.contains(c), qPrintable(visibleText(text)));
        const Figure &figure = page.figures[i];
        const double value = figure.kind == FigureKind::Count ? figure.count : *figure.percentage;
        const std::optional<double> read = readNumber(text, own);
        QVERIFY2(read, qPrintable(visibleText(text)));
        QVERIFY2(std::fabs(read.value_or(qQNaN()) - value) <= 1e-13 * value, qPrintable(visibleText(text)));
    }
    QCOMPARE(texts[0], own.toString(workedMatchPage[0].toInt()));
    QCOMPARE(texts[2], own.toString(workedMatchPage[2].toDouble()));
}

// Over many sheets that stay in range: the totals agree with each other and
// every percentage reads back as count / serves * 100.
void TestSummary::randomSheetsAgree()
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> count(0, 3000);
    for (int round = 0; round < 5000; ++round) {
        TallySheet sheet;
        for (int i = 0; i < counterCount; ++i)
            sheet[CounterId(i)] = Count(count(random) >> (random() % 12));
        const SummaryPage page = computeSummary(sheet);
        QVERIFY2(page.ok(), qPrintable(QString::number(round)));

        const auto number = [&](int figure) { return int(page.figures[figure - 1].count); };
        QCOMPARE(number(11), number(12) + number(13));
        const int serves = number(1);
        const std::pair<int, int> percentages[] = {{3, 2}, {5, 4}, {8, 7}, {10, 9}, {15, 14}, {17, 16}};
        for (auto [figure, numerator] : percentages) {
            const QString text = figureText(page.figures[figure - 1]);
            if (serves == 0) {
                QCOMPARE(text, QStringLiteral("-"));
                continue;
            }
            bool ok = false;
            const double shown = text.toDouble(&ok);
            QVERIFY2(ok, qPrintable(text));
            QVERIFY(!text.contains(QLatin1Char('e')));
            const double exact = double(number(numerator)) / serves * 100;
            QVERIFY2(std::fabs(shown - exact) <= 1e-13 * std::fabs(exact), qPrintable(text));
        }
    }
}

QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
