// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using namespace std::chrono_literals;

class TestLifecycle : public WindowTest
{
    Q_OBJECT

public:
    TestLifecycle()
        : WindowTest(Start::NoWindow, 300ms)
    {
    }

private slots:
    void titleWindowHandsOverToMainWindow_data();
    void titleWindowHandsOverToMainWindow();
    void titleWindowLayout();
    void closingTheMainWindowAloneEnds();
    void closingTheMainWindowLeavesTheSummary();
    void countingKeysTypeNothingWithoutMainWindow();
    void titleWindowKeysCount();
    void exitClosesEverything();
    void closedWindowComesBackEmpty();
    void destroyedWithTypingInABox();

private:
    void startMainWindow();
};

void TestLifecycle::startMainWindow()
{
    mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
}

namespace {

// The program's end is decided by a queued call once a window is destroyed;
// delivering the posted calls runs it now rather than after some wait.
void runEndOfProgramCheck()
{
    QCoreApplication::sendPostedEvents();
}

// Counts how often the program looks up a text of its main window or a
// counter's caption, as naming an undo step does.
class TextLookups : public QTranslator
{
public:
    TextLookups() { QCoreApplication::installTranslator(this); }
    ~TextLookups() override { QCoreApplication::removeTranslator(this); }
    TextLookups(const TextLookups &) = delete;
    TextLookups &operator=(const TextLookups &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *, const char *, int) const override
    {
        if (qstrcmp(context, "pelorin::Mainform") == 0 || qstrcmp(context, "Counter") == 0)
            ++count;
        return {};
    }

    mutable int count = 0;
};

} // namespace

void TestLifecycle::titleWindowHandsOverToMainWindow_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("timer fires") << false;
    QTest::newRow("Escape skips the title") << true;
}

void TestLifecycle::titleWindowHandsOverToMainWindow()
{
    QFETCH(bool, escape);
    windows().start();
    QPointer<frmSplash> splash = windows().existingSplashWindow();
    QVERIFY(splash);
    // Its timer is still to fire, and until then it is the only window.
    const auto *timer = child<QTimer>(splash, QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 0);
    QCOMPARE(visibleWindows(), QStringList{"frmSplash"});
    QVERIFY(!windows().existingMainWindow());

    if (escape) {
        QTest::keyClick(splash, Qt::Key_Escape);
        QCOMPARE(visibleWindows(), QStringList{"Mainform"}); // at once, as the timer would
    }
    QTRY_COMPARE(visibleWindows(), QStringList{"Mainform"});
    QTRY_VERIFY(!splash); // destroyed, timer and all
    runEndOfProgramCheck();
    QCOMPARE(programEnds(), 0);
    QVERIFY(windows().existingMainWindow()->isVisible());
}

