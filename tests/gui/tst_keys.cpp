// SPDX-License-Identifier: MIT
#include "tests/everylocale.h"

#include "core/readcount.h"
#include "tests/gui/guitest.h"
#include "ui/counting/countingkeys.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

using Counts = QMap<QString, QString>; // box name to the text it shows

} // namespace

class TestKeys : public WindowTest
{
    Q_OBJECT

private slots:
    void pointsToCounts_data();
    void pointsToCounts();
    void countingKeyWithFocusIn_data();
    void countingKeyWithFocusIn();
    void keyStopsAtTheLimit();
    void typedNumbersReachTheBox_data();
    void typedNumbersReachTheBox();
    void noCountingKeyIsPartOfANumber_data() { addRowPerLocale(); }
    void noCountingKeyIsPartOfANumber();
    void keysFollowTheLayout();
    void standardKeys();
    void printKey_data();
    void printKey();
};

void TestKeys::pointsToCounts_data()
{
    QTest::addColumn<QString>("keys"); // the counters' boxes, in the order the keys are pressed
    QTest::addColumn<Counts>("counts");

    QTest::newRow("ace") << "t1" << Counts{{"t1", "1"}};
    QTest::newRow("fault, then ace") << "t3 t5" << Counts{{"t3", "1"}, {"t5", "1"}};
    QTest::newRow("double fault") << "t3 t7" << Counts{{"t3", "1"}, {"t7", "1"}};
    QTest::newRow("let, then good serve") << "t4 t2" << Counts{{"t4", "1"}, {"t2", "1"}};
    QTest::newRow("own error") << "t2 TG1" << Counts{{"t2", "1"}, {"TG1", "1"}};
    QTest::newRow("opponent's winner") << "t2 TG2" << Counts{{"t2", "1"}, {"TG2", "1"}};
    QTest::newRow("lost otherwise") << "t2 TG3" << Counts{{"t2", "1"}, {"TG3", "1"}};
    QTest::newRow("opponent's error") << "t6 W1" << Counts{{"t6", "1"}, {"W1", "1"}};
    QTest::newRow("own winner") << "t3 t6 W2" << Counts{{"t3", "1"}, {"t6", "1"}, {"W2", "1"}};
    QTest::newRow("won otherwise") << "t4 t2 W3" << Counts{{"t4", "1"}, {"t2", "1"}, {"W3", "1"}};
    QTest::newRow("three aces") << "t1 t1 t1" << Counts{{"t1", "3"}};
}

// A point is entered with one key per event, whatever has the focus.
void TestKeys::pointsToCounts()
{
    QFETCH(QString, keys);
    QFETCH(Counts, counts);

    for (const QString &box : keys.split(QLatin1Char(' ')))
        press(keyOf(box));
    for (const CounterInfo &info : counters) {
        const QString box = QString::fromLatin1(info.box);
        QCOMPARE(mainWindow()->box(info.id)->text(), counts.value(box));
        QCOMPARE(mainWindow()->arrows(info.id)->value(), counts.value(box).toInt());
    }
}

void TestKeys::countingKeyWithFocusIn_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<QString>("typed"); // typed there first, when it is a box
    QTest::addColumn<CounterId>("key"); // the counter whose key is pressed
    QTest::addColumn<QString>("stays"); // what the focused box shows after

    QTest::newRow("t1, at start") << "t1"
                                  << "" << TG2 << "";
    QTest::newRow("a box with a typed number") << "W1"
                                               << "12" << t5 << "12";
    QTest::newRow("a box, its own key") << "t3"
                                        << "12" << t3 << "13";
    QTest::newRow("arrows") << "SG1"
                            << "" << W3 << "";
    QTest::newRow("arrows, their own key") << "S8"
                                           << "" << T8 << "1";
}

// The key counts as the lower arrow does and never lands in a box as text.
void TestKeys::countingKeyWithFocusIn()
{
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(CounterId, key);
    QFETCH(QString, stays);

    auto *control = child<QWidget>(mainWindow(), focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    typeKeys(typed);
    press(countingKeys[int(key)]);

    if (mainWindow()->box(key) != control)
        QCOMPARE(mainWindow()->box(key)->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), control);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        QCOMPARE(box->text(), stays);
}

void TestKeys::keyStopsAtTheLimit()
{
    mainWindow()->arrows(W2)->setValue(maxCount);
    typeInto(mainWindow()->box(W2), QStringLiteral("typed"));
    QSignalSpy changes(mainWindow()->arrows(W2), &QAbstractSlider::valueChanged);
    press(countingKeys[int(W2)]);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(mainWindow()->box(W2)->text(), QStringLiteral("typed"));
}

void TestKeys::typedNumbersReachTheBox_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");

    QTest::newRow("en_US grouped") << "en_US"
                                   << "1,234.5" << 1234;
    QTest::newRow("en_US signed exponent") << "en_US"
                                           << "-2.5E1" << 25;
    QTest::newRow("en_US plus") << "en_US"
                                << "+7" << 7;
    QTest::newRow("de_DE grouped") << "de_DE"
                                   << "1.234,5" << 1234;
    QTest::newRow("de_DE exponent") << "de_DE"
                                    << "3,5e1" << 35;
    QTest::newRow("fr_FR narrow space") << "fr_FR" << QStringLiteral("1\u202f234,5") << 1234;
    QTest::newRow("fr_FR blank") << "fr_FR"
                                 << "-1 234,5" << 1234;
    QTest::newRow("ar_EG own digits") << "ar_EG" << QStringLiteral("\u0661\u0662\u066b\u0665") << 12;
    QTest::newRow("ar_EG own minus") << "ar_EG" << QStringLiteral("\u061c-\u0667") << 7;
    QTest::newRow("ar_EG plain") << "ar_EG"
                                 << "12.5e1" << 125;
}

