// SPDX-License-Identifier: MIT
// The windows on real desktops: a window manager or a compositor decides
// what comes to the front and what gets the keyboard, and real keys pass
// through the window system's keyboard and input method. Driven by XTest
// (xdotool) on the X server that shows the whole screen; run by
// on-desktop.sh, once per desktop.
#include "tests/gui/guitest.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

using namespace pelorin;
using namespace pelorin::test;

namespace {

using enum CounterId;

QString desktop()
{
    return qEnvironmentVariable("PELORIN_DESKTOP");
}

bool onWeston()
{
    return desktop().startsWith(QLatin1String("weston"));
}

// Weston gives every window it raises the keyboard, the summary window
// included, whatever Pelorin asks; the README says so.
bool summaryTakesKeyboard()
{
    return onWeston();
}

// Whether the window manager names window as the one with the keyboard.
bool managerSaysActive(const QWidget *window)
{
    const QByteArray said =
        runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}, "x11-utils");
    // "window id # 0x…", some window managers adding a second, empty one.
    const QRegularExpression named(QStringLiteral("# 0x%1\\b").arg(window->winId(), 0, 16));
    return named.match(QString::fromLatin1(said)).hasMatch();
}

// Whether a key pressed reached the window: seen before anything else in
// the program sees it.
class KeyWatch : public QObject
{
public:
    KeyWatch(const QWidget *window, Qt::Key key)
        : m_window(window)
        , m_key(key)
    {
        qApp->installEventFilter(this);
    }

    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key) {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            m_seen = m_seen || (widget && widget->window() == m_window);
        }
        return false;
    }

private:
    const QWidget *m_window;
    Qt::Key m_key;
    bool m_seen = false;
};

// The whole keyboard taken by another X client of the display, for as long
// as this lives.
class KeyboardHold
{
public:
    KeyboardHold()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
            m_connection,
            xcb_grab_keyboard(m_connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        m_holds = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc
    }
    ~KeyboardHold() { xcb_disconnect(m_connection); }
    KeyboardHold(const KeyboardHold &) = delete;
    KeyboardHold &operator=(const KeyboardHold &) = delete;

    bool holds() const { return m_holds; }

private:
    xcb_connection_t *m_connection;
    bool m_holds = false;
};

bool sameColour(QRgb a, QRgb b)
{
    return (a & 0xffffff) == (b & 0xffffff);
}

// The first pixel of patch that differs from its top-left one: most places
// in a picture fail on it at once.
QPoint anchorOf(const QImage &patch)
{
    for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x < patch.width(); ++x) {
            if (!sameColour(patch.pixel(x, y), patch.pixel(0, 0)))
                return {x, y};
        }
    }
    return {0, 0};
}

bool showsAt(const QImage &picture, const QImage &patch, QPoint at)
{
    for (int row = 0; row < patch.height(); ++row) {
        const auto *a = reinterpret_cast<const QRgb *>(picture.constScanLine(at.y() + row)) + at.x();
        const auto *b = reinterpret_cast<const QRgb *>(patch.constScanLine(row));
        if (!std::equal(b, b + patch.width(), a, sameColour))
            return false;
    }
    return true;
}

