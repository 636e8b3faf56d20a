// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/mainform.h"
#include "ui/windows.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using Arrow = SpinArrows::Arrow;

Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

QList<QAbstractEventDispatcher::TimerInfo> repeatTimers(QObject *arrows)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(arrows);
}

} // namespace

class TestMainform : public WindowTest
{
    Q_OBJECT

private slots:
    void arrows_data();
    void arrows();
    void arrowAtTopLimitChangesNothing_data() { arrows_data(); }
    void arrowAtTopLimitChangesNothing();
    void typedTextGivesWayToTheArrows();
    void heldArrowRepeats();
    void keysStepAFocusedCounter_data();
    void keysStepAFocusedCounter();
    void wheelChangesNothing();
    void focusOrder();
    void layoutInTwips_data();
    void layoutInTwips();
    void menus();
    void aboutBox();
    void namesForAssistiveTools();
    void layoutFonts();
};

void TestMainform::arrows_data()
{
    QTest::addColumn<CounterId>("id");
    for (const CounterInfo &info : counters)
        QTest::newRow(info.arrows) << info.id;
}

void TestMainform::arrows()
{
    QFETCH(CounterId, id);
    SpinArrows *arrows = mainWindow()->arrows(id);
    QLineEdit *box = mainWindow()->box(id);
    QCOMPARE(arrows->objectName(), QString::fromLatin1(counterInfo(id).arrows));
    QCOMPARE(box->objectName(), QString::fromLatin1(counterInfo(id).box));

    clickArrow(arrows, Arrow::Up);
    QCOMPARE(box->text(), QString()); // already at 0: nothing changes

    clickArrow(arrows, Arrow::Down);
    QCOMPARE(box->text(), QStringLiteral("1"));
    clickArrow(arrows, Arrow::Down);
    QCOMPARE(box->text(), QStringLiteral("2"));
    clickArrow(arrows, Arrow::Up);
    QCOMPARE(box->text(), QStringLiteral("1"));
    clickArrow(arrows, Arrow::Up);
    QCOMPARE(box->text(), QStringLiteral("0"));

    // No other counter's box was written.
    for (const CounterInfo &other : counters) {
        if (other.id != id)
            QVERIFY2(mainWindow()->box(other.id)->text().isEmpty(), other.box);
    }
}

void TestMainform::arrowAtTopLimitChangesNothing()
{
    QFETCH(CounterId, id);
    SpinArrows *arrows = mainWindow()->arrows(id);
    arrows->setValue(maxCount);
    QCOMPARE(mainWindow()->box(id)->text(), QStringLiteral("32767"));
    typeInto(mainWindow()->box(id), QStringLiteral("typed"));

    QSignalSpy changes(arrows, &QAbstractSlider::valueChanged);
    clickArrow(arrows, Arrow::Down);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(arrows->value(), int(maxCount));
    QCOMPARE(mainWindow()->box(id)->text(), QStringLiteral("typed"));
}

void TestMainform::typedTextGivesWayToTheArrows()
{
    using enum CounterId;
    typeInto(mainWindow()->box(t3), QStringLiteral("12"));
    clickArrow(mainWindow()->arrows(t3), Arrow::Down);
    QCOMPARE(mainWindow()->box(t3)->text(), QStringLiteral("1"));
}

void TestMainform::heldArrowRepeats()
{
    SpinArrows *arrows = mainWindow()->arrows(CounterId::W1);
    const QPoint lower = arrows->arrowRect(Arrow::Down).center();
    QTest::mousePress(arrows, Qt::LeftButton, {}, lower);
    QTRY_VERIFY_WITH_TIMEOUT(arrows->value() >= 5, 3000);
    QVERIFY(!repeatTimers(arrows).isEmpty());
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
    // Released, the arrow has no timer left to repeat with.
    QCOMPARE(repeatTimers(arrows).size(), 0);
    QCOMPARE(mainWindow()->box(CounterId::W1)->text(), QString::number(arrows->value()));
}

void TestMainform::keysStepAFocusedCounter_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("down") << QList<int>{Qt::Key_Down} << "1";
    QTest::newRow("page down") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << "2";
    QTest::newRow("down then up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "1";
    QTest::newRow("page up back to zero") << QList<int>{Qt::Key_Down, Qt::Key_PageUp} << "0";
    QTest::newRow("up at zero") << QList<int>{Qt::Key_Up, Qt::Key_PageUp} << "";
    QTest::newRow("other keys") << QList<int>{Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right} << "";
}

void TestMainform::keysStepAFocusedCounter()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);

    SpinArrows *arrows = mainWindow()->arrows(CounterId::t6);
    arrows->setFocus();
    for (int key : keys)
        QTest::keyClick(arrows, Qt::Key(key));
    QCOMPARE(mainWindow()->box(CounterId::t6)->text(), shown);
}

