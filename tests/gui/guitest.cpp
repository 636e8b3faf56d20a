#include "guitest.h"

#include "dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

namespace pelorin::test {

bool trigger(const QWidget *window, const QString &actionName)
{
    QAction *action = window->findChild<QAction *>(actionName);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void clickArrow(SpinArrows *arrows, SpinArrows::Arrow arrow)
{
    QTest::mouseClick(arrows, Qt::LeftButton, {}, arrows->arrowRect(arrow).center());
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->del();
    box->insert(text);
}

DialogAnswers::DialogAnswers()
{
    setDialogAnswerer([this](QDialog &dialog) {
        Shown record{dialog.objectName(), dialog.windowTitle(), {}, 0, 0};
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            record.text = box->text();
            record.icon = box->icon();
            record.buttons = int(box->standardButtons());
        }
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printTo);
        }
        shown.append(record);
        return answer;
    });
}

DialogAnswers::~DialogAnswers()
{
    setDialogAnswerer({});
}

} // namespace pelorin::test
