#pragma once

#include "spinarrows.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;

namespace pelorin::test {

// A child of root by its objectName; fails the test when it is missing.
template<typename T>
T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no child named %s", qPrintable(name));
    return found;
}

// Triggers a menu item as the user would: only if it exists and is enabled.
[[nodiscard]] bool trigger(const QWidget *window, const QString &actionName);

void clickArrow(SpinArrows *arrows, SpinArrows::Arrow arrow);

// Replaces what the box holds, as typing it would.
void typeInto(QLineEdit *box, const QString &text);

// Answers every modal dialog the program opens while it lives, and keeps a
// record of what each showed. A print dialog is answered by printing to
// the PDF file named in printTo.
class DialogAnswers
{
public:
    struct Shown {
        QString objectName;
        QString title;
        QString text;
        int icon = 0;
        int buttons = 0;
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
