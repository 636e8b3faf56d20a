// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/widgets/boxhighlight.h"
#include "ui/windows/mainform.h"

#include <QLineEdit>
#include <QMap>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

// Registering CounterId as a metatype is what lets it be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

// Where every control of the window stands and how much room its content
// has, by name.
QMap<QString, QString> placesOf(const QWidget *window)
{
    QMap<QString, QString> places;
    // A rectangle becomes "x,y wxh". For example, a box at 10,20 that is 40 by 18 gives "10,20
    // 40x18", so two maps compare equal only if every place and size matches.
    const auto describe = [](const QRect &box) {
        return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    };
    // Entries are keyed by object name. If two widgets share a name, the one found later replaces
    // the earlier entry.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible())
            continue;
        // Mapping the widget's origin to the window makes a move anywhere in the parent chain show
        // up, not only a move within the widget's own parent.
        places[widget->objectName()] = describe(QRect(widget->mapTo(window, QPoint()), widget->size()));
        // For a line edit, the room inside its frame is recorded as well. A change of margins then
        // fails the comparison even if the outer size stays the same.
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
    void changedBoxLightsUp_data();
    void changedBoxLightsUp();
};

void TestBoxHighlight::litBoxKeepsItsPlace_data()
{
    QTest::addColumn<CounterId>("id");
    QTest::addColumn<QString>("how");
    // There is one row for each counter, counted by its lower arrow. Two further rows take the
    // light through undo and through a box that holds the focus.
    for (const CounterInfo &info : counters)
        QTest::addRow("%s, arrow", info.box) << info.id << "arrow";
    QTest::newRow("W2, undo") << W2 << "undo";
    QTest::newRow("t1, with the focus") << CounterId::t1 << "focus";
}

// While it is lit and after, the box and everything around it stand where
// they stood, at their size: only a colour changes.
void TestBoxHighlight::litBoxKeepsItsPlace()
{
    QFETCH(CounterId, id);
    QFETCH(QString, how);

    Mainform *main = mainWindow();
    // For undo there must first be a step to take back. The value is set to 3, and the test waits
    // for that step's light to go out so that the places recorded next are unlit.
    if (how == QLatin1String("undo")) {
        main->arrows(id)->setValue(3);
        QTRY_VERIFY(!main->highlight(id)->isLit());
    }
    const QMap<QString, QString> before = placesOf(main);
    // This makes sure the box itself is among the named, visible widgets; otherwise the
    // comparisons below would not cover it.
    QVERIFY(before.contains(QString::fromLatin1(counterInfo(id).box)));

    if (how == QLatin1String("undo")) {
        QVERIFY(trigger(main, QStringLiteral("undo")));
    } else {
        if (how == QLatin1String("focus"))
            main->box(id)->setFocus();
        clickArrow(main->arrows(id), SpinArrows::Arrow::Down);
    }
    QVERIFY(main->highlight(id)->isLit());
    // Pending layout and paint events run here while the box is still lit, so a resize that waits
    // for a repaint would surface now.
    QApplication::processEvents(); // as a repaint would, before the light goes
    QVERIFY(main->highlight(id)->isLit());
    QCOMPARE(placesOf(main), before);

    // The light is given up to two seconds to go. The places are then checked again, since a
    // change on unlighting would break them too.
    QTRY_VERIFY_WITH_TIMEOUT(!main->highlight(id)->isLit(), 2000);
    QCOMPARE(placesOf(main), before);
}

void TestBoxHighlight::changedBoxLightsUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("key") << "key";
    QTest::newRow("click") << "click";
    QTest::newRow("undo") << "undo";
}

// Briefly, in a colour of its own, and without moving.
void TestBoxHighlight::changedBoxLightsUp()
{
    QFETCH(QString, how);
    QLineEdit *box = mainWindow()->box(TG3);
    const QRect place = box->geometry();
    const QColor ground = box->palette().color(QPalette::Base);
    // The value is set to 2 to make a step, and the test waits until its light is out. The focus
    // then moves to t1's arrows, so Ctrl+Z reaches the window's history from another counter.
    if (how == "undo") {
        mainWindow()->arrows(TG3)->setValue(2);
        QTRY_VERIFY(!mainWindow()->highlight(TG3)->isLit());
        mainWindow()->arrows(t1)->setFocus();
        press(Qt::CTRL | Qt::Key_Z);
    } else if (how == "key") {
        // The test takes the O key to be the one that counts TG3.
        press(Qt::Key_O);
    } else {
        clickArrow(mainWindow()->arrows(TG3), SpinArrows::Arrow::Down);
    }
    QVERIFY(mainWindow()->highlight(TG3)->isLit());
    QVERIFY(box->palette().color(QPalette::Base) != ground);
    // Only the changed box may light; QVERIFY2 names any other box found lit.
    for (const CounterInfo &info : counters) {
        if (info.id != TG3)
            QVERIFY2(!mainWindow()->highlight(info.id)->isLit(), info.box);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow()->highlight(TG3)->isLit(), 2000);
    QCOMPARE(box->palette().color(QPalette::Base), ground);
    QCOMPARE(box->geometry(), place);
}

QTEST_MAIN(TestBoxHighlight)
#include "tst_boxhighlight.moc"
