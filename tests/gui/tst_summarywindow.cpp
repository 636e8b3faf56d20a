// SPDX-License-Identifier: MIT
#include "tests/expectedpages.h"
#include "tests/gui/guitest.h"
#include "ui/print/summaryprint.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

class TestSummaryWindow : public WindowTest
{
    Q_OBJECT

private slots:
    void endToEnd();
    void oneCounterChangesOnlyItsFigures();
    void freshStartShowsZeros();
    void refusedBox_data();
    void refusedBox();
    void refusedTotal_data();
    void refusedTotal();
    void refusalKeepsAnOpenPage();
    void closeAndReopen();
    void comesToTheFrontKeyboardStays();
    void keyboardTakenBackFromSummary();
    void windowKeysFromSummary();
    void dialogGivesKeyboardBack();
    void windowLayout();
    void focusOrder();
    void printsWhatTheWindowShows();
    void cancelledPrintWritesNothing();
    void commaLocale();
    void ownDigitsLocale();
    void digitsTheFontsDraw_data();
    void digitsTheFontsDraw();

private:
    void countWorkedMatch();
};

// The larger worked match, half by arrows and half typed the way people type.
void TestSummaryWindow::countWorkedMatch()
{
    // The Down arrow adds one per click: TG1 goes from a typed 8 to 9 in
    // oneCounterChangesOnlyItsFigures. So CounterId 0 to 6 end at their workedMatch entries.
    for (int i = 0; i < 7; ++i) {
        for (int n = 0; n < workedMatch[i]; ++n)
            clickArrow(mainWindow()->arrows(CounterId(i)), SpinArrows::Arrow::Down);
    }
    // An empty box is accepted rather than refused; endToEnd checks that this worked match raises
    // no dialog.
    typeInto(mainWindow()->box(T8), QString());
    typeInto(mainWindow()->box(TG1), QStringLiteral("8"));
    // Spaces around a number are accepted, so this reads as 6. commaLocale types " -6,4 " the same
    // way.
    typeInto(mainWindow()->box(TG2), QStringLiteral(" 6 "));
    // A fraction is rounded to a whole count, 1.4 giving 1.
    typeInto(mainWindow()->box(TG3), QStringLiteral("1.4"));
    // A negative count is taken. refusedBox_data refuses negatives only once their size passes
    // 32767, and -32768 is one of those.
    typeInto(mainWindow()->box(W1), QStringLiteral("-5"));
    typeInto(mainWindow()->box(W2), QStringLiteral("6.5e0")); // half to even: 6
    clickArrow(mainWindow()->arrows(W2), SpinArrows::Arrow::Down);
    clickArrow(mainWindow()->arrows(W2), SpinArrows::Arrow::Down);
    clickArrow(mainWindow()->arrows(W2), SpinArrows::Arrow::Up); // the arrows' own 1 replaces the typed text
    // Typing last leaves W2 at the typed 7, whatever the arrow clicks before it did to the box.
    typeInto(mainWindow()->box(W2), QStringLiteral("7"));
    // 2.5 rounds half to even, giving 2 and not 3.
    typeInto(mainWindow()->box(W3), QStringLiteral("2.5"));
}

void TestSummaryWindow::endToEnd()
{
    DialogAnswers answers;
    countWorkedMatch();
    QVERIFY(viewSummary());
    // DialogAnswers records each dialog shown while it lives. An empty list means every box of the
    // worked match passed without a warning.
    QVERIFY(answers.shown.isEmpty());
    Form2 *summary = summaryWindow();
    QVERIFY(summary && summary->isVisible());
    // The window is not modal, so the main window stays usable; after the second View Summary it
    // is still enabled.
    QVERIFY(!summary->isModal());
    QCOMPARE(page(), workedMatchPage);
    // A long figure shows its leading digits.
    QCOMPARE(summary->field(5)->cursorPosition(), 0);

    // Text typed into a figure field is written over by the next View Summary. The same window
    // object is reused rather than a second one built.
    summary->field(3)->setText(QStringLiteral("typed over"));
    QVERIFY(viewSummary());
    QCOMPARE(page(), workedMatchPage);
    QCOMPARE(summaryWindow(), summary);
    QVERIFY(mainWindow()->isEnabled());
}

