// SPDX-License-Identifier: MIT
#include "ui/windows/dialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace pelorin {

namespace {

DialogAnswerer &answerer()
{
    static DialogAnswerer installed;
    return installed;
}

} // namespace

int execDialog(QDialog &dialog)
{
    if (answerer())
        return answerer()(dialog);
    return dialog.exec();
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
