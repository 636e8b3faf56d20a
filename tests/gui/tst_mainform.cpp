// SPDX-License-Identifier: MIT
// Mouse events take the window system's road, as a real mouse's do: the
// program then knows which buttons are down, and popups, modal dialogs and
// grabs take the mouse as they do from the user.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/gui/guitest.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using Arrow = SpinArrows::Arrow;

// Registering CounterId as a metatype lets it fill a QtTest data column through addColumn and be
// read back with QFETCH.
Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

// Lists only the timers registered for this object on the current thread's event dispatcher. While
// an arrow is held, a repeat timer shows up here, and an empty list means nothing is left to
// repeat.
QList<QAbstractEventDispatcher::TimerInfo> repeatTimers(QObject *arrows)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(arrows);
}

// What can take the mouse from a held arrow before the user lets go.
enum class MouseTaker { FileMenu, AboutBox, Warning, OtherWindow, HiddenWindow, Grab };

// The ways text comes into a box from the user.
enum class Entry { Typed, Pasted, PastedFromMenu, Dropped, InputMethod };

} // namespace

// Both enums feed data columns, so both need metatypes, just as CounterId does.
Q_DECLARE_METATYPE(MouseTaker)
Q_DECLARE_METATYPE(Entry)

class TestMainform : public WindowTest
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row of the table that its slot with the _data suffix builds.
    void arrows_data();
    void arrows();
    // Uses the same rows as arrows, one per counter.
    void arrowAtTopLimitChangesNothing_data() { arrows_data(); }
    void arrowAtTopLimitChangesNothing();
    void typedCountGoesOn_data();
    void typedCountGoesOn();
    void heldArrowRepeats();
    void heldArrowStopsWhenItLosesTheMouse_data();
    void heldArrowStopsWhenItLosesTheMouse();
    void boxDropsInvisibles_data();
    void boxDropsInvisibles();
    void middleClickPastesOnlyIntoSummaryFields_data();
    void middleClickPastesOnlyIntoSummaryFields();
    void keysStepAFocusedCounter_data();
    void keysStepAFocusedCounter();
    void wheelChangesNothing();
    void focusOrder();
    void layoutInTwips_data();
    void layoutInTwips();
    void menus();
    void aboutBox();
    void layoutFonts();

private:
    // Returns an int, which is why its failures go through QTest::qFail: QVERIFY expands to a bare
    // return, and that cannot compile in a function that returns a value.
    int loseTheMouse(MouseTaker taker, SpinArrows *arrows);
    void enter(Entry entry, QLineEdit *box, const QString &text);
};

void TestMainform::arrows_data()
{
    QTest::addColumn<CounterId>("id");
    // Each row is named for the counter's arrows, so a failure names the counter.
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

    // The box starts empty. Up is the arrow that counts down, so at zero it writes nothing and the
    // box stays empty rather than showing 0.
    clickArrow(arrows, Arrow::Up);
    QCOMPARE(box->text(), QString()); // already at 0: nothing changes

    clickArrow(arrows, Arrow::Down);
    QCOMPARE(box->text(), QStringLiteral("1"));
    clickArrow(arrows, Arrow::Down);
    QCOMPARE(box->text(), QStringLiteral("2"));
    clickArrow(arrows, Arrow::Up);
    QCOMPARE(box->text(), QStringLiteral("1"));
    clickArrow(arrows, Arrow::Up);
    // Once a count has been shown, coming back to zero writes "0"; only an untouched box is empty.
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
    // Setting the value writes it to the box. The typed text that follows replaces it, so the last
    // checks can tell whether the arrow wrote anything.
    arrows->setValue(maxCount);
    QCOMPARE(mainWindow()->box(id)->text(), QStringLiteral("32767"));
    typeInto(mainWindow()->box(id), QStringLiteral("typed"));

    QSignalSpy changes(arrows, &QAbstractSlider::valueChanged);
    // Down counts up, but the value is already at the limit. No valueChanged fires, and the typed
    // text is left as it was.
    clickArrow(arrows, Arrow::Down);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(arrows->value(), int(maxCount));
    QCOMPARE(mainWindow()->box(id)->text(), QStringLiteral("typed"));
}