void TestSummaryWindow::oneCounterChangesOnlyItsFigures()
{
    countWorkedMatch();
    QVERIFY(viewSummary());
    clickArrow(mainWindow()->arrows(TG1), SpinArrows::Arrow::Down); // typed 8, counted on
    QCOMPARE(mainWindow()->box(TG1)->text(), QStringLiteral("9"));
    QCOMPARE(page(), workedMatchPage); // nothing changes until the next View Summary

    QVERIFY(viewSummary());
    // Page indices are figure numbers minus one, as printsWhatTheWindowShows reads
    // workedMatchPage[figure - 1]. So these are figures 11, 13, 14 and 15, and every other figure
    // must match the earlier page.
    QStringList expected = workedMatchPage;
    expected[10] = "36"; // played
    expected[12] = "18"; // lost
    expected[13] = "11"; // enforced errors
    expected[14] = "22.9166666666667";
    QCOMPARE(page(), expected);
}

void TestSummaryWindow::freshStartShowsZeros()
{
    // With nothing counted, the page still builds without any warning.
    DialogAnswers answers;
    QVERIFY(viewSummary());
    QVERIFY(answers.shown.isEmpty());
    QCOMPARE(page(), nothingCountedPage);
}

void TestSummaryWindow::refusedBox_data()
{
    // A row names a box by its object name and gives the text typed into it. It also gives a
    // fragment the warning must contain; the fragment is matched with contains, so later rows
    // check only the part they are about.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << "t3"
                             << "abc"
                             << "\"1st Serve Faults\" under Service Game holds \"abc\", which is not a number";
    QTest::newRow("nan") << "T8"
                         << "nan"
                         << "\"2nd Serve Lets\" under Service Game holds \"nan\", which is not a number";
    QTest::newRow("too large") << "W3"
                               << "40000"
                               << "\"Misc.\" under Points Won holds \"40000\", which is more than 32767";
    // 32767.5 rounds half to even to 32768, so rounding comes before the range check and pushes
    // this value over.
    QTest::newRow("rounds over")
        << "TG2"
        << "32767.5"
        << "\"Opponent's Winner\" under Points Lost holds \"32767.5\", which is more than 32767";
    QTest::newRow("markup stays text") << "W1"
                                       << "<b>5</b>"
                                       << "holds \"<b>5</b>\", which is not a number";
    QTest::newRow("negative too large") << "t5"
                                        << "-40000"
                                        << "holds \"-40000\", which is more than 32767 in size.";
    // -32768 fits a 16-bit integer, but its size, 32768, passes the limit, so negatives are held
    // to the same bound as positives.
    QTest::newRow("smallest 16-bit") << "t6"
                                     << "-32768"
                                     << "holds \"-32768\", which is more than 32767 in size.";
    // 1e309 lies past the range of a double, yet the warning calls it too large rather than not a
    // number.
    QTest::newRow("beyond a double") << "t7"
                                     << "1e309"
                                     << "holds \"1e309\", which is more than 32767.";
    // Invisible or direction-changing characters are written out as <U+XXXX> in the quote, so the
    // user sees why a box that looks numeric is refused.
    QTest::newRow("marks shown") << "TG1"
                                 << "\u200e3x"
                                 << "holds \"<U+200E>3x\", which is not a number";
    // The QString is built by hand because a NUL inside a string literal would end it early.
    QTest::newRow("NUL shown") << QString("TG3") << QString(QChar(0)) + "3x"
                               << "holds \"<U+0000>3x\", which is not a number";
    QTest::newRow("override shown") << "W2"
                                    << "\u202eabc"
                                    << "holds \"<U+202E>abc\", which is not a number.";
    // 1000 letters are cut to 39 followed by an ellipsis, so the quote keeps at most 39 UTF-16
    // units of the typed text.
    QTest::newRow("long text shortened") << "t1" << QString(1000, QLatin1Char('x'))
                                         << "holds \"" + QString(39, QLatin1Char('x')) + QChar(0x2026) + "\"";
    // What draws as nothing is written out, so that "7" is not refused
    // while it looks like 7.
    QTest::newRow("variation selector shown") << "TG2"
                                              << "7\ufe0f"
                                              << "holds \"7<U+FE0F>\", which is not a number";
    QTest::newRow("grapheme joiner shown") << "TG3"
                                           << "7\u034f"
                                           << "holds \"7<U+034F>\", which is not a number";
    // A quote is cut between characters, never inside one.
    const QString ball = QString::fromUcs4(U"\U0001f3be");
    // The ball takes two UTF-16 units, and 38 + 2 = 40 would pass 39. So the whole ball is dropped
    // and the quote stops after the 38 letters.
    QTest::newRow("emoji kept whole") << "t4" << QString(38, QLatin1Char('x')) + ball + "x"
                                      << "holds \"" + QString(38, QLatin1Char('x')) + QChar(0x2026) + "\"";
    // The e with its two combining accents spans units 39 to 41. The whole cluster is dropped, not
    // just the accents.
    QTest::newRow("accented letter kept whole") << "t5" << QString(38, QLatin1Char('x')) + "e\u0301\u0301x"
                                                << "holds \"" + QString(38, QLatin1Char('x')) + QChar(0x2026) + "\"";
    // 37 letters and the two-unit ball come to exactly 39 units, so the ball is kept and the
    // ellipsis follows it directly.
    QTest::newRow("whole characters up to the cut")
        << "t6" << QString(37, QLatin1Char('x')) + ball + QString(10, QLatin1Char('x'))
        << "holds \"" + QString(37, QLatin1Char('x')) + ball + QChar(0x2026) + "\"";
}