// Everything a count may be written with is still typed into the box.
void TestKeys::typedNumbersReachTheBox()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, count);

    QLocale::setDefault(QLocale(locale));
    QLineEdit *box = mainWindow()->box(TG3);
    box->setFocus();
    typeKeys(typed);
    // The box drops what cannot be seen, such as the locale's direction mark.
    QCOMPARE(box->text(), withoutInvisibles(typed));
    const CountReading reading = readCount(box->text());
    QVERIFY(reading.ok());
    QCOMPARE(int(reading.count), count);
    for (const CounterInfo &info : counters) {
        if (info.id != TG3)
            QVERIFY2(mainWindow()->box(info.id)->text().isEmpty(), info.box);
    }
}

// No counting key, in either case, is a symbol of a locale's numbers or
// makes a number of a text that is one without it.
void TestKeys::noCountingKeyIsPartOfANumber()
{
    QFETCH(QLocale, own);
    const QString symbols = own.decimalPoint() + own.groupSeparator() + own.negativeSign() + own.positiveSign()
        + own.exponential() + own.zeroDigit();
    for (const Qt::Key key : countingKeys) {
        for (const QChar letter : {QChar(key).toLower(), QChar(key).toUpper()}) {
            QVERIFY2(!symbols.contains(letter), qPrintable(QStringLiteral("%1 in %2").arg(letter).arg(symbols)));
            for (const QString &text : {QStringLiteral("12%1"), QStringLiteral("%112"), QStringLiteral("1%12")}) {
                const QString withLetter = text.arg(letter);
                QVERIFY2(!readCount(withLetter, own).ok(), qPrintable(withLetter));
            }
        }
    }
}

// Fourteen letters, each on one counter, none of them moved between QWERTY,
// AZERTY and QWERTZ; the first and second serve in the same columns, the
// points lost above the points won, column for column.
void TestKeys::keysFollowTheLayout()
{
    const QString unmoved = QStringLiteral("RTUIOPSDFGHJKLXCVBN");
    QSet<int> distinct;
    for (const Qt::Key key : countingKeys) {
        QVERIFY2(unmoved.contains(QChar(key)), qPrintable(QString(QChar(key))));
        distinct.insert(key);
    }
    QCOMPARE(distinct.size(), counterCount);

    // Keyboard rows as the keys stand on them, by column.
    const QString rows[] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    const auto place = [&](CounterId id) {
        const QChar letter(countingKeys[int(id)]);
        for (int row = 0; row < 3; ++row) {
            if (rows[row].contains(letter))
                return QPoint(int(rows[row].indexOf(letter)), row);
        }
        return QPoint(-1, -1);
    };
    const CounterId firstServe[] = {t1, t2, t3, t4}, secondServe[] = {t5, t6, t7, T8};
    const CounterId lost[] = {TG1, TG2, TG3}, won[] = {W1, W2, W3};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(place(secondServe[i]), place(firstServe[i]) + QPoint(0, 1));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(place(won[i]), place(lost[i]) + QPoint(0, 1));
}

void TestKeys::standardKeys()
{
    auto *sum1 = child<QAction>(mainWindow(), QStringLiteral("sum1"));
    auto *exit = child<QAction>(mainWindow(), QStringLiteral("Exit"));
    QCOMPARE(sum1->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    mainWindow()->box(t2)->setFocus();
    typeKeys(QStringLiteral("4"));
    press(Qt::Key_F5);
    QVERIFY(summaryWindow());
    QCOMPARE(page().value(0), QStringLiteral("4"));

    QVERIFY(activate(mainWindow()));
    press(Qt::CTRL | Qt::Key_Q);
    QCOMPARE(programEnds(), 1);
}

void TestKeys::printKey_data()
{
    QTest::addColumn<bool>("fromSummary"); // the summary window active, else the main window
    QTest::newRow("from the main window") << false;
    QTest::newRow("from the summary window") << true;
}

// While the summary window is open, Ctrl+P prints it from either window.
void TestKeys::printKey()
{
    QFETCH(bool, fromSummary);
    press(keyOf(QStringLiteral("t2")));
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QCOMPARE(child<QAction>(summary, QStringLiteral("f"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    if (fromSummary) {
        QTest::mouseClick(summary->field(1), Qt::LeftButton); // the user picks the window
        QVERIFY(activate(summary));
    }

    QTemporaryDir dir;
    DialogAnswers answers;
    answers.printTo = dir.filePath(QStringLiteral("page.pdf"));
    press(Qt::CTRL | Qt::Key_P);
    QCOMPARE(answers.shown.size(), 1);
    QVERIFY(QFileInfo(answers.printTo).size() > 0);
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
