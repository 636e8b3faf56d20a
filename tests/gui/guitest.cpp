// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"

#include "core/summary.h"
#include "ui/print/printloader.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/startup.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <vector>

namespace pelorin::test {

namespace {

// The default answer: the test fails, and the dialog is answered as closed
// without ever entering a modal loop.
int failOnDialog(QDialog &dialog)
{
    QString text;
    if (const auto *box = qobject_cast<QMessageBox *>(&dialog))
        text = box->text();
    const QString message =
        QStringLiteral("unexpected dialog \"%1\" (%2): %3").arg(dialog.windowTitle(), dialog.objectName(), text);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return QDialog::Rejected;
}

// The print dialog's Print button pressed as the user finds the dialog; the
// dialog takes what it shows into the printer as it closes.
int pressPrint(QPrintDialog &dialog)
{
    dialog.show(); // the dialog sets itself up for its printer as it shows
    if (dialog.printer()->outputFormat() != QPrinter::PdfFormat) {
        dialog.reject();
        return QDialog::Rejected;
    }
    dialog.accept();
    return QDialog::Accepted;
}

std::vector<std::unique_ptr<QObject>> &standIns()
{
    static std::vector<std::unique_ptr<QObject>> kept;
    return kept;
}

} // namespace

WindowTest::WindowTest(Start start, std::chrono::milliseconds splashTime, QObject *parent)
    : QObject(parent)
    , m_start(start)
    , m_splashTime(splashTime)
{
    // As the program starts, in English unless told otherwise: CTest runs
    // some window tests again in each language with a catalogue.
    QStringList languages;
    if (qEnvironmentVariableIsSet("PELORIN_TEST_LANGUAGE"))
        languages << qEnvironmentVariable("PELORIN_TEST_LANGUAGE");
    prepareApplication(languages);
}

WindowTest::~WindowTest() = default;

void WindowTest::init()
{
    // The window tests link the print library: Print finds it loaded rather
    // than where the installed program looks for it.
    QVERIFY(printCommand() == &pelorinPrintSummaryPage);
    QLocale::setDefault(QLocale::c());
    setDialogAnswerer(failOnDialog);
    m_windows = std::make_unique<Windows>(m_splashTime);
    m_ended = std::make_unique<QSignalSpy>(m_windows.get(), &Windows::programEnded);
    if (m_start == Start::NoWindow)
        return;
    Mainform *main = m_windows->mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(activate(main));
}

QWidget *WindowTest::showWindow(const QString &name) const
{
    QWidget *window = name == QLatin1String("frmSplash") ? static_cast<QWidget *>(m_windows->splashWindow())
        : name == QLatin1String("Mainform")              ? static_cast<QWidget *>(m_windows->mainWindow())
                                                         : static_cast<QWidget *>(m_windows->summaryWindow());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void WindowTest::cleanup()
{
    m_ended.reset();
    m_windows.reset();
    standIns().clear();
    QCOMPARE(visibleWindows(), QStringList());
}

bool WindowTest::viewSummary()
{
    // From the main window, as the user would; one never shown (tests that
    // start with no window) cannot be active, and its action works as well.
    if (mainWindow()->isVisible() && !activate(mainWindow()))
        return false;
    return trigger(mainWindow(), QStringLiteral("sum1"));
}

QStringList WindowTest::page() const
{
    QStringList texts;
    if (const Form2 *summary = summaryWindow()) {
        for (int figure = 1; figure <= figureCount; ++figure)
            texts << summary->field(figure)->text();
    }
    return texts;
}

int WindowTest::programEnds() const
{
    return int(m_ended->count());
}

QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    names.sort();
    return names;
}

namespace detail {

void reportMissingChild(const QObject *root, const QString &name)
{
    const QString message = QStringLiteral("%1 has no child named %2").arg(root->objectName(), name);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void keepUntilTheTestEnds(QObject *standIn)
{
    standIns().emplace_back(standIn);
}

} // namespace detail

bool trigger(const QWidget *window, const QString &actionName)
{
    if (!window)
        return false;
    QAction *action = window->findChild<QAction *>(actionName);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return !QTest::currentTestFailed();
}

void clickArrow(SpinArrows *arrows, SpinArrows::Arrow arrow)
{
    QTest::mouseClick(arrows, Qt::LeftButton, {}, arrows->arrowRect(arrow).center());
}

QByteArray runTool(const QString &program, const QStringList &arguments, const char *package)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        const QString message = QStringLiteral("%1 not found; install it with: apt-get install %2 (or run: "
                                               "scripts/setup test)")
                                    .arg(program, QLatin1String(package));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return {};
    }
    QProcess tool;
    tool.start(program, arguments);
    constexpr int timeoutMs = 60000;
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        const QString message = QStringLiteral("%1 %2 failed (exit code %3): %4")
                                    .arg(program, arguments.join(QLatin1Char(' ')))
                                    .arg(tool.exitCode())
                                    .arg(QString::fromLocal8Bit(tool.readAllStandardError()));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return {};
    }
    return tool.readAllStandardOutput();
}

void press(QKeyCombination key)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
    }
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->del();
    box->insert(text);
}

Qt::Key keyOf(const QString &box)
{
    static const QMap<QString, Qt::Key> keys = {
        {"t1", Qt::Key_S},  {"t2", Qt::Key_D}, {"t3", Qt::Key_F}, {"t4", Qt::Key_G},  {"t5", Qt::Key_X},
        {"t6", Qt::Key_C},  {"t7", Qt::Key_V}, {"T8", Qt::Key_B}, {"TG1", Qt::Key_U}, {"TG2", Qt::Key_I},
        {"TG3", Qt::Key_O}, {"W1", Qt::Key_J}, {"W2", Qt::Key_K}, {"W3", Qt::Key_L},
    };
    return keys.value(box, Qt::Key_unknown);
}

QString textWithoutMnemonic(const QString &text)
{
    static const QRegularExpression marked(QStringLiteral("&(.)"));
    return QString(text).replace(marked, QStringLiteral("\\1"));
}

bool activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QStringList tabWalk(QWidget *window, int stops)
{
    QStringList visited;
    if (!activate(window))
        return visited;
    for (int i = 0; i < stops && QApplication::focusWidget(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

DialogAnswers::DialogAnswers()
{
    setDialogAnswerer([this](QDialog &dialog) {
        Shown record{dialog.objectName(), dialog.windowTitle(), {}, 0, 0, {}};
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            record.text = box->text();
            record.icon = box->icon();
            record.buttons = int(box->standardButtons());
        }
        int result = answer;
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog)) {
            if (!printTo.isEmpty()) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(printTo);
            } else if (answer == QDialog::Accepted) {
                result = pressPrint(*print);
            }
            record.printFile = print->printer()->outputFileName();
        }
        shown.append(record);
        return result;
    });
}

DialogAnswers::~DialogAnswers()
{
    setDialogAnswerer(failOnDialog);
}

} // namespace pelorin::test