void TestSummaryWindow::refusedBox()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);

    DialogAnswers answers;
    // The offending box is found by object name, so the rows name boxes as the window names them.
    auto *offending = child<QLineEdit>(mainWindow(), box);
    // A valid count in another box lets the test check that a refusal changes nothing outside the
    // offending box.
    typeInto(mainWindow()->box(t2), QStringLiteral("4"));
    typeInto(offending, text);
    QVERIFY(viewSummary());

    // Exactly one dialog appears: a warning under the program's title whose text both names the
    // fault and says what a box may hold.
    QCOMPARE(answers.shown.size(), 1);
    const DialogAnswers::Shown &shown = answers.shown.first();
    QCOMPARE(shown.title, QStringLiteral("Pelorin"));
    QCOMPARE(shown.icon, int(QMessageBox::Warning));
    QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("whole number from 0 to 32767")), qPrintable(shown.text));

    // No summary window built, no box changed, the offending one ready to mend.
    QVERIFY(!summaryWindow());
    QCOMPARE(offending->text(), text);
    QCOMPARE(mainWindow()->box(t2)->text(), QStringLiteral("4"));
    // Focus and a full selection on the offending box mean the user's next keystrokes replace the
    // bad text.
    QCOMPARE(QApplication::focusWidget(), offending);
    QCOMPARE(offending->selectedText(), text);
}

void TestSummaryWindow::refusedTotal_data()
{
    QTest::addColumn<QStringList>("boxes"); // name=text pairs
    QTest::addColumn<QString>("figure");

    // 1 + 32767 = 32768 serves is one past the limit, though each box alone is in range.
    QTest::newRow("serves") << QStringList{"t1=1", "t2=32767"} << "\"Total # of Serves\"";
    // The three boxes add up to 35001, past 32767.
    QTest::newRow("points played") << QStringList{"t1=1", "TG1=30000", "W1=5000"} << "\"Total Points Played\"";
    // The service totals are checked before the rally boxes are read.
    QTest::newRow("serves before a bad rally box")
        << QStringList{"t3=20000", "t4=20000", "W2=x"} << "\"Total # of Serves\"";
}

