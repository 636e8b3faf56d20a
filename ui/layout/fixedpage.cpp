// SPDX-License-Identifier: MIT
#include "ui/layout/fixedpage.h"

#include "ui/layout/twips.h"
#include "ui/widgets/groupframe.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace pelorin {

QLabel *addCaption(QWidget *parent, const Caption &caption)
{
    auto *label = new QLabel(caption.text, parent);
    label->setObjectName(QString::fromLatin1(caption.name));
    if (caption.font)
        label->setFont(*caption.font);
    label->setWordWrap(caption.wraps);
    label->setAlignment(caption.alignment);
    placeLabel(label, twips(caption.box));
    return label;
}

GroupFrame *addFrame(QWidget *parent, const char *name, const QString &title, const QRect &box)
{
    auto *frame = new GroupFrame(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(twips(box));
    return frame;
}

void setFocusOrder(std::span<QWidget *const> order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
}

void fitToPage(QMainWindow *window)
{
    window->resize(window->centralWidget()->minimumSize() + QSize(0, window->menuBar()->sizeHint().height()));
}

} // namespace pelorin
