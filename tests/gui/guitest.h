// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/spinarrows.h"
#include "ui/windows/windows.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>

class QLineEdit;
class QSignalSpy;

namespace pelorin {
class Form2;
class Mainform;
} // namespace pelorin

namespace pelorin::test {

// The base of every window test: a fresh set of windows for each test
// function, in the C locale, and a dialog answerer that fails the test on
// any dialog it did not expect, so that a stray message box fails at once
// instead of waiting in its modal loop. A test that expects a dialog says so
// with a DialogAnswers for as long as it expects it.
class WindowTest : public QObject
{
    Q_OBJECT

public:
    enum class Start {
        NoWindow,   // each test builds and shows what it needs
        MainWindow, // the main window shown and active, as after start-up
    };

protected:
    explicit WindowTest(Start start = Start::MainWindow,
                        std::chrono::milliseconds splashTime = Windows::defaultSplashTime, QObject *parent = nullptr);
    ~WindowTest() override;

    Windows &windows() const { return *m_windows; }
    Mainform *mainWindow() const { return m_windows->mainWindow(); }
    // "frmSplash", "Mainform" or "Form2", built if need be, shown and
    // exposed; null if it never was.
    QWidget *showWindow(const QString &name) const;
    Form2 *summaryWindow() const { return m_windows->existingSummaryWindow(); }

    // File, View Summary, chosen in the main window, which is active then.
    [[nodiscard]] bool viewSummary();

    // The texts of the summary window's seventeen fields; empty without one.
    QStringList page() const;

    // How often the program has ended so far in this test.
    int programEnds() const;

private slots:
    void init();
    void cleanup();

private:
    Start m_start;
    std::chrono::milliseconds m_splashTime;
    std::unique_ptr<Windows> m_windows;
    std::unique_ptr<QSignalSpy> m_ended;
};

// The objectNames of the top-level windows that are visible, sorted.
QStringList visibleWindows();

// Makes window the active one, as a click on it would, asking the window
// system too (with no window manager on an X display nothing else gives a
// window the keyboard), and waits until it is; false if it never is.
bool activate(QWidget *window);

namespace detail {
void reportMissingChild(const QObject *root, const QString &name);
void keepUntilTheTestEnds(QObject *standIn);
} // namespace detail

// A child of root by its objectName. A missing one fails the running test
// and yields a stand-in, deleted when the test ends, so that the test runs
// to its end instead of taking the whole test program down.
template<typename T>
T *child(const QObject *root, const QString &name)
{
    if (T *found = root->findChild<T *>(name))
        return found;
    detail::reportMissingChild(root, name);
    T *standIn = new T;
    detail::keepUntilTheTestEnds(standIn);
    return standIn;
}

// Triggers a menu item as the user would: only if it exists and is enabled.
// True when it was triggered and the test has not failed meanwhile (as it
// does on an unexpected dialog).
[[nodiscard]] bool trigger(const QWidget *window, const QString &actionName);

void clickArrow(SpinArrows *arrows, SpinArrows::Arrow arrow);

// Runs an outside program a test needs and yields what it wrote on its
// standard output. A program that is not installed fails the test at once,
// naming it and the Debian package that brings it; one that fails, fails the
// test with what it wrote on its standard error. Either way the result is
// then empty.
QByteArray runTool(const QString &program, const QStringList &arguments, const char *package);

// Keys pressed as the user presses them: to an open menu, else to whatever
// has the focus.
void press(QKeyCombination key);

// The key a coach presses to count on the counter with this box ("t3").
Qt::Key keyOf(const QString &box);

// Typing text character by character into whatever has the focus, as a
// keyboard of the locale would, non-Latin characters included.
void typeKeys(const QString &text);

// Replaces what the box holds, as typing it would.
void typeInto(QLineEdit *box, const QString &text);

// A menu item's or a button's text as it reads: without the & that marks
// its mnemonic, a doubled && reading as one &.
QString textWithoutMnemonic(const QString &text);

// The objectNames of the widgets the keyboard focus visits in a window, from
// where it starts when the window is activated, one Tab at a time.
QStringList tabWalk(QWidget *window, int stops);

// Answers every modal dialog the program opens while it lives, and keeps a
// record of what each showed. A print dialog is answered by printing to
// the PDF file named in printTo; without one, by pressing its Print button
// as the dialog stands, untouched, if it chose to print to a file (on a
// real printer it is answered Rejected, so that no test prints on paper).
// When it goes, dialogs fail the test again.
class DialogAnswers
{
public:
    struct Shown {
        QString objectName;
        QString title;
        QString text;
        int icon = 0;
        int buttons = 0;
        QString printFile; // where a print dialog left its printer writing; empty for a real printer
    };

    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    QList<Shown> shown;
    QString printTo;
    int answer = QDialog::Accepted;
};

} // namespace pelorin::test
