// SPDX-License-Identifier: MIT
#include "ui/windows/dialogs.h"

#include "ui/platform/stacking.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace pelorin {

namespace {

// How long a window manager takes to deal with a window closed, on a busy
// machine.
constexpr std::chrono::milliseconds wmSettles{300};

DialogAnswerer &answerer()
{
    static DialogAnswerer installed;
    return installed;
}

// A window manager hands the keyboard to the dialog's parent when it
// closes, which need not be the window that had it (Print, pressed in the
// main window, opens its dialog over the summary window).
void giveKeyboardBack(QWidget *window, QWidget *focus)
{
    if (!window || !window->isVisible())
        return;
    giveKeyboardTo(window);
    if (focus && focus->window() == window)
        focus->setFocus();
}

} // namespace

int execDialog(QDialog &dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = answerer() ? answerer()(dialog) : dialog.exec();
    giveKeyboardBack(window, focus);
    // fluxbox moves the keyboard about once it has taken in that the dialog
    // is gone, after Pelorin took it back.
    QTimer::singleShot(wmSettles, window, [window, focus] {
        if (!window->isActiveWindow() && !QApplication::activeModalWidget())
            giveKeyboardBack(window, focus);
    });
    return result;
}

void setDialogAnswerer(DialogAnswerer replacement)
{
    answerer() = std::move(replacement);
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelorin"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("warning"));
    // The text quotes what the user typed; markup in it stays plain text.
    box.setTextFormat(Qt::PlainText);
    execDialog(box);
}

} // namespace pelorin