void TestLifecycle::titleWindowLayout()
{
    frmSplash *splash = windows().splashWindow();
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->windowType(), Qt::SplashScreen); // no task-bar entry
    QCOMPARE(splash->size(), QSize(7380, 4245) / 15);
    const auto *product = child<QLabel>(splash, QStringLiteral("lblCompanyProduct"));
    QCOMPARE(product->text(), QStringLiteral("Pelorin Varnel"));
    QCOMPARE(product->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(QFontInfo(product->font()).family(), QStringLiteral("Comic Neue"));
    QVERIFY(QFontInfo(product->font()).bold());
    QCOMPARE(child<QLabel>(splash, QStringLiteral("lblPlatform"))->text(), QStringLiteral("Windows95"));
    QCOMPARE(child<QLabel>(splash, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0"));
    QVERIFY(!child<QLabel>(splash, QStringLiteral("lblCopyright"))->text().isEmpty());
    const auto *logo = child<QLabel>(splash, QStringLiteral("imgLogo"));
    QVERIFY(!logo->pixmap().isNull());
    QCOMPARE(logo->geometry(), QRect(3120 / 15, 2040 / 15, 1335 / 15, 1185 / 15));
    QVERIFY(child<QTimer>(splash, QStringLiteral("Timer1"))->isSingleShot());

    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->frameGeometry().center(), splash->screen()->geometry().center());
    splash->close();
}

void TestLifecycle::closingTheMainWindowAloneEnds()
{
    startMainWindow();
    mainWindow()->close();
    QTRY_COMPARE(programEnds(), 1);
}

void TestLifecycle::closingTheMainWindowLeavesTheSummary()
{
    startMainWindow();
    QVERIFY(trigger(mainWindow(), QStringLiteral("sum1")));
    QPointer<Form2> summary = windows().existingSummaryWindow();
    QVERIFY(summary && summary->isVisible());

    mainWindow()->close();
    QTRY_VERIFY(!windows().existingMainWindow());
    runEndOfProgramCheck();
    QCOMPARE(programEnds(), 0);
    QCOMPARE(visibleWindows(), QStringList{"Form2"});

    summary->close();
    QTRY_COMPARE(programEnds(), 1);
}

// With the main window gone there is nothing to count: the counting
// letters change nothing on the page, Shift still types them.
void TestLifecycle::countingKeysTypeNothingWithoutMainWindow()
{
    startMainWindow();
    QVERIFY(trigger(mainWindow(), QStringLiteral("sum1")));
    QPointer<Form2> summary = windows().existingSummaryWindow();
    mainWindow()->close();
    QTRY_VERIFY(!windows().existingMainWindow());
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QLineEdit *field = summary->field(1);
    field->setFocus();
    field->clear();
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_K, Qt::Key_2})
        QTest::keyClick(field, key);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_S, QStringLiteral("S"), Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_A);
    QCOMPARE(field->text(), QStringLiteral("2Sa"));
}

// The title window has the keyboard while it shows: its counting keys
// count once the main window is up, and Escape brings that at once.
void TestLifecycle::titleWindowKeysCount()
{
    windows().start();
    frmSplash *title = windows().existingSplashWindow();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_K, Qt::Key_S, Qt::Key_A, Qt::Key_Escape})
        QTest::keyClick(title, key);
    QVERIFY(windows().existingMainWindow() && mainWindow()->isVisible());
    QCOMPARE(mainWindow()->box(CounterId::t1)->text(), QStringLiteral("2"));
    QCOMPARE(mainWindow()->box(CounterId::W2)->text(), QStringLiteral("1"));
}

void TestLifecycle::exitClosesEverything()
{
    startMainWindow();
    QVERIFY(trigger(mainWindow(), QStringLiteral("sum1")));
    QCOMPARE(visibleWindows(), (QStringList{"Form2", "Mainform"}));

    QVERIFY(trigger(mainWindow(), QStringLiteral("Exit")));
    QCOMPARE(programEnds(), 1); // at once, not after further events
    QCOMPARE(visibleWindows(), QStringList());
}

void TestLifecycle::closedWindowComesBackEmpty()
{
    startMainWindow();
    QPointer<Mainform> first = mainWindow();
    first->arrows(CounterId::t2)->setValue(4);
    first->close();
    QTRY_VERIFY(!first);

    Mainform *second = mainWindow();
    QCOMPARE(second->arrows(CounterId::t2)->value(), 0);
    QCOMPARE(second->box(CounterId::t2)->text(), QString());
    QCOMPARE(mainWindow(), second); // one instance only
}

// The window goes (the program ends with it open) while a box holds typing
// not yet committed. The focus leaves the box only once the window's own
// destructor has run: no step may be made, nor named, of what is gone then.
void TestLifecycle::destroyedWithTypingInABox()
{
    startMainWindow();
    QPointer<Mainform> main = mainWindow();
    QVERIFY(activate(main));
    QLineEdit *box = main->box(CounterId::t2);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(main->history()->count(), 0);

    QSignalSpy steps(main->history(), &QUndoStack::indexChanged);
    const TextLookups lookups;
    delete main.data();
    QVERIFY(!main);
    QCOMPARE(steps.count(), 0);
    QCOMPARE(lookups.count, 0); // no step named either
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