void TestSummaryWindow::refusedTotal()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, figure);

    DialogAnswers answers;
    // section('=', 0, 0) is the name before the first '=', and section('=', 1) is everything after
    // it.
    for (const QString &pair : boxes)
        typeInto(child<QLineEdit>(mainWindow(), pair.section('=', 0, 0)), pair.section('=', 1));
    QVERIFY(viewSummary());

    QCOMPARE(answers.shown.size(), 1);
    QCOMPARE(answers.shown.first().title, QStringLiteral("Pelorin"));
    QVERIFY2(answers.shown.first().text.contains(figure), qPrintable(answers.shown.first().text));
    // No summary window is built when a total is refused. The loop then checks that every typed
    // box kept its text.
    QVERIFY(!summaryWindow());
    for (const QString &pair : boxes)
        QCOMPARE(child<QLineEdit>(mainWindow(), pair.section('=', 0, 0))->text(), pair.section('=', 1));
}

// A refusal after a good page leaves every field of that page as it stood,
// also where a field was computed before the failure in reading order.
void TestSummaryWindow::refusalKeepsAnOpenPage()
{
    DialogAnswers answers;
    countWorkedMatch();
    QVERIFY(viewSummary());
    QVERIFY(summaryWindow());
    // A note typed into figure 17 must survive both refusals. That shows the open window is left
    // alone, not rewritten in part.
    summaryWindow()->field(17)->setText(QStringLiteral("my note"));
    QStringList before = page();

    typeInto(mainWindow()->box(t1), QStringLiteral("7"));     // would change figure 1 onwards
    typeInto(mainWindow()->box(W3), QStringLiteral("seven")); // read after figures 1 to 10
    // W3 fails after t1's new count would already have changed figures 1 to 10, yet none of those
    // fields moves. Figures are written only once every check has passed.
    QVERIFY(viewSummary());
    QCOMPARE(answers.shown.size(), 1);
    QCOMPARE(page(), before);

    typeInto(mainWindow()->box(W3), QStringLiteral("32767")); // now a total overflows
    QVERIFY(viewSummary());
    // The count is cumulative: the same DialogAnswers has now seen both warnings.
    QCOMPARE(answers.shown.size(), 2);
    QCOMPARE(page(), before);
}

void TestSummaryWindow::closeAndReopen()
{
    QVERIFY(viewSummary());
    // The QPointer turns null once the closed window is deleted. QTRY_VERIFY waits for that
    // deletion, which need not be immediate.
    QPointer<Form2> first = summaryWindow();
    QVERIFY(first);
    first->field(1)->setText(QStringLiteral("edited"));
    first->close();
    QTRY_VERIFY(!first);

    // One Down click counts one on t2. The new window shows 1 in figure 1 and 100 in figure 3, not
    // the edited text, so a closed page is rebuilt from the counts.
    clickArrow(mainWindow()->arrows(t2), SpinArrows::Arrow::Down);
    QVERIFY(viewSummary());
    Form2 *second = summaryWindow();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->field(1)->text(), QStringLiteral("1"));
    QCOMPARE(second->field(3)->text(), QStringLiteral("100"));
}

