// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/counting/countingkeys.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/mainform.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;

class TestKeysOverview : public WindowTest
{
    Q_OBJECT

private slots:
    void namesEveryKey();
    void fitsTheScreen();
};

// Every counter with its key, each command with the keys a keyboard has.
void TestKeysOverview::namesEveryKey()
{
    // The counting key S adds a step to the history before the overview opens, so the Edit
    // commands are listed while a step exists.
    QTest::keyClick(mainWindow()->box(CounterId::t1), Qt::Key_S); // the Edit menu now names a step
    QString text;
    // The answerer stands in for the user: it gathers every label's text from the dialog and
    // accepts, so the trigger returns without waiting.
    setDialogAnswerer([&](QDialog &dialog) {
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            text += label->text();
        return int(QDialog::Accepted);
    });
    QVERIFY(trigger(mainWindow(), QStringLiteral("keys")));
    for (const CounterInfo &info : counters) {
        // Each counter row holds its key in the platform's own spelling, in bold, then the trimmed
        // and HTML-escaped caption in the next cell.
        const QString row = QStringLiteral("<b>%1</b>&nbsp;&nbsp;</td><td>%2</td>")
                                .arg(countingKey(info.id).toString(QKeySequence::NativeText),
                                     QString::fromLatin1(info.caption).trimmed().toHtmlEscaped());
        QVERIFY2(text.contains(row), qPrintable(row));
    }
    const std::pair<const char *, const char *> commands[] = {
        {"Ctrl+Z", "Undo"}, {"Ctrl+Shift+Z, Ctrl+Y", "Redo"},     {"F5", "View Summary"},
        {"Ctrl+Q", "Exit"}, {"Ctrl+P", "Print (summary window)"},
    };
    for (const auto &[keys, command] : commands) {
        // Escaping keeps '+' literal, so "Ctrl+Z" must appear as written, and [^<]* lets the bold
        // cell carry further keys after the listed ones.
        const QRegularExpression row(QStringLiteral("<b>%1[^<]*</b>&nbsp;&nbsp;</td><td>%2</td>")
                                         .arg(QRegularExpression::escape(QLatin1String(keys)),
                                              QRegularExpression::escape(QLatin1String(command))));
        QVERIFY2(text.contains(row), command);
    }
    // The platform binds Undo to F14 too, which ordinary keyboards lack.
    static const QRegularExpression beyondF12(QStringLiteral("\\bF(1[3-9]|[23]\\d)\\b"));
    QVERIFY2(!text.contains(beyondF12), qPrintable(text));
}

// Shown on the screen the main window is on, all of it, its button too.
void TestKeysOverview::fitsTheScreen()
{
    QRect shown;
    QRect screen;
    setDialogAnswerer([&](QDialog &dialog) {
        // The dialog is shown for real so that frameGeometry includes the frame; if it is never
        // exposed, shown stays empty and the check after the trigger fails.
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            shown = dialog.frameGeometry();
            screen = dialog.screen()->availableGeometry();
        }
        dialog.hide();
        return int(QDialog::Accepted);
    });
    QVERIFY(trigger(mainWindow(), QStringLiteral("keys")));
    QVERIFY(!shown.isEmpty());
    // Without this check, a main window that is already too big would make the dialog's failure
    // misleading.
    QVERIFY2(mainWindow()->screen()->availableGeometry().contains(mainWindow()->frameGeometry()),
             "the main window itself does not fit this screen");
    // Only the sizes are compared here, not where the dialog is placed on the screen.
    QVERIFY2(shown.height() <= screen.height() && shown.width() <= screen.width(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

QTEST_MAIN(TestKeysOverview)
#include "tst_keysoverview.moc"