// Where patch shows in picture.
std::optional<QPoint> locate(const QImage &picture, const QImage &patch)
{
    const QPoint anchor = anchorOf(patch);
    const QRgb corner = patch.pixel(0, 0);
    const QRgb marked = patch.pixel(anchor);
    for (int y = 0; y + patch.height() <= picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *anchorLine = reinterpret_cast<const QRgb *>(picture.constScanLine(y + anchor.y()));
        for (int x = 0; x + patch.width() <= picture.width(); ++x) {
            if (sameColour(anchorLine[x + anchor.x()], marked) && sameColour(line[x], corner)
                && showsAt(picture, patch, {x, y}))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// A widget as the window system would show it, for finding it on screen.
QImage lookOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestDesktops : public WindowTest
{
    Q_OBJECT

public:
    TestDesktops()
        : WindowTest(Start::NoWindow, std::chrono::seconds(10))
    {
    }

private slots:
    void initTestCase();
    void cleanup();
    void viewSummaryComesToFront();
    void dialogsGiveKeyboardBack_data();
    void dialogsGiveKeyboardBack();
    void deadKeysCount_data();
    void deadKeysCount();
    void titleWindowKeysCount_data();
    void titleWindowKeysCount();
    void escapeLeavesTitleAtOnce();
    void fullSpeedKeysAllCount();

private:
    void showMainWindow();
    void xdotool(const QStringList &arguments);
    QImage screen();
    bool showsWhole(QWidget *widget);
    void putMainInFront();
    void keyboardBackInMain(QLineEdit *focused);
    static void titleTakesKeyboard(const frmSplash *title);
    void keyboardStaysInMain(QLineEdit *focused);
    void countsStayWithSummaryKeyboard();
};

void TestDesktops::initTestCase()
{
    if (desktop().isEmpty())
        QSKIP("needs a desktop of its own: run it through tests/gui/on-desktop.sh");
}

void TestDesktops::cleanup()
{
    setDialogAnswerer({});
    if (!onWeston())
        runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}, "x11-xkb-utils");
}

void TestDesktops::xdotool(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("PELORIN_INPUT_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(process.waitForStarted(), "xdotool not found; install it with: apt-get install xdotool");
    // The program takes its events, modal loops included, while the keys
    // arrive.
    QVERIFY(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(process.exitCode(), 0);
}

// The whole screen as it shows, from the root window. Under weston, from
// the X server its own window is on, as the compositor drew it: neither
// Xwayland's root window nor a Wayland client shows the compositor's
// picture.
QImage TestDesktops::screen()
{
    if (onWeston()) {
        const QByteArray picture = runTool(QStringLiteral("import"),
                                           {QStringLiteral("-display"), qEnvironmentVariable("PELORIN_INPUT_DISPLAY"),
                                            QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")},
                                           "imagemagick");
        return QImage::fromData(picture, "PNG").convertToFormat(QImage::Format_RGB32);
    }
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Both ends of the widget show on screen as it draws itself: nothing lies
// over it.
bool TestDesktops::showsWhole(QWidget *widget)
{
    const QImage look = lookOf(widget);
    const QImage shot = screen();
    const QSize corner(std::min(look.width(), 120), std::min(look.height(), 40));
    const std::optional<QPoint> topLeft = locate(shot, look.copy(QRect(QPoint(0, 0), corner)));
    if (!topLeft)
        return false;
    const QRect bottomRight(QPoint(look.width() - corner.width(), look.height() - corner.height()), corner);
    const QImage rest = shot.copy(QRect(*topLeft + bottomRight.topLeft(), corner));
    return locate(rest, look.copy(bottomRight)).has_value();
}

void TestDesktops::showMainWindow()
{
    Mainform *main = mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    // Asked, not waited for: weston gives a new window the keyboard itself.
    QTRY_VERIFY(main->isActiveWindow());
    // Through Xwayland the X focus comes before weston's keyboard does.
    if (onWeston()) {
        QTest::qWait(500);
        return;
    }
    // fluxbox hands a new window the keyboard its own way after the program
    // took it, and keys typed until it is done are lost, for a while even
    // after it names the window active: Shift, which does nothing, goes in
    // until the window has it.
    QTRY_VERIFY(managerSaysActive(main));
    const KeyWatch shift(main, Qt::Key_Shift);
    QTRY_VERIFY_WITH_TIMEOUT((xdotool({QStringLiteral("key"), QStringLiteral("shift")}), shift.seen()), 5000);
}

// The title window on screen holds the keyboard: on X11 as soon as the
// window manager lets it, elsewhere as far as the window system lets it.
void TestDesktops::titleTakesKeyboard(const frmSplash *title)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QTRY_VERIFY(title->holdsKeyboard());
    else
        QTest::qWait(300);
}

// The main window over the summary window, as after the user clicked it.
void TestDesktops::putMainInFront()
{
    Mainform *main = mainWindow();
    main->move(summaryWindow()->pos());
    main->activateWindow();
    main->raise();
    QTRY_VERIFY(main->isActiveWindow());
    QTRY_VERIFY_WITH_TIMEOUT(!showsWhole(summaryWindow()->centralWidget()), 5000);
}

// Whatever the window manager did with the keyboard, it is done, and the
// keyboard is in focused. Where the window manager moved it late, Pelorin
// takes it back as late, and the X server's word of that takes a moment
// more on a busy machine.
void TestDesktops::keyboardBackInMain(QLineEdit *focused)
{
    QTest::qWait(300);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), mainWindow(), 2000);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The keyboard where it was: the next counting key counts, Ctrl+Z takes it
// back, and a digit goes into the box.
void TestDesktops::keyboardStaysInMain(QLineEdit *focused)
{
    keyboardBackInMain(focused);
    QLineEdit *winners = mainWindow()->box(W2);
    const QString before = winners->text();
    xdotool({QStringLiteral("key"), QStringLiteral("k")});
    QTRY_COMPARE(winners->text(), QString::number(before.toInt() + 1));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(winners->text(), before);
    focused->clear();
    xdotool({QStringLiteral("key"), QStringLiteral("7")});
    QTRY_COMPARE(focused->text(), QStringLiteral("7"));
}

void TestDesktops::viewSummaryComesToFront()
{
    showMainWindow();
    QLineEdit *focused = mainWindow()->box(TG2);
    focused->setFocus();
    xdotool({QStringLiteral("key"), QStringLiteral("F5")});
    QTRY_VERIFY(summaryWindow() && summaryWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(showsWhole(summaryWindow()->centralWidget()), 5000);
    // Under weston the page, once open, is not put behind the main window
    // again: a program cannot raise its window there, and xdotool's clicks
    // reach weston where its own pointer is, not always where xdotool put
    // it.
    if (summaryTakesKeyboard())
        return countsStayWithSummaryKeyboard();
    putMainInFront();
    focused->setFocus();

    xdotool({QStringLiteral("key"), QStringLiteral("F5")});
    QTRY_VERIFY_WITH_TIMEOUT(showsWhole(summaryWindow()->centralWidget()), 5000);
    keyboardStaysInMain(focused);
}

// Where the compositor hands the summary window the keyboard, counting
// letters still count there, and the counts' undo and redo still work.
void TestDesktops::countsStayWithSummaryKeyboard()
{
    QTRY_COMPARE(QApplication::activeWindow(), summaryWindow());
    const QStringList page = this->page();
    QLineEdit *winners = mainWindow()->box(W2);
    xdotool({QStringLiteral("key"), QStringLiteral("k")});
    QTRY_COMPARE(winners->text(), QStringLiteral("1"));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(winners->text(), QString());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+z")});
    QTRY_COMPARE(winners->text(), QStringLiteral("1"));
    QCOMPARE(this->page(), page);
}

void TestDesktops::dialogsGiveKeyboardBack_data()
{
    QTest::addColumn<QStringList>("opening"); // xdotool's keys
    QTest::addColumn<QString>("closing");
    QTest::newRow("print dialog, cancelled") << QStringList{"ctrl+p"} << "Escape";
    QTest::newRow("About box") << QStringList{"alt+a", "sleep", "0.3", "key", "a"} << "Return";
    QTest::newRow("keys overview") << QStringList{"alt+a", "sleep", "0.3", "key", "y"} << "Escape";
}

// With the summary window open, after a dialog the keyboard is back in the
// box that had it.
void TestDesktops::dialogsGiveKeyboardBack()
{
    QFETCH(QStringList, opening);
    QFETCH(QString, closing);
    if (summaryTakesKeyboard())
        QSKIP("weston keeps the keyboard in the summary window, which Pelorin cannot take back");
    showMainWindow();
    QLineEdit *focused = mainWindow()->box(TG2);
    focused->setFocus();
    xdotool({QStringLiteral("key"), QStringLiteral("F5")});
    QTRY_VERIFY(summaryWindow() && summaryWindow()->isVisible());
    // Keys typed while the window manager hands the new page the keyboard
    // and Pelorin takes it back would be lost.
    QTRY_VERIFY_WITH_TIMEOUT(showsWhole(summaryWindow()->centralWidget()), 5000);
    keyboardBackInMain(focused);

    // Closed by its key once it has the keyboard; one that never gets it
    // fails the test rather than waiting for ever.
    int opened = 0;
    setDialogAnswerer([&](QDialog &dialog) {
        ++opened;
        QTimer::singleShot(0, &dialog, [&] {
            if (!QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 10000))
                QTest::qFail("the dialog never got the keyboard", __FILE__, __LINE__);
            else
                xdotool({QStringLiteral("key"), closing});
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000)) {
                QTest::qFail("the dialog's key did not close it", __FILE__, __LINE__);
                dialog.reject();
            }
        });
        return dialog.exec();
    });
    xdotool(QStringList{QStringLiteral("key")} + opening);
    QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
    keyboardStaysInMain(focused);
}

void TestDesktops::deadKeysCount_data()
{
    QTest::addColumn<QStringList>("layout"); // as setxkbmap takes it
    QTest::addColumn<QString>("first");      // the dead key or Compose
    QTest::addColumn<QString>("letter");
    QTest::addColumn<CounterId>("counted");
    QTest::addColumn<QStringList>("composing"); // xdotool's keys that compose a capital
    QTest::addColumn<QString>("composed");

    const QStringList fr{"-layout", "fr"};
    const QStringList circumflexE{"dead_circumflex", "shift+e"};
    QTest::newRow("French ^ then U") << fr << "dead_circumflex"
                                     << "u" << TG1 << circumflexE << "\u00ca";
    QTest::newRow("French ^ then S") << fr << "dead_circumflex"
                                     << "s" << t1 << circumflexE << "\u00ca";
    QTest::newRow("French diaeresis then I") << fr << "dead_diaeresis"
                                             << "i" << TG2 << circumflexE << "\u00ca";
    QTest::newRow("German acute then O") << QStringList{"-layout", "de"} << "dead_acute"
                                         << "o" << TG3 << QStringList{"dead_acute", "shift+e"} << "\u00c9";
    QTest::newRow("US Compose then S") << QStringList{"-layout", "us", "-option", "compose:ralt"} << "Multi_key"
                                       << "s" << t1 << QStringList{"Multi_key", "shift+a", "shift+e"} << "\u00c6";
}

// With the focus in a box, a dead key or Compose never swallows the
// counting key after it, and the box stays a number; in a summary field
// they still compose.
void TestDesktops::deadKeysCount()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, first);
    QFETCH(QString, letter);
    QFETCH(CounterId, counted);
    QFETCH(QStringList, composing);
    QFETCH(QString, composed);
    if (onWeston())
        QSKIP("weston's keyboard layout is its own, set when it starts");
    if (qEnvironmentVariable("QT_IM_MODULE") != QLatin1String("compose"))
        QSKIP("needs the toolkit's compose input method: QT_IM_MODULE=compose");
    showMainWindow();
    runTool(QStringLiteral("setxkbmap"), layout, "x11-xkb-utils");
    QLineEdit *box = mainWindow()->box(W1);
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), first, letter});
    QTRY_COMPARE(mainWindow()->box(counted)->text(), QStringLiteral("1"));
    QCOMPARE(box->text(), QString());
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("4")});
    QTRY_COMPARE(box->text(), QStringLiteral("4"));

    QVERIFY(viewSummary());
    QTest::mouseClick(summaryWindow()->field(3), Qt::LeftButton); // the user picks the window
    summaryWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summaryWindow()));
    QLineEdit *field = summaryWindow()->field(3);
    field->setFocus();
    field->clear();
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + composing);
    QTRY_COMPARE(field->text(), composed);
}

