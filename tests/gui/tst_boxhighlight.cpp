// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/boxhighlight.h"
#include "ui/mainform.h"

#include <QLineEdit>
#include <QMap>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;

Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

// Where every control of the window stands and how much room its content
// has, by name.
QMap<QString, QString> placesOf(const QWidget *window)
{
    QMap<QString, QString> places;
    const auto describe = [](const QRect &box) {
        return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible())
            continue;
        places[widget->objectName()] = describe(QRect(widget->mapTo(window, QPoint()), widget->size()));
        if (const auto *box = qobject_cast<const QLineEdit *>(widget))
            places[widget->objectName() + QStringLiteral(" content")] = describe(box->contentsRect());
    }
    return places;
}

} // namespace

class TestBoxHighlight : public WindowTest
{
    Q_OBJECT

private slots:
    void litBoxKeepsItsPlace_data();
    void litBoxKeepsItsPlace();
};

void TestBoxHighlight::litBoxKeepsItsPlace_data()
{
    QTest::addColumn<CounterId>("id");
    QTest::addColumn<QString>("how");
    for (const CounterInfo &info : counters)
        QTest::addRow("%s, arrow", info.box) << info.id << "arrow";
    QTest::newRow("W2, undo") << CounterId::W2 << "undo";
    QTest::newRow("t1, with the focus") << CounterId::t1 << "focus";
}

// While it is lit and after, the box and everything around it stand where
// they stood, at their size: only a colour changes.
void TestBoxHighlight::litBoxKeepsItsPlace()
{
    QFETCH(CounterId, id);
    QFETCH(QString, how);

    Mainform *main = mainWindow();
    if (how == QLatin1String("undo")) {
        main->arrows(id)->setValue(3);
        QTRY_VERIFY(!main->highlight(id)->isLit());
    }
    const QMap<QString, QString> before = placesOf(main);
    QVERIFY(before.contains(QString::fromLatin1(counterInfo(id).box)));

    if (how == QLatin1String("undo")) {
        QVERIFY(trigger(main, QStringLiteral("undo")));
    } else {
        if (how == QLatin1String("focus"))
            main->box(id)->setFocus();
        clickArrow(main->arrows(id), SpinArrows::Arrow::Down);
    }
    QVERIFY(main->highlight(id)->isLit());
    QApplication::processEvents(); // as a repaint would, before the light goes
    QVERIFY(main->highlight(id)->isLit());
    QCOMPARE(placesOf(main), before);

    QTRY_VERIFY_WITH_TIMEOUT(!main->highlight(id)->isLit(), 2000);
    QCOMPARE(placesOf(main), before);
}

QTEST_MAIN(TestBoxHighlight)
#include "tst_boxhighlight.moc"