// The page shows, in front; the keyboard stays in the main window, where the
// next count goes.
void TestSummaryWindow::comesToTheFrontKeyboardStays()
{
    QLineEdit *typing = mainWindow()->box(TG2);
    typing->setFocus();
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QVERIFY(summary);
    QVERIFY(QTest::qWaitForWindowExposed(summary));
    // Activation reaches the application asynchronously, hence QTRY_COMPARE. The box that had
    // focus before View Summary must keep it.
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    QCOMPARE(QApplication::focusWidget(), typing);

    // A minimized page is restored by the next View Summary, and the same window object is reused.
    summary->showMinimized();
    QVERIFY(viewSummary());
    QVERIFY(!summary->isMinimized());
    QVERIFY(summary->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    QCOMPARE(QApplication::focusWidget(), typing);
    QCOMPARE(summaryWindow(), summary);
}

// A window manager that hands the new page the keyboard is overruled; a
// user who clicks the page keeps it there.
void TestSummaryWindow::keyboardTakenBackFromSummary()
{
    QLineEdit *typing = mainWindow()->box(TG2);
    typing->setFocus();
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QVERIFY(QTest::qWaitForWindowExposed(summary));
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    // Again, the page in front; the window manager then activates it.
    QVERIFY(viewSummary());
    // The spy confirms the window system really gave the summary the focus before the test checks
    // that the main window took it back. Without it the test could pass because activation never
    // happened.
    QSignalSpy focusWindows(qApp, &QGuiApplication::focusWindowChanged);
    summary->activateWindow();
    QTRY_VERIFY(!focusWindows.isEmpty());
    QCOMPARE(focusWindows.first().first().value<QWindow *>(), summary->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    QCOMPARE(QApplication::focusWidget(), typing);

    // After a mouse click in the page, activation is left alone. The 50 ms wait gives any
    // take-back time to happen before the check.
    QTest::mouseClick(summary->field(1), Qt::LeftButton);
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), summary);
}

// F5 refreshes the page from the summary window; Ctrl+Z and Ctrl+Shift+Z
// undo and redo counts there, not the field's text.
void TestSummaryWindow::windowKeysFromSummary()
{
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QTest::mouseClick(summary->field(1), Qt::LeftButton);
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QLineEdit *field = summary->field(1);
    field->setFocus();
    const QStringList before = page();
    // S counts on t1 even with a summary field focused, raising it from empty to 1. The page stays
    // as it was until it is refreshed.
    press(Qt::Key_S);
    QCOMPARE(mainWindow()->box(t1)->text(), QStringLiteral("1"));
    QCOMPARE(page(), before);
    press(Qt::Key_F5);
    QVERIFY(page() != before);
    const QStringList after = page();

    // Ctrl+Z undoes the count and empties t1, rather than undoing the field's text; the redo
    // brings back 1. The page keeps the F5 figures because undo and redo do not refresh it, and
    // the summary stays active throughout.
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(mainWindow()->box(t1)->text(), QString());
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(mainWindow()->box(t1)->text(), QStringLiteral("1"));
    QCOMPARE(page(), after);
    QCOMPARE(QApplication::activeWindow(), summary);
}

// Print, pressed in the main window, opens its dialog over the summary
// window, which the window manager hands the keyboard as it closes: it
// goes back to the box that had it.
void TestSummaryWindow::dialogGivesKeyboardBack()
{
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QLineEdit *typing = mainWindow()->box(TG2);
    QTest::mouseClick(typing, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), typing);
    // The answerer counts the dialogs and activates the summary while the print dialog is up, as a
    // window manager might when it closes. It returns -1 if that activation never happens, so the
    // caller gets neither Accepted nor Rejected.
    int shown = 0;
    setDialogAnswerer([summary, &shown](QDialog &) {
        ++shown;
        summary->activateWindow();
        return QTest::qWaitForWindowActive(summary) ? int(QDialog::Rejected) : -1;
    });
    // Ctrl+P goes to the main window, which holds the keyboard, and opens the print dialog from
    // there.
    press(Qt::CTRL | Qt::Key_P);
    QCOMPARE(shown, 1);
    // Once the dialog closes, the main window takes the keyboard back and the TG2 box has focus
    // again.
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    QCOMPARE(QApplication::focusWidget(), typing);
}