void TestMainform::typedCountGoesOn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lower"); // the lower arrow, else the upper
    QTest::addColumn<QString>("shown");
    // Dropped onto the box while the focus stays on its arrows, which
    // showed 1 before; else typed into the box.
    QTest::addColumn<bool>("dropped");

    QTest::newRow("12, lower") << "12" << true << "13" << false;
    QTest::newRow("12, upper") << "12" << false << "11" << false;
    QTest::newRow("blanks around") << " 12 " << true << "13" << false;
    // The typed 7.5 is read as 8, so one step of the lower arrow gives 9.
    QTest::newRow("7.5 reads 8") << "7.5" << true << "9" << false;
    // The typed 32767 is already at the limit, so the lower arrow leaves it there.
    QTest::newRow("32767, lower") << "32767" << true << "32767" << false;
    QTest::newRow("0, upper") << "0" << false << "0" << false;
    // Texts that are no count give way to the arrows' own value of 0, so the lower arrow shows 1.
    // The same holds for 40000, which is above 32767, and for an empty box.
    QTest::newRow("no number") << "abc" << true << "1" << false;
    QTest::newRow("too large") << "40000" << true << "1" << false;
    QTest::newRow("empty") << "" << true << "1" << false;
    // The arrows show 1 first, and the dropped 2 lands before it, giving 21. One lower step then
    // gives 22.
    QTest::newRow("2 dropped before 1, arrows focused") << "2" << true << "22" << true;
}

// A count typed into a box is where counting goes on from; a text that is no
// count gives way to the arrows' own value.
void TestMainform::typedCountGoesOn()
{
    using enum CounterId;
    QFETCH(QString, typed);
    QFETCH(bool, lower);
    QFETCH(QString, shown);
    QFETCH(bool, dropped);

    QString entered = typed;
    if (dropped) {
        // This click makes the box show 1 before anything is dropped, the starting point the
        // dropped row assumes.
        clickArrow(mainWindow()->arrows(t3), Arrow::Down);
        mainWindow()->arrows(t3)->setFocus();
        enter(Entry::Dropped, mainWindow()->box(t3), typed);
        // The drop lands at the box's left edge, so the dropped text comes before the 1 already
        // shown.
        entered = typed + QStringLiteral("1");
        QCOMPARE(mainWindow()->box(t3)->text(), entered);
        QVERIFY(mainWindow()->arrows(t3)->hasFocus());
    } else {
        typeInto(mainWindow()->box(t3), typed);
    }
    clickArrow(mainWindow()->arrows(t3), lower ? Arrow::Down : Arrow::Up);
    QCOMPARE(mainWindow()->box(t3)->text(), shown);

    // Undo takes the step back to the text exactly as typed; redo brings it back.
    if (shown != entered) {
        QVERIFY(trigger(mainWindow(), QStringLiteral("undo")));
        QCOMPARE(mainWindow()->box(t3)->text(), entered);
        QVERIFY(trigger(mainWindow(), QStringLiteral("redo")));
        QCOMPARE(mainWindow()->box(t3)->text(), shown);
    }
}

void TestMainform::heldArrowRepeats()
{
    SpinArrows *arrows = mainWindow()->arrows(CounterId::W1);
    const QPoint lower = arrows->arrowRect(Arrow::Down).center();
    QTest::mousePress(arrows, Qt::LeftButton, {}, lower);
    // Reaching 2 also takes in the pause before the arrow starts repeating, so this wait is longer
    // than the speed check that follows.
    QTRY_VERIFY_WITH_TIMEOUT(arrows->value() >= 2, 3000);
    // Once repeating, as fast as a scroll bar's arrow: eight more steps take
    // 400 ms; a hold ten times slower would take four seconds.
    QElapsedTimer repeating;
    repeating.start();
    QTRY_VERIFY_WITH_TIMEOUT(arrows->value() >= 10, 5000);
    // The 2000 ms bound leaves room on a slow machine, yet still fails a repeat ten times slower
    // than intended.
    QVERIFY2(repeating.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(repeating.elapsed())));
    QVERIFY(!repeatTimers(arrows).isEmpty());
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
    // Released, the arrow has no timer left to repeat with.
    QCOMPARE(repeatTimers(arrows).size(), 0);
    // However many repeats ran, the box shows exactly the arrows' final value.
    QCOMPARE(mainWindow()->box(CounterId::W1)->text(), QString::number(arrows->value()));
}

