#include "form2.h"
#include "frmsplash.h"
#include "guitest.h"
#include "mainform.h"
#include "windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace pelorin;
using namespace pelorin::test;
using namespace std::chrono_literals;

namespace {

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleWindowHandsOverToMainWindow();
    void titleWindowLayout();
    void closingTheMainWindowAloneEnds();
    void closingTheMainWindowLeavesTheSummary();
    void exitClosesEverything();
    void closedWindowComesBackEmpty();

private:
    void startMainWindow();

    std::unique_ptr<Windows> m_windows;
    std::unique_ptr<QSignalSpy> m_ended;
};

void TestLifecycle::init()
{
    QLocale::setDefault(QLocale::c());
    m_windows = std::make_unique<Windows>(300ms);
    m_ended = std::make_unique<QSignalSpy>(m_windows.get(), &Windows::programEnded);
}

void TestLifecycle::cleanup()
{
    m_ended.reset();
    m_windows.reset();
    QVERIFY(visibleWindows().isEmpty());
}

void TestLifecycle::startMainWindow()
{
    m_windows->mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->mainWindow()));
}

void TestLifecycle::titleWindowHandsOverToMainWindow()
{
    m_windows->start();
    QPointer<frmSplash> splash = m_windows->existingSplashWindow();
    QVERIFY(splash);
    QCOMPARE(visibleWindows(), QStringList{"frmSplash"});
    QVERIFY(!m_windows->existingMainWindow());

    QTest::qWait(150);
    QCOMPARE(visibleWindows(), QStringList{"frmSplash"});

    QTRY_COMPARE(visibleWindows(), QStringList{"Mainform"});
    QTRY_VERIFY(!splash); // destroyed, timer and all
    QTest::qWait(50);     // let the end-of-program check run
    QCOMPARE(m_ended->count(), 0);
    QVERIFY(m_windows->existingMainWindow()->isVisible());
}

void TestLifecycle::titleWindowLayout()
{
    frmSplash *splash = m_windows->splashWindow();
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
    m_windows->mainWindow()->close();
    QTRY_COMPARE(m_ended->count(), 1);
}

void TestLifecycle::closingTheMainWindowLeavesTheSummary()
{
    startMainWindow();
    QVERIFY(trigger(m_windows->mainWindow(), QStringLiteral("sum1")));
    QPointer<Form2> summary = m_windows->existingSummaryWindow();
    QVERIFY(summary && summary->isVisible());

    m_windows->mainWindow()->close();
    QTRY_VERIFY(!m_windows->existingMainWindow());
    QTest::qWait(50);
    QCOMPARE(m_ended->count(), 0);
    QCOMPARE(visibleWindows(), QStringList{"Form2"});

    summary->close();
    QTRY_COMPARE(m_ended->count(), 1);
}

void TestLifecycle::exitClosesEverything()
{
    startMainWindow();
    QVERIFY(trigger(m_windows->mainWindow(), QStringLiteral("sum1")));
    QCOMPARE(visibleWindows(), (QStringList{"Form2", "Mainform"}));

    QVERIFY(trigger(m_windows->mainWindow(), QStringLiteral("Exit")));
    QCOMPARE(m_ended->count(), 1); // at once, not after further events
    QCOMPARE(visibleWindows(), QStringList());
}

void TestLifecycle::closedWindowComesBackEmpty()
{
    startMainWindow();
    QPointer<Mainform> first = m_windows->mainWindow();
    first->arrows(CounterId::t2)->setValue(4);
    first->close();
    QTRY_VERIFY(!first);

    Mainform *second = m_windows->mainWindow();
    QCOMPARE(second->arrows(CounterId::t2)->value(), 0);
    QCOMPARE(second->box(CounterId::t2)->text(), QString());
    QCOMPARE(m_windows->mainWindow(), second); // one instance only
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