void TestDesktops::titleWindowKeysCount_data()
{
    QTest::addColumn<int>("heldElsewhereMs");
    QTest::newRow("keyboard free") << 0;
    // As a window manager busy with the window it has just mapped holds it.
    QTest::newRow("keyboard held by another program at first") << 500;
}

// Keys pressed while the title shows count once the main window is up,
// though no window manager gives a window without a title bar the keyboard.
void TestDesktops::titleWindowKeysCount()
{
    QFETCH(int, heldElsewhereMs);
    std::unique_ptr<KeyboardHold> held;
    if (heldElsewhereMs) {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("only X11 lets a program take the whole keyboard");
        held = std::make_unique<KeyboardHold>();
        QVERIFY2(held->holds(), "the keyboard could not be taken to hold it");
        QTimer::singleShot(heldElsewhereMs, [&held] { held.reset(); });
    }
    windows().start();
    frmSplash *title = windows().existingSplashWindow();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    titleTakesKeyboard(title);
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("s"),
             QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("Escape")});
    QTRY_VERIFY(windows().existingMainWindow() && mainWindow()->isVisible());
    QCOMPARE(mainWindow()->box(t1)->text(), QStringLiteral("1"));
    QCOMPARE(mainWindow()->box(t2)->text(), QStringLiteral("2"));
}