void TestSummaryWindow::windowLayout()
{
    // windows().summaryWindow() gives the window without a View Summary, so every field below is
    // still empty.
    Form2 *summary = windows().summaryWindow();
    QCOMPARE(summary->windowTitle(), QStringLiteral("Form2"));
    QVERIFY(!summary->windowIcon().isNull());
    QCOMPARE(summary->centralWidget()->size(), QSize(6660, 6060) / 15);
    QCOMPARE(child<QLabel>(summary, QStringLiteral("Label1"))->text(), QStringLiteral("Summary Page"));
    QCOMPARE(child<QLabel>(summary, QStringLiteral("Label2"))->text(), QStringLiteral("Service Game"));
    QCOMPARE(child<QLabel>(summary, QStringLiteral("Label3"))->text(), QStringLiteral("Ground Strokes"));
    QCOMPARE(child<QLabel>(summary, QStringLiteral("Label21"))->text(), QStringLiteral("Pelorin Varnel"));
    QCOMPARE(QFontInfo(child<QLabel>(summary, QStringLiteral("Label1"))->font()).family(),
             QStringLiteral("Roboto Slab"));
    // In the standard scheme the page is white as paper, behind the captions
    // as around them.
    summary->show();
    QVERIFY(QTest::qWaitForWindowExposed(summary));
    const QImage page = summary->centralWidget()->grab().toImage();
    // grab() gives an image in device pixels, so pixelAt scales each logical point by the device
    // pixel ratio before reading its colour.
    const auto pixelAt = [&page](QPoint point) { return page.pixelColor(point * page.devicePixelRatio()); };
    QCOMPARE(pixelAt({2, 2}), QColor(Qt::white));
    // The bottom-right corner of Label4 lies inside a caption, so white there means the caption
    // paints no background of its own.
    QCOMPARE(pixelAt(child<QLabel>(summary, QStringLiteral("Label4"))->geometry().bottomRight()), QColor(Qt::white));

    // Each figure field is found by number and checked against its object name, empty text,
    // editability and size.
    for (const FigureInfo &info : figures) {
        QLineEdit *field = summary->field(info.number);
        QCOMPARE(field->objectName(), QString::fromLatin1(info.field));
        QVERIFY(field->text().isEmpty());
        QVERIFY(!field->isReadOnly());
        QCOMPARE(field->size(), QSize(735, 285) / 15);
    }
    QCOMPARE(summary->field(12)->pos(), QPoint(3240, 1800) / 15);
    QCOMPARE(summary->field(10)->pos(), QPoint(120, 5520) / 15);

    // The caption beside each field, by the label's own name.
    const QStringList captionLabels{"Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                    "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                                    "Label16", "Label17", "Label18", "Label19", "Label20"};
    // The seventeen caption labels run from Label4 to Label20 in figure order, so figures[i] pairs
    // with the i-th name.
    for (int i = 0; i < figureCount; ++i)
        QCOMPARE(child<QLabel>(summary, captionLabels[i])->text(), QString::fromLatin1(figures[i].caption));

    const QList<QAction *> menus = summary->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    // The captions as laid out, each with its mnemonic.
    QCOMPARE(menus.first()->text(), QStringLiteral("&Print"));
    QCOMPARE(menus.first()->menu()->objectName(), QStringLiteral("Print"));
    // The print action's object name is f, the name that trigger() uses in the print tests.
    QCOMPARE(child<QAction>(summary, QStringLiteral("f"))->text(), QStringLiteral("&Print"));
}

void TestSummaryWindow::focusOrder()
{
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QVERIFY(summary);
    // Tab does not visit the fields in number order; the walk must match this sequence exactly,
    // one stop per field.
    const QStringList expected = QStringLiteral("Text1 Text5 Text4 Text3 Text2 Text10 Text9 Text8 Text7 Text6 Text13 "
                                                "Text12 Text11 Text17 Text16 Text15 Text14")
                                     .split(QLatin1Char(' '));
    QTest::mouseClick(summary->field(1), Qt::LeftButton); // the user picks the window
    QCOMPARE(tabWalk(summary, int(expected.size())), expected);
}

