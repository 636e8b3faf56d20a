// SPDX-License-Identifier: MIT
#include "ui/countbox.h"

#include "core/tally.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace pelorin {

CountBox::CountBox(QWidget *parent)
    : EditBox(parent)
{
}

void CountBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteVisible();
        event->accept();
        return;
    }
    const QString typed = withoutInvisibles(event->text());
    if (typed == event->text()) {
        EditBox::keyPressEvent(event);
        return;
    }
    // A key may type a direction mark or a control character along with its
    // text; the key's own meaning (Backspace, Escape) stays.
    QKeyEvent visible(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), typed, event->isAutoRepeat(),
                      event->count());
    EditBox::keyPressEvent(&visible);
    event->setAccepted(visible.isAccepted());
}

void CountBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = withoutInvisibles(event->commitString());
    if (committed == event->commitString()) {
        EditBox::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent visible(event->preeditString(), event->attributes());
    visible.setCommitString(committed, event->replacementStart(), event->replacementLength());
    EditBox::inputMethodEvent(&visible);
    event->setAccepted(visible.isAccepted());
}

void CountBox::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    if (!dropped->hasText() || withoutInvisibles(dropped->text()) == dropped->text()) {
        EditBox::dropEvent(event);
        return;
    }
    QMimeData visibleText;
    visibleText.setText(withoutInvisibles(dropped->text()));
    QDropEvent visible(event->position(), event->possibleActions(), &visibleText, event->buttons(), event->modifiers(),
                       event->type());
    visible.setDropAction(event->dropAction());
    EditBox::dropEvent(&visible);
    event->setDropAction(visible.dropAction());
    event->setAccepted(visible.isAccepted());
}

void CountBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste, like the key, brings in only what can be seen. The
    // menu ties its Paste to the box's paste slot by name.
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &CountBox::pasteVisible);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CountBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    EditBox::mousePressEvent(event);
}

void CountBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    EditBox::mouseReleaseEvent(event);
}

void CountBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    EditBox::mouseDoubleClickEvent(event);
}

// As the edit box's own paste does: the pasted text replaces the selection
// and is one undo step, apart from what was typed before and after it.
void CountBox::pasteVisible()
{
    if (isReadOnly())
        return;
    const QString pasted = withoutInvisibles(QGuiApplication::clipboard()->text());
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    endUndoStep();
    insert(pasted);
    endUndoStep();
}

// QLineEdit begins a new undo step whenever its cursor moves, and only
// then; replacing a selection begins one of its own.
void CountBox::endUndoStep()
{
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at == 0 ? int(text().size()) : 0);
    setCursorPosition(at);
}

} // namespace pelorin