void TestMainform::heldArrowStopsWhenItLosesTheMouse_data()
{
    QTest::addColumn<MouseTaker>("taker");
    QTest::newRow("File menu opened from the keyboard") << MouseTaker::FileMenu;
    QTest::newRow("About box") << MouseTaker::AboutBox;
    QTest::newRow("View Summary's warning") << MouseTaker::Warning;
    QTest::newRow("another window activated") << MouseTaker::OtherWindow;
    QTest::newRow("window hidden") << MouseTaker::HiddenWindow;
    QTest::newRow("mouse grabbed elsewhere") << MouseTaker::Grab;
}

// Something takes the mouse from the held arrow, then the user lets go
// wherever the release then goes. Yields the count when the arrow lost the
// mouse.
int TestMainform::loseTheMouse(MouseTaker taker, SpinArrows *arrows)
{
    // Two hundred milliseconds is about four repeats: long enough for a repeat that went on to
    // change the count.
    constexpr int stillHolding = 200;
    const QPoint lower = arrows->arrowRect(Arrow::Down).center();
    // Stays -1 if no case records a count, for example when no dialog is shown. The caller's check
    // for at least 3 then fails.
    int counted = -1;
    switch (taker) {
    case MouseTaker::FileMenu: {
        // As Alt, then Down, opens it; the release goes to the menu.
        auto *file = child<QMenu>(mainWindow(), QStringLiteral("file"));
        // The popup opens at the window's top-left corner, away from the arrows. With mouse events
        // routed through the window system, the release below reaches the open menu, not the
        // arrows.
        file->popup(mainWindow()->mapToGlobal(QPoint()));
        counted = arrows->value();
        QTest::qWait(stillHolding);
        QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
        file->close();
        break;
    }
    case MouseTaker::AboutBox:
    case MouseTaker::Warning: {
        // Judging by its name, this answerer is undone when the case's scope ends.
        DialogAnswers restoresTheAnswerer;
        // The lambda runs in place of the dialog's own loop. It shows the dialog as application
        // modal, so the dialog takes the mouse. It then notes the count, lets time pass, releases
        // over the dialog and accepts it.
        setDialogAnswerer([&](QDialog &dialog) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            counted = arrows->value();
            QTest::qWait(stillHolding);
            QTest::mouseRelease(&dialog, Qt::LeftButton);
            dialog.hide();
            return int(QDialog::Accepted);
        });
        // A box holding a text that is no count gives View Summary a warning to show. Without it
        // no dialog would appear and counted would stay -1.
        if (taker == MouseTaker::Warning)
            typeInto(mainWindow()->box(CounterId::t1), QStringLiteral("twelve"));
        const QString item = QString::fromLatin1(taker == MouseTaker::AboutBox ? "abst" : "sum1");
        if (!trigger(mainWindow(), item))
            QTest::qFail(qPrintable(item + QStringLiteral(" did not run")), __FILE__, __LINE__);
        break;
    }
    case MouseTaker::OtherWindow: {
        // The summary window serves as the other window. activate must succeed, or the case would
        // prove nothing.
        Form2 *other = windows().summaryWindow();
        other->show();
        if (!activate(other))
            QTest::qFail("the other window did not become active", __FILE__, __LINE__);
        counted = arrows->value();
        QTest::qWait(stillHolding);
        // The release goes to the window that took the focus, not to the arrows.
        QTest::mouseRelease(other, Qt::LeftButton);
        break;
    }
    case MouseTaker::HiddenWindow:
        // The window is hidden while the button is still down. It is shown again afterwards, so
        // the later checks find it as before.
        mainWindow()->hide();
        counted = arrows->value();
        QTest::qWait(stillHolding);
        QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
        mainWindow()->show();
        break;
    case MouseTaker::Grab: {
        QLineEdit *box = mainWindow()->box(CounterId::W3);
        // While the W3 box holds the grab, the release addressed to the arrows goes to the box
        // instead. Letting go of the grab keeps it from leaking into later tests.
        box->grabMouse();
        counted = arrows->value();
        QTest::qWait(stillHolding);
        QTest::mouseRelease(arrows, Qt::LeftButton, {}, lower);
        box->releaseMouse();
        break;
    }
    }
    return counted;
}