void TestSummaryWindow::printsWhatTheWindowShows()
{
    countWorkedMatch();
    QVERIFY(viewSummary());
    Form2 *summary = summaryWindow();
    QVERIFY(summary);
    // Figure 6 is overwritten by hand, and the print must carry that text, not the computed
    // figure. That is why figure 6's value is left out of the expected list below.
    summary->field(6)->setText(QStringLiteral("noted by hand"));

    QTemporaryDir dir;
    DialogAnswers answers;
    // printTo sends the print to a PDF in a temporary directory that is removed when the test
    // ends.
    answers.printTo = dir.filePath(QStringLiteral("page.pdf"));
    QVERIFY(trigger(summary, QStringLiteral("f")));
    QCOMPARE(answers.shown.size(), 1); // the print dialog, and no warning after it

    // pdftotext, from poppler-utils, pulls the text out of the PDF. runTool can fail the test,
    // hence the check right after it.
    const QString raw = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {answers.printTo, QStringLiteral("-")}, "poppler-utils"));
    QVERIFY(!QTest::currentTestFailed());
    // pdftotext ends each page with a form feed, so a single feed means a single page.
    QCOMPARE(raw.count(QLatin1Char('\f')), 1); // one page
    const QString text = raw.simplified();     // a caption may wrap onto two lines

    QStringList expected{"Summary Page", "Service Game", "Ground Strokes", "Pelorin Varnel", "noted by hand"};
    for (const FigureInfo &info : figures)
        expected << QString::fromLatin1(info.caption).trimmed();
    for (int figure = 1; figure <= figureCount; ++figure) {
        if (figure != 6)
            expected << workedMatchPage[figure - 1];
    }
    for (const QString &piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" not in:\n") + text));
}

void TestSummaryWindow::cancelledPrintWritesNothing()
{
    QVERIFY(viewSummary());
    QTemporaryDir dir;
    DialogAnswers answers;
    answers.printTo = dir.filePath(QStringLiteral("page.pdf"));
    // Rejected cancels the print dialog, and then no PDF may exist at the chosen path.
    answers.answer = QDialog::Rejected;
    QVERIFY(summaryWindow());
    QVERIFY(trigger(summaryWindow(), QStringLiteral("f")));
    QCOMPARE(answers.shown.size(), 1);
    QVERIFY(!QFile::exists(answers.printTo));
}

// Under a decimal-comma locale counts are typed with a comma and the
// percentages read with one, in the running windows, not only in the core.
void TestSummaryWindow::commaLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    DialogAnswers answers;
    typeInto(mainWindow()->box(t1), QStringLiteral("2,5"));  // half to even: 2
    typeInto(mainWindow()->box(t2), QStringLiteral("13,5")); // 14
    typeInto(mainWindow()->box(t3), QStringLiteral(" -6,4 "));
    typeInto(mainWindow()->box(W2), QStringLiteral("1.000")); // grouping: 1000
    QVERIFY(viewSummary());
    QVERIFY(answers.shown.isEmpty());
    // The whole page is kept to show later that a refused refresh leaves it as it stood.
    const QStringList shown = page();
    QCOMPARE(shown.mid(0, 5), (QStringList{"22", "16", "72,7272727272727", "6", "27,2727272727273"}));
    QCOMPARE(shown[16], QStringLiteral("4554,54545454545")); // no group separator

    typeInto(mainWindow()->box(t4), QStringLiteral("7.5")); // a point is no decimal separator here
    QVERIFY(viewSummary());
    QCOMPARE(answers.shown.size(), 1);
    QVERIFY(answers.shown.first().text.contains(QStringLiteral("\"7.5\", which is not a number")));
    // The refusal leaves every figure of the comma page untouched.
    QCOMPARE(page(), shown);
}

