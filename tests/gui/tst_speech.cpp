// SPDX-License-Identifier: MIT
#include "core/summary.h"
#include "tests/gui/guitest.h"
#include "ui/platform/announcer.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

namespace {

// What the program hands the screen reader to say besides what it reads of
// the controls: gathered from the accessibility events, as a bridge to a
// screen reader gets them.
QStringList said;
// Of each text said, whether it cuts into what the screen reader says.
QList<bool> interrupting;

void gatherSaid(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
        said << announcement->message();
        interrupting << (announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive);
    }
#else
    QAccessibleInterface *shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown && shown->role() == QAccessible::Notification)
        said << shown->text(QAccessible::Name);
#endif
}

} // namespace

class TestSpeech : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Events reach an update handler only while a bridge to assistive
        // tools is up: on X11 with a session bus, when told to be always on,
        // once it has found the accessibility bus.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "No accessibility bridge: run on xcb in a D-Bus session with "
                                  "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                  10000);
        QAccessible::installUpdateHandler(gatherSaid);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void countingKeySaysCounterAndCount_data();
    void countingKeySaysCounterAndCount();
    void undoAndRedoSayTheStep();
    void typedStepUndoneSaysWhatItLeft();
    void tabOntoEmptyBoxNamesIt();
    void countsCutInEmptyBoxWaits();
    void viewSummarySaysThePageIsMade();
    void readPageKeyReadsFieldsInFocusOrder();
    void readPageKeyWithoutPageSaysSo();
    void nothingSaidLateCutsIn();
    void summaryWindowNamedForWhatItIs();
    void speakingShowsNothing();
};

void TestSpeech::countingKeySaysCounterAndCount_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("in its own box") << "t1" << QKeyCombination(Qt::Key_S) << 2
                                    << QStringList{"1st Serve Aces, 1", "1st Serve Aces, 2"};
    QTest::newRow("in another box") << "t1" << QKeyCombination(Qt::Key_K) << 1 << QStringList{"Winner, 1"};
    QTest::newRow("on another counter's arrows")
        << "SW3" << QKeyCombination(Qt::Key_S) << 1 << QStringList{"1st Serve Aces, 1"};
    // The arrows speak their new value themselves; said again, it would be
    // heard twice.
    QTest::newRow("on its own arrows") << "SW3" << QKeyCombination(Qt::Key_K) << 2 << QStringList{};
}

void TestSpeech::countingKeySaysCounterAndCount()
{
    said.clear(); // what starting the windows said
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(int, presses);
    QFETCH(QStringList, expected);

    QWidget *focused = child<QWidget>(mainWindow(), focus);
    focused->setFocus();
    for (int i = 0; i < presses; ++i)
        press(key);
    QCOMPARE(said, expected);
    // Counting never takes the keyboard away.
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestSpeech::undoAndRedoSayTheStep()
{
    said.clear(); // what starting the windows said
    mainWindow()->box(t2)->setFocus();
    press(Qt::Key_S);
    press(Qt::Key_S);
    said.clear();

    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(said, QStringList{"Undone 1st Serve Aces +1; 1st Serve Aces, 1"});
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(
        said,
        (QStringList{"Undone 1st Serve Aces +1; 1st Serve Aces, 1", "Undone 1st Serve Aces +1; 1st Serve Aces, empty",
                     "Redone 1st Serve Aces +1; 1st Serve Aces, 1"}));

    // On the counter's own arrows, which say the count themselves, only the
    // step is said.
    said.clear();
    mainWindow()->arrows(t1)->setFocus();
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(said, QStringList{"Undone 1st Serve Aces +1"});
}

void TestSpeech::typedStepUndoneSaysWhatItLeft()
{
    said.clear(); // what starting the windows said
    QLineEdit *box = mainWindow()->box(t3);
    box->setFocus();
    typeInto(box, QStringLiteral("R&D"));
    mainWindow()->box(t4)->setFocus();
    said.clear();

    press(Qt::CTRL | Qt::Key_Z);
    // The Edit menu doubles the ampersand; speech has no mnemonics.
    QCOMPARE(said, QStringList{"Undone 1st Serve Faults typed \u201cR&D\u201d; 1st Serve Faults, empty"});
    press(Qt::CTRL | Qt::Key_Y);
    QCOMPARE(said.last(), "Redone 1st Serve Faults typed \u201cR&D\u201d; 1st Serve Faults, R&D");
}

void TestSpeech::tabOntoEmptyBoxNamesIt()
{
    said.clear(); // what starting the windows said
    mainWindow()->arrows(t1)->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->box(t2));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The screen reader names the box itself; said again, the name would be
    // heard twice.
    const QString emptyBox = QStringLiteral("empty");
#else
    // The screen reader says nothing of an empty box itself.
    const QString emptyBox = QStringLiteral("1st Serve Good, empty");
#endif
    QCOMPARE(said, QStringList{emptyBox});

    // A box with text the screen reader reads out itself.
    press(Qt::Key_D);
    press(Qt::SHIFT | Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->box(t2));
    QCOMPARE(said, (QStringList{emptyBox, "1st Serve Good, 1"}));
}