void TestMainform::heldArrowStopsWhenItLosesTheMouse()
{
    QFETCH(MouseTaker, taker);
    SpinArrows *arrows = mainWindow()->arrows(CounterId::W1);
    QTest::mousePress(arrows, Qt::LeftButton, {}, arrows->arrowRect(Arrow::Down).center());
    // Waiting for 3 makes sure the arrow is repeating, not just stepping on the press, before the
    // mouse is taken.
    QTRY_VERIFY_WITH_TIMEOUT(arrows->value() >= 3, 3000); // repeating

    const int counted = loseTheMouse(taker, arrows);
    QVERIFY(counted >= 3);
    QTest::qWait(400); // eight repeats, had it gone on
    // The count must have stopped at the moment the mouse was taken. Any repeat during the 200 ms
    // hold or the 400 ms wait would raise it.
    QCOMPARE(arrows->value(), counted);
    QCOMPARE(mainWindow()->box(CounterId::W1)->text(), QString::number(counted));
    // Stopping must also remove the repeat timer, not just ignore it.
    QCOMPARE(repeatTimers(arrows).size(), 0);
}

void TestMainform::boxDropsInvisibles_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // after "7" was typed

    const QString overrideAndDigits = QStringLiteral("1\u202E2");
    // With "7" already in the box, the override is dropped and the digits 1 and 2 are appended,
    // giving 712.
    QTest::newRow("typed right-to-left override") << Entry::Typed << overrideAndDigits << "712";
    QTest::newRow("pasted right-to-left override") << Entry::Pasted << overrideAndDigits << "712";
    QTest::newRow("pasted backspace") << Entry::Pasted << QStringLiteral("12\u00083") << "7123";
    // Each row mixes digits with an invisible or control character. Only the digits reach the box,
    // after the 7 or, for the dropped row, before it.
    QTest::newRow("pasted from the menu") << Entry::PastedFromMenu << QStringLiteral("4\u001F5") << "745";
    QTest::newRow("dropped before") << Entry::Dropped << QStringLiteral("\u200E8\u200B") << "87";
    QTest::newRow("input method") << Entry::InputMethod << QStringLiteral("\u20669\u2069") << "79";
    // Spaces and tabs are not invisible characters and are kept as entered.
    QTest::newRow("blanks stay") << Entry::Pasted << QStringLiteral(" 1\t2 ") << "7 1\t2 ";
}

