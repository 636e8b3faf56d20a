// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/counting/keyrouter.h"
#include "ui/windows/dialogs.h"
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

Q_DECLARE_METATYPE(pelorin::CounterId)

namespace {

// Each counter's key, written out: a slip in the program's own table shows.
struct Letter {
    CounterId id;
    Qt::Key key;
    const char *name;
};
constexpr Letter letters[] = {
    {t1, Qt::Key_S, "S"},  {t2, Qt::Key_D, "D"}, {t3, Qt::Key_F, "F"}, {t4, Qt::Key_G, "G"},  {t5, Qt::Key_X, "X"},
    {t6, Qt::Key_C, "C"},  {t7, Qt::Key_V, "V"}, {T8, Qt::Key_B, "B"}, {TG1, Qt::Key_U, "U"}, {TG2, Qt::Key_I, "I"},
    {TG3, Qt::Key_O, "O"}, {W1, Qt::Key_J, "J"}, {W2, Qt::Key_K, "K"}, {W3, Qt::Key_L, "L"},
};

QStringList boxTexts(const Mainform *main)
{
    QStringList texts;
    for (const CounterInfo &info : counters)
        texts << main->box(info.id)->text();
    return texts;
}

void openContextMenu(QWidget *widget)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
}

// A key event as a window system delivers it, with its own timestamp: S,
// or D where other is set.
bool overrideTaken(QWidget *widget, QEvent::Type type, ulong timestamp, bool autoRepeat = false, bool other = false)
{
    QKeyEvent event(type, other ? Qt::Key_D : Qt::Key_S, Qt::NoModifier, other ? 40 : 39, other ? 0x64 : 0x73, 0,
                    other ? QStringLiteral("d") : QStringLiteral("s"), autoRepeat);
    event.setTimestamp(timestamp);
    if (type == QEvent::ShortcutOverride)
        event.ignore();
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace

class TestKeyRouter : public WindowTest
{
    Q_OBJECT

private slots:
    void eachCounterHasItsLetter_data();
    void eachCounterHasItsLetter();
    void countingKeyClosesAnyMenu_data();
    void countingKeyClosesAnyMenu();
    void altStillOpensTheMenus();
    void summaryWindowCounts();
    void summaryFieldsStillTakeText();
    void heldKeyIsOnePress_data();
    void heldKeyIsOnePress();
    void repeatsNeverCount();
    void modalDialogKeepsItsKeys();
    void usPlaces_data();
    void usPlaces();
};

void TestKeyRouter::eachCounterHasItsLetter_data()
{
    QTest::addColumn<CounterId>("id");
    QTest::addColumn<int>("key");
    for (const Letter &letter : letters)
        QTest::addRow("%s %s", counterInfo(letter.id).box, letter.name) << letter.id << int(letter.key);
}

// The pattern of the README's key tables, one counter at a time.
void TestKeyRouter::eachCounterHasItsLetter()
{
    QFETCH(CounterId, id);
    QFETCH(int, key);
    mainWindow()->box(TG3)->setFocus();
    press(Qt::Key(key));
    QStringList expected(counterCount, QString());
    expected[int(id)] = QStringLiteral("1");
    if (id != TG3)
        QCOMPARE(boxTexts(mainWindow()), expected);
    else
        QCOMPARE(mainWindow()->box(TG3)->text(), QStringLiteral("1"));
}

void TestKeyRouter::countingKeyClosesAnyMenu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("File") << "file";
    QTest::newRow("Edit") << "edit";
    QTest::newRow("About") << "ab";
    QTest::newRow("a box's context menu") << "box";
    QTest::newRow("summary, Print") << "Print";
    QTest::newRow("a summary field's context menu") << "field";
}

