// SPDX-License-Identifier: MIT
// The counting keys on a real X server: its keyboard layouts and its own
// key repeat, which synthesized key events cannot show.
#include "tests/gui/guitest.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"

#include <QLineEdit>
#include <QProcess>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// What a coach presses for the fourteen counters, in the counter table's
// order, as each layout names those keys.
const QStringList latinKeys = {"s", "d", "f", "g", "x", "c", "v", "b", "u", "i", "o", "j", "k", "l"};
const QStringList cyrillicKeys = {"Cyrillic_yeru",  "Cyrillic_ve", "Cyrillic_a",  "Cyrillic_pe",  "Cyrillic_che",
                                  "Cyrillic_es",    "Cyrillic_em", "Cyrillic_i",  "Cyrillic_ghe", "Cyrillic_sha",
                                  "Cyrillic_shcha", "Cyrillic_o",  "Cyrillic_el", "Cyrillic_de"};
// The same letters' keys on a Dvorak keyboard, as a Russian layout beside it
// names them.
const QStringList cyrillicOnDvorakKeys = {"Cyrillic_zhe",  "Cyrillic_er", "Cyrillic_en", "Cyrillic_ghe", "Cyrillic_i",
                                          "Cyrillic_sha",  "Cyrillic_yu", "Cyrillic_te", "Cyrillic_a",   "Cyrillic_pe",
                                          "Cyrillic_yeru", "Cyrillic_es", "Cyrillic_em", "Cyrillic_ze"};
const QStringList greekKeys = {"Greek_sigma",   "Greek_delta", "Greek_phi",   "Greek_gamma", "Greek_chi",
                               "Greek_psi",     "Greek_omega", "Greek_beta",  "Greek_theta", "Greek_iota",
                               "Greek_omicron", "Greek_xi",    "Greek_kappa", "Greek_lamda"};

// Counts the key presses of one key that reach the program, repeats
// included, before anything else sees them.
class PressCounter : public QObject
{
public:
    explicit PressCounter(Qt::Key key)
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && watched == QGuiApplication::focusObject()
            && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++presses;
        return false;
    }

private:
    Qt::Key m_key;
};

} // namespace

class TestRealKeys : public WindowTest
{
    Q_OBJECT

public:
    TestRealKeys()
        : WindowTest(Start::NoWindow)
    {
    }

private slots:
    void initTestCase();
    void cleanup();
    void everyLayoutCounts_data();
    void everyLayoutCounts();
    void heldKeyCountsOnce_data();
    void heldKeyCountsOnce();

private:
    void showMainWindow();
    void useLayout(const QStringList &layouts, int group);
    void xdotool(const QStringList &arguments);
};

void TestRealKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server: run under xvfb-run with QT_QPA_PLATFORM=xcb");
}

// With no window manager to give it the keyboard, the main window takes it.
void TestRealKeys::showMainWindow()
{
    Mainform *main = mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void TestRealKeys::cleanup()
{
    useLayout({QStringLiteral("-layout"), QStringLiteral("us")}, 0);
}

void TestRealKeys::useLayout(const QStringList &layouts, int group)
{
    runTool(QStringLiteral("setxkbmap"), layouts, "x11-xkb-utils");
    for (int i = 0; i < group; ++i)
        xdotool({QStringLiteral("key"), QStringLiteral("ISO_Next_Group")});
}

void TestRealKeys::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(process.waitForStarted(), "xdotool not found; install it with: apt-get install xdotool");
    // The program must go on taking its events while the keys arrive.
    QVERIFY(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(process.exitCode(), 0);
}

void TestRealKeys::everyLayoutCounts_data()
{
    QTest::addColumn<QStringList>("layouts"); // as setxkbmap takes them
    QTest::addColumn<int>("group");           // the layout active, by its place in the list
    QTest::addColumn<QStringList>("keys");

    const auto layouts = [](const char *names, const char *variants = "") {
        return QStringList{"-layout", names, "-variant", variants};
    };
    QTest::newRow("us,ru with US active") << layouts("us,ru") << 0 << latinKeys;
    QTest::newRow("us,ru with Russian active") << layouts("us,ru") << 1 << cyrillicKeys;
    QTest::newRow("us,gr with Greek active") << layouts("us,gr") << 1 << greekKeys;
    QTest::newRow("Dvorak,ru with Russian active") << layouts("us,ru", "dvorak,") << 1 << cyrillicOnDvorakKeys;
    QTest::newRow("Russian alone") << layouts("ru") << 0 << cyrillicKeys;
    QTest::newRow("Greek alone") << layouts("gr") << 0 << greekKeys;
    QTest::newRow("German") << layouts("de") << 0 << latinKeys;
    QTest::newRow("French") << layouts("fr") << 0 << latinKeys;
    QTest::newRow("Dvorak") << layouts("us", "dvorak") << 0 << latinKeys;
}

// With the focus in a box, each counter's key counts and types nothing;
// a number still types.
void TestRealKeys::everyLayoutCounts()
{
    QFETCH(QStringList, layouts);
    QFETCH(int, group);
    QFETCH(QStringList, keys);

    showMainWindow();
    QLineEdit *focused = mainWindow()->box(CounterId::TG2);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    useLayout(layouts, group);
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
    for (const CounterInfo &info : counters)
        QTRY_COMPARE_WITH_TIMEOUT(mainWindow()->box(info.id)->text(), QStringLiteral("1"), 2000);

    focused->selectAll();
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("7"),
             QStringLiteral("2")});
    QTRY_COMPARE(focused->text(), QStringLiteral("72"));
}

void TestRealKeys::heldKeyCountsOnce_data()
{
    QTest::addColumn<QString>("focus"); // a control of the main window, or "Text1" of the summary window
    QTest::newRow("a box") << "t1";
    QTest::newRow("another counter's box") << "W2";
    QTest::newRow("arrows") << "S3";
    QTest::newRow("a summary field") << "Text1";
}

// A key held down for a second and a half, with the X server repeating it,
// counts once, wherever the focus is.
void TestRealKeys::heldKeyCountsOnce()
{
    QFETCH(QString, focus);
    showMainWindow();
    QWidget *control = nullptr;
    if (focus == QLatin1String("Text1")) {
        QVERIFY(viewSummary());
        QVERIFY(QTest::qWaitForWindowExposed(summaryWindow()));
        QTest::mouseClick(summaryWindow()->field(1), Qt::LeftButton); // the user picks the window
        summaryWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(summaryWindow()));
        control = summaryWindow()->field(1);
    } else {
        control = child<QWidget>(mainWindow(), focus);
    }
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    const QString fieldBefore = summaryWindow() ? summaryWindow()->field(1)->text() : QString();

    PressCounter presses(Qt::Key_S);
    xdotool({QStringLiteral("keydown"), QStringLiteral("s"), QStringLiteral("sleep"), QStringLiteral("1.5"),
             QStringLiteral("keyup"), QStringLiteral("s")});
    QTest::qWait(200);
    if (presses.presses < 3)
        QSKIP("the X server did not repeat the held key");
    QCOMPARE(mainWindow()->box(CounterId::t1)->text(), QStringLiteral("1"));
    if (summaryWindow())
        QCOMPARE(summaryWindow()->field(1)->text(), fieldBefore);

    // Let go, a new press counts again.
    xdotool({QStringLiteral("key"), QStringLiteral("s")});
    QTRY_COMPARE(mainWindow()->box(CounterId::t1)->text(), QStringLiteral("2"));
}

QTEST_MAIN(TestRealKeys)
#include "tst_realkeys.moc"