void TestMainform::enter(Entry entry, QLineEdit *box, const QString &text)
{
    switch (entry) {
    case Entry::Typed: {
        // One key event carries the whole text at once. The box inserts the event's text, whatever
        // its key code says.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, text);
        QApplication::sendEvent(box, &key);
        break;
    }
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::PastedFromMenu: {
        QGuiApplication::clipboard()->setText(text);
        // A context menu event at the box's centre opens the box's own popup menu, as a right
        // click would.
        QContextMenuEvent click(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &click);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        // The item is found by its displayed text, with the ampersand that marks its mnemonic.
        // QVERIFY in this void function returns early if no popup or no Paste item is found.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Entry::Dropped: {
        QMimeData dragged;
        dragged.setText(text);
        // Dropping one pixel in from the left edge puts the text before anything already in the
        // box.
        const QPoint start(1, box->height() / 2);
        // The drag enter must come first; without it the box would not accept the drop that
        // follows.
        QDragEnterEvent drag(start, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drag);
        QDropEvent drop(start, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case Entry::InputMethod: {
        // Only a commit string is set, with no text being composed, as when an input method
        // finishes a word.
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(box, &composed);
        break;
    }
    }
}

// The box shows what is read, and the entry is still one step of the
// counts' history.
void TestMainform::boxDropsInvisibles()
{
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QLineEdit *box = mainWindow()->box(CounterId::W2);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_7);
    // Return after the 7 fixes the starting text that the Ctrl+Z below must come back to.
    QTest::keyClick(box, Qt::Key_Return);
    enter(entry, box, text);
    QCOMPARE(box->text(), shown);
    // A single undo removes the whole entry, whatever road it took in, and the redo brings back
    // the cleaned text, not the raw one.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(box->text(), shown);
}

void TestMainform::middleClickPastesOnlyIntoSummaryFields_data()
{
    QTest::addColumn<bool>("counter");
    QTest::newRow("counter box") << true;
    QTest::newRow("summary field") << false;
}

// On X11 a middle click, easily given by pressing the wheel, pastes the
// selection. The summary's fields hold the user's own text and keep it; a
// counter box is changed by no middle click, nor is its cursor moved.
void TestMainform::middleClickPastesOnlyIntoSummaryFields()
{
    QFETCH(bool, counter);
    QLineEdit *box = mainWindow()->box(CounterId::W3);
    if (!counter) {
        Form2 *summary = windows().summaryWindow();
        summary->show();
        QVERIFY(QTest::qWaitForWindowExposed(summary));
        box = summary->field(1);
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The skip comes after the summary window is shown, so both rows reach it the same way.
    if (!clipboard->supportsSelection())
        QSKIP("This platform has no selection, so a middle click has nothing to paste; ctest runs this under X.");
    // The cursor is set in the middle, so it can be seen whether the click moved it.
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(1);
    clipboard->setText(QStringLiteral("5"), QClipboard::Selection);
    // Proves the selection really holds the text before anything depends on it.
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("5"));

    // The click lands near the right edge, so a paste that follows the click goes after "12" and
    // gives "125".
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
    if (counter) {
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(box->cursorPosition(), 1);
    } else {
        QCOMPARE(box->text(), QStringLiteral("125"));
    }
}

void TestMainform::keysStepAFocusedCounter_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("down") << QList<int>{Qt::Key_Down} << "1";
    // Each Page Down steps by one here, so two of them show 2.
    QTest::newRow("page down") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << "2";
    QTest::newRow("down then up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "1";
    QTest::newRow("page up back to zero") << QList<int>{Qt::Key_Down, Qt::Key_PageUp} << "0";
    // Going lower than zero writes nothing, so the box stays empty.
    QTest::newRow("up at zero") << QList<int>{Qt::Key_Up, Qt::Key_PageUp} << "";
    // None of these keys steps the counter.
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
    // The value starts at 5, away from zero and the limit, so a step either way would show.
    arrows->setValue(5);
    const QPoint centre = arrows->rect().center();
    // The deltas are one notch each way, then three notches, all in angle units of 120 per notch.
    for (int delta : {-120, 120, -360}) {
        QWheelEvent wheel(centre, arrows->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(arrows, &wheel);
    }
    QCOMPARE(arrows->value(), 5);
}

void TestMainform::focusOrder()
{
    // Object names in the order Tab reaches them from where tabWalk starts.
    const QStringList expected =
        QStringLiteral("t1 S1 t2 S2 t3 S3 t5 S5 t6 S6 S7 t7 S4 t4 S8 T8 SG1 TG1 SG2 TG2 SG3 TG3 W1 SW1 W2 SW3 W3 SW4")
            .split(QLatin1Char(' '));
    // The walk is as long as the list, so an extra or missing stop shows up as a mismatch.
    QCOMPARE(tabWalk(mainWindow(), int(expected.size())), expected);
}

void TestMainform::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsBox"); // relative to the client area

    // Controls in a frame are given by their place in the client area. The two labels are given as
    // their frame's corner plus their offset inside it.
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

    // Fifteen twips make one pixel here, and QPoint and QSize round on division. For example,
    // Frame1's (120, 720, 2655, 3255) becomes (8, 48, 177, 217).
    const QRect expected(twipsBox.topLeft() / 15, twipsBox.size() / 15);
    QWidget *client = mainWindow()->centralWidget();
    // 6945 by 4575 twips is 463 by 305 pixels.
    QCOMPARE(client->size(), QSize(6945, 4575) / 15);

    // The placement must hold at the window's own size, at a larger size and at a smaller one, so
    // nothing moves or stretches with the window.
    for (const QSize &windowSize : {mainWindow()->size(), QSize(900, 700), QSize(300, 200)}) {
        mainWindow()->resize(windowSize);
        QWidget *widget = child<QWidget>(mainWindow(), name);
        // The position is mapped into the client area, which takes in any frames the widget sits
        // in.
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

    // Every menu and every item, in their order, each with one mnemonic.
    QStringList bar;
    QStringList mnemonics;
    // Entries are written as objectName=Title:item=Text,... so the order and the names of every
    // menu and item are checked in one comparison.
    for (QAction *menu : mainWindow()->menuBar()->actions()) {
        QStringList items;
        for (QAction *item : menu->menu()->actions()) {
            items << item->objectName() + QLatin1Char('=') + textWithoutMnemonic(item->text());
            // The raw texts, ampersands included, are gathered for the single-mnemonic check
            // below.
            mnemonics << item->text();
        }
        bar << menu->menu()->objectName() + QLatin1Char('=') + textWithoutMnemonic(menu->text()) + QLatin1Char(':')
                + items.join(',');
        mnemonics << menu->text();
    }
    QCOMPARE(bar,
             (QStringList{"file=File:sum1=View Summary,Exit=Exit", "edit=Edit:undo=Undo,redo=Redo",
                          "ab=About:abst=About Pelorin,keys=Keys..."}));
    // Exactly one ampersand per text means one mnemonic.
    for (const QString &text : mnemonics)
        QVERIFY2(text.count(QLatin1Char('&')) == 1, qPrintable(text));
}

void TestMainform::aboutBox()
{
    // Records every dialog the program shows instead of running it, so the About item returns at
    // once.
    DialogAnswers answers;
    QVERIFY(trigger(mainWindow(), QStringLiteral("abst")));
    QCOMPARE(answers.shown.size(), 1);
    const DialogAnswers::Shown &about = answers.shown.first();
    QCOMPARE(about.title, QStringLiteral("About Pelorin"));
    // The text must begin with the expected words and carry more after them.
    QVERIFY2(about.text.startsWith(QStringLiteral(" Pelorin Varnel")), qPrintable(about.text));
    QVERIFY(about.text.size() > QStringLiteral(" Pelorin Varnel").size());
    QCOMPARE(about.icon, int(QMessageBox::NoIcon));
    QCOMPARE(about.buttons, int(QMessageBox::Ok));
}

void TestMainform::layoutFonts()
{
    // The caption font is asked for by its layout name and drawn with the
    // free substitute the set-up installs.
    const auto *caption = child<QLabel>(mainWindow(), QStringLiteral("Label1"));
    QCOMPARE(caption->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(caption->font().pointSizeF(), 8.0);
    // QFontInfo gives the family actually matched, while font().family() gives only the one asked
    // for.
    QCOMPARE(QFontInfo(caption->font()).family(), QStringLiteral("Liberation Sans"));
}

// Creates the application object and runs each private slot in turn as a test. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