// With a menu open, a counting key closes it and counts; it never chooses
// an item (X was Exit, U Undo, K the keys overview).
void TestKeyRouter::countingKeyClosesAnyMenu()
{
    QFETCH(QString, menu);
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    const QStringList page = this->page();
    for (const Letter &letter : letters) {
        const int stepsBefore = mainWindow()->history()->count();
        if (menu == QLatin1String("box")) {
            mainWindow()->box(W1)->setFocus();
            openContextMenu(mainWindow()->box(W1));
        } else if (menu == QLatin1String("field")) {
            // Clicked, as the user picks the window.
            QTest::mouseClick(summary->field(2), Qt::LeftButton);
            summary->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(summary));
            summary->field(2)->setFocus();
            openContextMenu(summary->field(2));
        } else {
            QWidget *window = menu == QLatin1String("Print") ? static_cast<QWidget *>(summary) : mainWindow();
            if (window == summary)
                QTest::mouseClick(summary->field(1), Qt::LeftButton); // the user picks the window
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            auto *opened = child<QMenu>(window, menu);
            opened->popup(window->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(opened));
        }
        QVERIFY2(QApplication::activePopupWidget(), letter.name);
        press(letter.key);
        QVERIFY2(!QApplication::activePopupWidget(), letter.name);
        QCOMPARE(mainWindow()->box(letter.id)->text(), QStringLiteral("1"));
        QCOMPARE(mainWindow()->history()->count(), stepsBefore + 1);
    }
    QCOMPARE(programEnds(), 0);
    QCOMPARE(this->page(), page);
    QStringList everyOne(counterCount, QStringLiteral("1"));
    QCOMPARE(boxTexts(mainWindow()), everyOne);
}

// Alt with a letter keeps its menu meaning, counting letters included.
void TestKeyRouter::altStillOpensTheMenus()
{
    press(Qt::ALT | Qt::Key_F);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("file"));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QStringList untouched(counterCount, QString());
    QCOMPARE(boxTexts(mainWindow()), untouched);
}

// A glance at the page, a click into it, and counting goes on; the page's
// fields never take a counting key.
void TestKeyRouter::summaryWindowCounts()
{
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QTest::mouseClick(summary->field(1), Qt::LeftButton); // the user picks the window
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    summary->field(1)->setFocus();
    const QStringList page = this->page();
    for (const Letter &letter : letters)
        press(letter.key);
    QCOMPARE(this->page(), page);
    QStringList everyOne(counterCount, QStringLiteral("1"));
    QCOMPARE(boxTexts(mainWindow()), everyOne);
    QCOMPARE(QApplication::activeWindow(), summary);
}

// What the user types into the page still goes there: Shift with a
// counting letter, any other letter, digits.
void TestKeyRouter::summaryFieldsStillTakeText()
{
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QTest::mouseClick(summary->field(4), Qt::LeftButton); // the user picks the window
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QLineEdit *field = summary->field(4);
    field->setFocus();
    field->clear();
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_S, QStringLiteral("S"), Qt::ShiftModifier);
    QTest::keyClicks(field, QStringLiteral("k 12 weak"));
    QCOMPARE(field->text(), QStringLiteral("S 12 wea"));
    QCOMPARE(mainWindow()->box(W2)->text(), QStringLiteral("2"));
    QCOMPARE(mainWindow()->box(t1)->text(), QString());
}

void TestKeyRouter::heldKeyIsOnePress_data()
{
    // Press and release times in ms, in the order the window system gives
    // them: "p100" a press, "r250" a release, "a140" a press it marks as a
    // repeat, all of S; "P" and "R" a press and a release of D. Each press
    // with whether it counts.
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("counts"); // one letter a press: y counts, n does not

    QTest::newRow("press, release, press") << "p100 r200 p900 r950"
                                           << "yy";
    QTest::newRow("repeats without releases") << "p100 p760 p800 p840 r900"
                                              << "ynnn";
    QTest::newRow("repeats marked as such") << "p100 a760 a800 r900"
                                            << "ynn";
    QTest::newRow("a release at the next press's moment") << "p100 r760 p760 r800 p800 r1000"
                                                          << "ynn";
    QTest::newRow("a release never seen") << "p100 p9000"
                                          << "yy";
    QTest::newRow("released, then at once again") << "p100 r200 p201 r300"
                                                  << "yy";
    // "d": Pelorin loses the keyboard to another program, where the key is
    // let go unseen.
    QTest::newRow("let go in another program") << "p100 d p900 r950"
                                               << "yy";
    // A key macro: every key let go before the next, all in one millisecond.
    QTest::newRow("S D S D S at one instant") << "p100 r100 P100 R100 p100 r100 P100 R100 p100 r100"
                                              << "yyyyy";
    QTest::newRow("S S at one instant, D pressed between") << "p100 r100 P100 p100 R100 r100"
                                                           << "yyy";
}