// Escape goes on to the main window at once, with no click first.
void TestDesktops::escapeLeavesTitleAtOnce()
{
    windows().start();
    QVERIFY(QTest::qWaitForWindowExposed(windows().existingSplashWindow()));
    titleTakesKeyboard(windows().existingSplashWindow());
    QElapsedTimer clock;
    clock.start();
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(windows().existingMainWindow() && mainWindow()->isVisible(), 2000);
    QVERIFY(!windows().existingSplashWindow() || !windows().existingSplashWindow()->isVisible());
    QCOMPARE_LT(clock.elapsed(), 2000);
}

// A key macro's 300 counting keys, sent without pause: 300 counts.
void TestDesktops::fullSpeedKeysAllCount()
{
    showMainWindow();
    mainWindow()->box(t1)->setFocus();
    const QStringList letters = {"s", "d", "f", "g", "x", "c", "v", "b", "u", "i", "o", "j", "k", "l"};
    QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
    for (int i = 0; i < 300; ++i)
        keys << letters[i % letters.size()];
    xdotool(keys);
    for (const CounterInfo &info : counters) {
        const int expected = 300 / 14 + (int(info.id) < 300 % 14 ? 1 : 0);
        QTRY_COMPARE(mainWindow()->box(info.id)->text(), QString::number(expected));
    }
}

QTEST_MAIN(TestDesktops)
#include "tst_desktops.moc"
