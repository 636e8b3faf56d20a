// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

namespace {

// A counter as shown: the arrows' value and the box's text. The defaulted == lets whole lists of
// them be compared with QCOMPARE.
struct Shown {
    int value;
    QString text;
    bool operator==(const Shown &) const = default;
};

// One entry is made for each counter, in the order of counters.
QList<Shown> everything(const Mainform *main)
{
    QList<Shown> all;
    for (const CounterInfo &info : counters)
        all.append({main->arrows(info.id)->value(), main->box(info.id)->text()});
    return all;
}

// A readable form for failure messages. Only counters with a value or text are listed; for
// example, S3 at 2 with text "2" gives S3=2/"2", and a window with none gives "untouched".
// Indexing by int(info.id) relies on counters being listed in id order, as everything builds the
// list.
QString describe(const QList<Shown> &all)
{
    QStringList parts;
    for (const CounterInfo &info : counters) {
        const Shown &shown = all[int(info.id)];
        if (shown.value != 0 || !shown.text.isEmpty())
            parts << QStringLiteral("%1=%2/\"%3\"").arg(QLatin1String(info.box)).arg(shown.value).arg(shown.text);
    }
    return parts.isEmpty() ? QStringLiteral("untouched") : parts.join(QLatin1Char(' '));
}

} // namespace

class TestCountHistory : public WindowTest
{
    Q_OBJECT

private slots:
    void undoAndRedo_data();
    void undoAndRedo();
    void undoNamesTheStep();
    void undoLeavesTheSummaryAlone();
    void typingOnAFreshWindowIsAStep();
    void boxMenuUndoesTheHistory();
};

void TestCountHistory::undoAndRedo_data()
{
    // Each action: "click:S3" (lower arrow), "up:S3", "hold:SW1", "key:t3",
    // "enter:t2:7.5" (typed, then Enter), "leave:t2:x" (typed, then Tab).
    QTest::addColumn<QString>("actions");

    QTest::newRow("clicks") << "click:S3 click:S3 up:S3 click:SG2";
    QTest::newRow("a hold, then a key") << "hold:SW1 key:W1";
    QTest::newRow("keys") << "key:t1 key:t1 key:W3 key:t7";
    QTest::newRow("typed entries") << "enter:t2:7.5 leave:t2:x enter:TG1:-3";
    // Counting over a typed value must build on the typed number and stay one step per action.
    QTest::newRow("typed, then counted over") << "enter:t4:12 key:t4 click:S4";
    QTest::newRow("everything") << "key:t3 enter:t3:7.5 hold:S3 up:S3 leave:W2:4 key:W2";
}