// What answers a key cuts in, since what was said before is stale; what
// follows the focus waits until the box got the focus is read out.
void TestSpeech::countsCutInEmptyBoxWaits()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no announcements, and its notifications no politeness");
#else
    mainWindow()->arrows(t1)->setFocus();
    said.clear();
    interrupting.clear();
    press(Qt::Key_Tab);
    press(Qt::Key_K);
    press(Qt::CTRL | Qt::Key_Z);
    QVERIFY(viewSummary());
    QTRY_COMPARE(said.size(), 4);
    QCOMPARE(said.last(), "Summary page made");
    QCOMPARE(interrupting, (QList<bool>{false, true, true, false}));
#endif
}

void TestSpeech::viewSummarySaysThePageIsMade()
{
    said.clear(); // what starting the windows said
    QVERIFY(viewSummary());
    // Said once the window's own events are out, never in their midst.
    QVERIFY(said.isEmpty());
    QTRY_COMPARE(said, QStringList{"Summary page made"});
}

void TestSpeech::readPageKeyReadsFieldsInFocusOrder()
{
    said.clear(); // what starting the windows said
    press(Qt::Key_S);
    press(Qt::Key_K);
    QVERIFY(viewSummary());
    QTRY_COMPARE(said.size(), 3);
    said.clear();

    press(Qt::Key_F6);
    QCOMPARE(said.size(), 1);
    const QStringList fields = said.first().split(QStringLiteral(". "));
    QCOMPARE(fields.size(), figureCount);
    // The summary window's Tab order, from its first field.
    QStringList expected;
    const QWidget *field = summaryWindow()->field(1);
    while (expected.size() < figureCount) {
        const auto *box = qobject_cast<const QLineEdit *>(field);
        if (box && (box->focusPolicy() & Qt::TabFocus))
            expected << box->accessibleName().trimmed() + QStringLiteral(", ") + box->text();
        field = field->nextInFocusChain();
    }
    QCOMPARE(fields, expected);
    QCOMPARE(fields.first(), "Total # of Serves, 1");
}

void TestSpeech::readPageKeyWithoutPageSaysSo()
{
    said.clear(); // what starting the windows said
    press(Qt::Key_F6);
    QCOMPARE(said, QStringList{"No summary page yet. F5 makes it."});
}

// The page read at once: the notice that it was made, still waiting, is
// dropped rather than cutting into the reading.
void TestSpeech::nothingSaidLateCutsIn()
{
    said.clear(); // what starting the windows said
    QVERIFY(viewSummary());
    press(Qt::Key_F6);
    QTest::qWait(int((Announcer::changesSettle * 3 / 2).count()));
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("Total # of Serves, ")), qPrintable(said.first()));
}

void TestSpeech::summaryWindowNamedForWhatItIs()
{
    said.clear(); // what starting the windows said
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QCOMPARE(summary->windowTitle(), "Form2");
    QCOMPARE(QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name), "Summary page");
}

// A sighted user sees no change: nothing said adds or shows a widget.
void TestSpeech::speakingShowsNothing()
{
    said.clear(); // what starting the windows said
    const auto visibleWidgets = [] {
        int visible = 0;
        for (const QWidget *widget : QApplication::allWidgets())
            visible += widget->isVisible() ? 1 : 0;
        return visible;
    };
    const int before = visibleWidgets();
    const int widgets = int(QApplication::allWidgets().size());
    for (int i = 0; i < 20; ++i)
        mainWindow()->announcer()->say(QStringLiteral("Winner, %1").arg(i));
    QCOMPARE(said.size(), 20);
    QCOMPARE(int(QApplication::allWidgets().size()), widgets);
    QCOMPARE(visibleWidgets(), before);
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