// The verdict shows in the shortcut override: a repeat is claimed before
// any shortcut can take it, a fresh press is left to the counting keys.
void TestKeyRouter::heldKeyIsOnePress()
{
    QFETCH(QString, events);
    QFETCH(QString, counts);
    QLineEdit *box = mainWindow()->box(t4);
    box->setFocus();
    QString verdicts;
    for (const QString &event : events.split(QLatin1Char(' '))) {
        if (event == QLatin1String("d")) {
            QEvent deactivated(QEvent::ApplicationDeactivate);
            QApplication::sendEvent(qApp, &deactivated);
            continue;
        }
        const ulong at = event.mid(1).toULong();
        const QChar kind = event.front().toLower();
        const bool other = event.front().isUpper();
        if (kind == QLatin1Char('r')) {
            overrideTaken(box, QEvent::KeyRelease, at, false, other);
            continue;
        }
        const bool repeat = overrideTaken(box, QEvent::ShortcutOverride, at, kind == QLatin1Char('a'), other);
        verdicts += repeat ? QLatin1Char('n') : QLatin1Char('y');
        // The key press that follows the override it was not claimed in.
        if (!repeat)
            overrideTaken(box, QEvent::KeyPress, at, false, other);
    }
    QCOMPARE(verdicts, counts);
}

// Synthesized presses without a release, as a window system with
// detectable repeat sends them: one count.
void TestKeyRouter::repeatsNeverCount()
{
    mainWindow()->box(t2)->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_K);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_K);
    QCOMPARE(mainWindow()->box(W2)->text(), QStringLiteral("1"));
    QCOMPARE(mainWindow()->box(t2)->text(), QString());
    press(Qt::Key_K);
    QCOMPARE(mainWindow()->box(W2)->text(), QStringLiteral("2"));
}

// A dialog in front keeps the keyboard: a letter there counts nothing.
void TestKeyRouter::modalDialogKeepsItsKeys()
{
    int shown = 0;
    setDialogAnswerer([&shown](QDialog &dialog) {
        ++shown;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_S);
        QTest::keyClick(&dialog, Qt::Key_K);
        dialog.hide();
        return int(QDialog::Accepted);
    });
    QVERIFY(trigger(mainWindow(), QStringLiteral("abst")));
    QCOMPARE(shown, 1);
    QStringList untouched(counterCount, QString());
    QCOMPARE(boxTexts(mainWindow()), untouched);
}

void TestKeyRouter::usPlaces_data()
{
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("counter"); // -1 for none
    // X11 and Wayland key codes of a US keyboard's letters.
    QTest::newRow("S") << 39 << int(t1);
    QTest::newRow("D") << 40 << int(t2);
    QTest::newRow("F") << 41 << int(t3);
    QTest::newRow("G") << 42 << int(t4);
    QTest::newRow("X") << 53 << int(t5);
    QTest::newRow("C") << 54 << int(t6);
    QTest::newRow("V") << 55 << int(t7);
    QTest::newRow("B") << 56 << int(T8);
    QTest::newRow("U") << 30 << int(TG1);
    QTest::newRow("I") << 31 << int(TG2);
    QTest::newRow("O") << 32 << int(TG3);
    QTest::newRow("J") << 44 << int(W1);
    QTest::newRow("K") << 45 << int(W2);
    QTest::newRow("L") << 46 << int(W3);
    QTest::newRow("A") << 38 << -1;
    QTest::newRow("E") << 26 << -1;
    QTest::newRow("M") << 58 << -1;
    QTest::newRow("semicolon") << 47 << -1;
    QTest::newRow("none") << 0 << -1;
}

// Where the desktop has no Latin layout, a key counts by its place.
void TestKeyRouter::usPlaces()
{
    QFETCH(int, scanCode);
    QFETCH(int, counter);
    const std::optional<CounterId> found = counterAtUsPlace(quint32(scanCode));
    QCOMPARE(found ? int(*found) : -1, counter);
}

QTEST_MAIN(TestKeyRouter)
#include "tst_keyrouter.moc"