// Ctrl+Z takes back each step, in order, down to the untouched window;
// Ctrl+Shift+Z and Ctrl+Y bring them back.
void TestCountHistory::undoAndRedo()
{
    QFETCH(QString, actions);

    // states[0] is the untouched window, and each action appends the state it leaves.
    QList<QList<Shown>> states{everything(mainWindow())};
    for (const QString &action : actions.split(QLatin1Char(' '))) {
        const QStringList part = action.split(QLatin1Char(':'));
        if (part[0] == "key") {
            press(keyOf(part[1]));
        } else if (part[0] == "click" || part[0] == "up") {
            clickArrow(child<SpinArrows>(mainWindow(), part[1]),
                       part[0] == "up" ? SpinArrows::Arrow::Up : SpinArrows::Arrow::Down);
        } else if (part[0] == "hold") {
            auto *arrows = child<SpinArrows>(mainWindow(), part[1]);
            const QPoint lower = arrows->arrowRect(SpinArrows::Arrow::Down).center();
            QTest::mousePress(arrows, Qt::LeftButton, {}, lower);
            // The lower arrow is held until auto-repeat has counted at least 3, for up to three
            // seconds, and then released.
            QTRY_VERIFY_WITH_TIMEOUT(arrows->value() >= 3, 3000);
            QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
        } else {
            auto *box = child<QLineEdit>(mainWindow(), part[1]);
            box->setFocus();
            // The box's text is selected so that what is typed replaces it rather than adding to
            // it.
            box->selectAll();
            typeKeys(part[2]);
            press(part[0] == "enter" ? Qt::Key_Return : Qt::Key_Tab);
        }
        states << everything(mainWindow());
        // An action that changed nothing would make a step the undo walk could not tell apart, so
        // it fails here.
        QVERIFY2(states.last() != states[states.size() - 2], qPrintable(action + " changed nothing"));
    }
    // Each action must be exactly one history step, a whole hold included.
    QCOMPARE(mainWindow()->history()->count(), states.size() - 1);

    // From the box that has the focus as well as from the arrows.
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        mainWindow()->box(TG3)->setFocus();
        // On odd indices the focus moves on to t6's arrows, so undo is tried from both a box and
        // the arrows.
        if (i % 2)
            mainWindow()->arrows(t6)->setFocus();
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(describe(everything(mainWindow())), describe(states[i]));
    }
    // One Ctrl+Z more, at the bottom of the history, must leave the untouched window as it is.
    press(Qt::CTRL | Qt::Key_Z); // nothing left to take back
    QCOMPARE(describe(everything(mainWindow())), describe(states.first()));
    // The full comparison also catches differences that describe leaves out, such as zero values.
    QCOMPARE(everything(mainWindow()), states.first());

    for (qsizetype i = 1; i < states.size(); ++i) {
        // Redo alternates between Ctrl+Y on odd steps and Ctrl+Shift+Z on even steps, so both
        // shortcuts are used.
        press(i % 2 ? (Qt::CTRL | Qt::Key_Y) : (Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(describe(everything(mainWindow())), describe(states[i]));
    }
    QCOMPARE(everything(mainWindow()), states.last());
}

void TestCountHistory::undoNamesTheStep()
{
    auto *undo = child<QAction>(mainWindow(), QStringLiteral("undo"));
    auto *redo = child<QAction>(mainWindow(), QStringLiteral("redo"));
    // On a fresh window there is nothing to undo or redo.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    press(keyOf(QStringLiteral("t3")));
    // The mnemonic ampersand is stripped before comparing the step's name.
    QCOMPARE(textWithoutMnemonic(undo->text()), QStringLiteral("Undo 1st Serve Faults +1"));

    // Typing, not yet committed, becomes the step Ctrl+Z takes back.
    mainWindow()->box(TG2)->setFocus();
    typeKeys(QStringLiteral("7.5"));
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(mainWindow()->box(TG2)->text(), QString());
    QCOMPARE(textWithoutMnemonic(redo->text()), QStringLiteral("Redo Opponent's Winner typed \u201c7.5\u201d"));
    // Undoing the uncommitted typing leaves the earlier t3 step as the next undo.
    QCOMPARE(textWithoutMnemonic(undo->text()), QStringLiteral("Undo 1st Serve Faults +1"));
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(textWithoutMnemonic(redo->text()), QStringLiteral("Redo 1st Serve Faults +1"));
    QVERIFY(!undo->isEnabled());

    // An ampersand typed is shown, not taken for the menu item's mnemonic.
    typeKeys(QStringLiteral("1&2"));
    press(Qt::Key_Return);
    // With the mnemonic stripped, the typed ampersand must still appear as text.
    QCOMPARE(textWithoutMnemonic(undo->text()), QStringLiteral("Undo Opponent's Winner typed \u201c1&2\u201d"));
}

void TestCountHistory::undoLeavesTheSummaryAlone()
{
    press(keyOf(QStringLiteral("t1")));
    QVERIFY(viewSummary());
    const QStringList shown = page();
    QVERIFY(activate(mainWindow()));
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(mainWindow()->box(t1)->text(), QString());
    // Undo changes the count in the main window but leaves the summary page that was already shown
    // unchanged.
    QCOMPARE(page(), shown);
}

// F5 and Ctrl+Q do their work from a box too, where the box would take
// letters; the menus show them.
// Ctrl+Z in a box, before anything was ever counted, takes the typing back.
void TestCountHistory::typingOnAFreshWindowIsAStep()
{
    QLineEdit *box = mainWindow()->box(t5);
    box->setFocus();
    typeKeys(QStringLiteral("7"));
    // On a window with no counted steps, the uncommitted typing alone is the step Ctrl+Z takes
    // back, and Ctrl+Y restores it.
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(box->text(), QString());
    press(Qt::CTRL | Qt::Key_Y);
    QCOMPARE(box->text(), QStringLiteral("7"));
}

// A box's context menu undoes the counts' history, never the box alone.
void TestCountHistory::boxMenuUndoesTheHistory()
{
    QLineEdit *box = mainWindow()->box(t3);
    box->setFocus();
    typeKeys(QStringLiteral("12"));
    press(Qt::Key_Return);
    press(keyOf(QStringLiteral("W1")));

    // A keyboard-reason context menu event opens the box's menu without a mouse.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto *undo = child<QAction>(mainWindow(), QStringLiteral("undo"));
    auto *redo = child<QAction>(mainWindow(), QStringLiteral("redo"));
    // Every Undo or Redo item in the menu must be the window's own action, not the line edit's
    // built-in one.
    for (QAction *action : menu->actions()) {
        const QString text = textWithoutMnemonic(action->text());
        if (text.startsWith(QStringLiteral("Undo")) || text.startsWith(QStringLiteral("Redo")))
            QVERIFY2(action == undo || action == redo, "the box's own undo or redo");
    }
    QVERIFY(menu->actions().contains(undo));
    QVERIFY(menu->actions().contains(redo));
    // The last step was the W1 key, committed after t3's typed 12.
    QCOMPARE(textWithoutMnemonic(undo->text()), QStringLiteral("Undo Opponent Enforced Error +1"));
    undo->trigger();
    menu->close();
    QCOMPARE(mainWindow()->box(W1)->text(), QString());
    QCOMPARE(box->text(), QStringLiteral("12"));
    // Index 1 means one undo took back only the W1 step, leaving t3's entry in the history.
    QCOMPARE(mainWindow()->history()->index(), 1);
}

QTEST_MAIN(TestCountHistory)
#include "tst_counthistory.moc"