// Under a locale with digits of its own the boxes take those digits, plain
// ones and the locale's minus alike, and the page shows one digit system,
// on screen and on paper.
void TestSummaryWindow::ownDigitsLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    DialogAnswers answers;
    const QString typed[] = {
        QStringLiteral("\u0663"),
        QStringLiteral("20"),
        QStringLiteral("\u061c-\u0661\u0662"),
        QStringLiteral("1"),
        QStringLiteral("\u200e1"),
        QStringLiteral("9.4"),
        QStringLiteral("\u0662\u066b\u0665"),
        QString(),
        QStringLiteral("8"),
        QStringLiteral("\u0666"),
        QStringLiteral("\u0661"),
        QStringLiteral("5"),
        QStringLiteral("\u0667"),
        QStringLiteral("2"),
    };
    // typed holds one entry per counter in CounterId order. Together they must reach the counts of
    // countWorkedMatch, since the page is compared to workedMatchPage.
    for (int i = 0; i < counterCount; ++i)
        typeInto(mainWindow()->box(CounterId(i)), typed[i]);
    QVERIFY(viewSummary());
    QVERIFY(answers.shown.isEmpty());

    QStringList expected;
    for (QString text : workedMatchPage) {
        for (QChar &c : text)
            c = c == QLatin1Char('.') ? QChar(0x066b) : QChar(0x0660 + c.digitValue());
        expected << text;
    }
    QCOMPARE(page(), expected);

    QVERIFY(summaryWindow());
    QStringList printed;
    // Only the framed texts are figure values. Both lists are sorted because this comparison
    // ignores the order in which the print holds them.
    for (const PrintedPage::Text &text : summaryWindow()->printedPage().texts) {
        if (text.framed)
            printed << text.text;
    }
    printed.sort();
    expected.sort();
    QCOMPARE(printed, expected);
}

// The page takes the locale's digits only where some installed font draws
// them: no Bengali or Devanagari font comes with the program, and a page of
// empty boxes shows no figure at all.
void TestSummaryWindow::digitsTheFontsDraw_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QFontDatabase::WritingSystem>("script");

    QTest::newRow("bn_BD") << "bn_BD" << QFontDatabase::Bengali;
    QTest::newRow("mr_IN") << "mr_IN" << QFontDatabase::Devanagari;
    QTest::newRow("ar_EG") << "ar_EG" << QFontDatabase::Arabic;
}

void TestSummaryWindow::digitsTheFontsDraw()
{
    QFETCH(QString, locale);
    QFETCH(QFontDatabase::WritingSystem, script);

    const QLocale own(locale);
    QLocale::setDefault(own);
    // drawn is true when any installed font family supports the script, so which case a row checks
    // depends on the machine; qInfo logs which one ran.
    const bool drawn = !QFontDatabase::families(script).isEmpty();
    qInfo("%s fonts installed: %s", qPrintable(QFontDatabase::writingSystemName(script)), drawn ? "yes" : "no");
    // zero is the locale's zero digit when such fonts exist, else ASCII '0'. For ar_EG with Arabic
    // fonts it is U+0660, so a 5 becomes U+0665.
    const char32_t zero = drawn ? own.zeroDigit().toUcs4().value(0) : U'0';

    for (int i = 0; i < counterCount; ++i)
        mainWindow()->arrows(counters[i].id)->setValue(workedMatch[i]);
    QVERIFY(viewSummary());

    QStringList expected;
    for (const QString &plain : workedMatchPage) {
        QString text;
        for (const QChar c : plain) {
            const char32_t digit = zero + c.digitValue();
            // The decimal separator follows the locale even when the digits fall back to ASCII.
            text += c == QLatin1Char('.') ? own.decimalPoint() : QString::fromUcs4(&digit, 1);
        }
        expected << text;
    }
    QCOMPARE(page(), expected);
    QStringList printed;
    for (const PrintedPage::Text &text : summaryWindow()->printedPage().texts) {
        if (text.framed)
            printed << text.text;
    }
    // Unlike ownDigitsLocale, the printed texts are compared here in their own order, without
    // sorting.
    QCOMPARE(printed, expected);
}

QTEST_MAIN(TestSummaryWindow)
#include "tst_summarywindow.moc"