void TestMainform::wheelChangesNothing()
{
    SpinArrows *arrows = mainWindow()->arrows(CounterId::TG2);
    arrows->setValue(5);
    const QPoint centre = arrows->rect().center();
    for (int delta : {-120, 120, -360}) {
        QWheelEvent wheel(centre, arrows->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(arrows, &wheel);
    }
    QCOMPARE(arrows->value(), 5);
}

void TestMainform::focusOrder()
{
    const QStringList expected =
        QStringLiteral("t1 S1 t2 S2 t3 S3 t5 S5 t6 S6 S7 t7 S4 t4 S8 T8 SG1 TG1 SG2 TG2 SG3 TG3 W1 SW1 W2 SW3 W3 SW4")
            .split(QLatin1Char(' '));
    QCOMPARE(tabWalk(mainWindow(), int(expected.size())), expected);
}

void TestMainform::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsBox"); // relative to the client area

    QTest::newRow("Frame1") << "Frame1" << QRect(120, 720, 2655, 3255);
    QTest::newRow("Frame2") << "Frame2" << QRect(3600, 720, 3015, 1335);
    QTest::newRow("Frame3") << "Frame3" << QRect(3600, 2760, 3015, 1335);
    QTest::newRow("S1 in its frame") << "S1" << QRect(120, 960, 255, 255);
    QTest::newRow("t1 in its frame") << "t1" << QRect(360, 960, 375, 285);
    QTest::newRow("S4") << "S4" << QRect(120, 2040, 255, 255);
    QTest::newRow("T8") << "T8" << QRect(360, 3480, 375, 285);
    QTest::newRow("SG3") << "SG3" << QRect(3720, 1680, 255, 255);
    QTest::newRow("SW3") << "SW3" << QRect(3720, 3360, 255, 255);
    QTest::newRow("W3") << "W3" << QRect(3960, 3720, 375, 285);
    QTest::newRow("Label7 at least its box") << "Label7" << QRect(120 + 840, 720 + 1320, 1215, 375);
    QTest::newRow("Label14 at least its box") << "Label14" << QRect(3600 + 960, 2760 + 960, 1935, 255);
}

void TestMainform::layoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsBox);

    const QRect expected(twipsBox.topLeft() / 15, twipsBox.size() / 15);
    QWidget *client = mainWindow()->centralWidget();
    QCOMPARE(client->size(), QSize(6945, 4575) / 15);

    for (const QSize &windowSize : {mainWindow()->size(), QSize(900, 700), QSize(300, 200)}) {
        mainWindow()->resize(windowSize);
        QWidget *widget = child<QWidget>(mainWindow(), name);
        const QRect placed(widget->mapTo(client, QPoint()), widget->size());
        QCOMPARE(placed.topLeft(), expected.topLeft());
        if (qobject_cast<QLabel *>(widget)) // a caption may grow to its text, never shrink
            QVERIFY(placed.width() >= expected.width() && placed.height() >= expected.height());
        else
            QCOMPARE(placed.size(), expected.size());
    }
}

void TestMainform::menus()
{
    QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Pelorin"));
    QVERIFY(!mainWindow()->windowIcon().isNull());

    // The captions as laid out, each with a mnemonic; the Edit menu and the
    // keys overview are additions.
    QStringList bar;
    QStringList mnemonics;
    for (QAction *menu : mainWindow()->menuBar()->actions()) {
        QStringList items;
        for (QAction *item : menu->menu()->actions()) {
            items << item->objectName() + QLatin1Char('=') + QString(item->text()).remove(QLatin1Char('&'));
            mnemonics << item->text();
        }
        bar << menu->menu()->objectName() + QLatin1Char('=') + QString(menu->text()).remove(QLatin1Char('&'))
                + QLatin1Char(':') + items.join(',');
        mnemonics << menu->text();
    }
    QCOMPARE(bar,
             (QStringList{"file=File:sum1=View Summary,Exit=Exit", "edit=Edit:undo=Undo,redo=Redo",
                          "ab=About:abst=About Pelorin,keys=Keys..."}));
    for (const QString &text : mnemonics)
        QVERIFY2(text.count(QLatin1Char('&')) == 1, qPrintable(text));
}

void TestMainform::aboutBox()
{
    DialogAnswers answers;
    QVERIFY(trigger(mainWindow(), QStringLiteral("abst")));
    QCOMPARE(answers.shown.size(), 1);
    const DialogAnswers::Shown &about = answers.shown.first();
    QCOMPARE(about.title, QStringLiteral("About Pelorin"));
    QVERIFY2(about.text.startsWith(QStringLiteral(" Pelorin Varnel")), qPrintable(about.text));
    QVERIFY(about.text.size() > QStringLiteral(" Pelorin Varnel").size());
    QCOMPARE(about.icon, int(QMessageBox::NoIcon));
    QCOMPARE(about.buttons, int(QMessageBox::Ok));
}

void TestMainform::namesForAssistiveTools()
{
    for (const CounterInfo &info : counters) {
        const QString caption = QString::fromLatin1(info.caption);
        QCOMPARE(mainWindow()->box(info.id)->accessibleName(), caption);
        QCOMPARE(mainWindow()->arrows(info.id)->accessibleName(), caption);
    }
}

void TestMainform::layoutFonts()
{
    // The caption font is asked for by its layout name and drawn with the
    // free substitute the set-up installs.
    const auto *caption = child<QLabel>(mainWindow(), QStringLiteral("Label1"));
    QCOMPARE(caption->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(caption->font().pointSizeF(), 8.0);
    QCOMPARE(QFontInfo(caption->font()).family(), QStringLiteral("Liberation Sans"));
}

QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
