// SPDX-License-Identifier: MIT
#include "ui/windows/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace pelorin;

namespace {

// How long Pelorin watches the keyboard after a dialog closes, a little
// over: the window manager's own moves are done by then.
constexpr int settledMs = 400;

// A window with a box in it, as the main window has.
struct WindowWithBox {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);

    explicit WindowWithBox(const QString &title)
    {
        window.setWindowTitle(title);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        layout->addWidget(box);
        window.show();
    }
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void keyboardBackAfterDialog();
    void keyboardLeftAloneOnceSettled();
    void dialogWithNoWindowActive();

private:
    // Closes the next dialog at once, as its Escape would.
    static void answerByClosing();
};

void TestDialogs::cleanup()
{
    setDialogAnswerer({});
}

void TestDialogs::answerByClosing()
{
    setDialogAnswerer([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
}

// A window manager that hands the keyboard to another window once it has
// taken in that the dialog is gone (the dialog's parent, say) finds it
// taken back at once, into the box that had it.
void TestDialogs::keyboardBackAfterDialog()
{
    WindowWithBox main(QStringLiteral("main"));
    WindowWithBox other(QStringLiteral("other"));
    main.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    main.box->setFocus();

    answerByClosing();
    QDialog dialog(&other.window);
    execDialog(dialog);
    QTRY_VERIFY(main.window.isActiveWindow());

    bool otherHadIt = false;
    connect(qApp, &QGuiApplication::focusWindowChanged, &other.window,
            [&](const QWindow *now) { otherHadIt = otherHadIt || now == other.window.windowHandle(); });
    other.window.activateWindow();
    // Well before Pelorin's last look, a while after the dialog closed.
    QTRY_VERIFY_WITH_TIMEOUT(otherHadIt && main.window.isActiveWindow(), 150);
    QCOMPARE(QApplication::focusWidget(), main.box);
}

// Once the window manager is done, where the keyboard goes is the user's
// choice.
void TestDialogs::keyboardLeftAloneOnceSettled()
{
    WindowWithBox main(QStringLiteral("main"));
    WindowWithBox other(QStringLiteral("other"));
    main.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.window));

    answerByClosing();
    QDialog dialog(&main.window);
    execDialog(dialog);
    QTest::qWait(settledMs);
    other.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other.window));
    QTest::qWait(settledMs);
    QVERIFY(other.window.isActiveWindow());
}

// A warning may come while no window of Pelorin's has the keyboard.
void TestDialogs::dialogWithNoWindowActive()
{
    QVERIFY(!QApplication::activeWindow());
    answerByClosing();
    QDialog dialog;
    QCOMPARE(execDialog(dialog), int(QDialog::Rejected));
    QTest::qWait(settledMs);
    QVERIFY(!QApplication::activeWindow());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
