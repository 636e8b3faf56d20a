// SPDX-License-Identifier: MIT
#include "ui/windows/dialogs.h"

#include "ui/platform/stacking.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace pelorin {

namespace {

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

// A window manager may move the keyboard again once it has taken in that
// the dialog is gone, after Pelorin took it back: fluxbox to another
// window, xfwm4 at times to none. For a while it goes straight back, and
// once more at the end, where the toolkit was never told of the move.
void keepKeyboardWhileManagerSettles(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
{
    if (!window)
        return;
    auto *watch = new QObject(window);
    const auto takeBack = [window, focus] {
        if (!window->isActiveWindow() && !QApplication::activeModalWidget())
            giveKeyboardBack(window, focus);
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, takeBack);
    QTimer::singleShot(windowManagerSettles, watch, [watch, takeBack] {
        takeBack();
        watch->deleteLater();
    });
}

} // namespace

int execDialog(QDialog &dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = answerer() ? answerer()(dialog) : dialog.exec();
    giveKeyboardBack(window, focus);
    keepKeyboardWhileManagerSettles(window, focus);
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
