// SPDX-License-Identifier: MIT
#include "ui/widgets/countbox.h"

#include "core/readcount.h"
#include "core/tally.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace pelorin {

namespace {

// The most characters a count takes: 32767.
constexpr int longestCount = 5;
// Below this, digits no longer read at a glance; a count never needs it.
constexpr int smallestPixelSize = 6;

// The room QLineEdit leaves between its text and its edges, on each side.
constexpr int lineEditMargin = 2;

} // namespace

CountBox::CountBox(QWidget *parent)
    : EditBox(parent)
    , m_face(font())
{
    // The least inner margins: the text may run right up to the border.
    setTextMargins(-1, 0, -1, 0);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &CountBox::fitText);
}

void CountBox::setHistoryActions(QAction *undo, QAction *redo)
{
    m_undo = undo;
    m_redo = redo;
}

void CountBox::resizeEvent(QResizeEvent *event)
{
    EditBox::resizeEvent(event);
    fitText();
}

// The box's own font where the text fits; otherwise a narrow face, smaller
// step by step until it does. Only a text as short as a count is fitted; a
// longer one scrolls as in any edit box.
void CountBox::fitText()
{
    const QString shown = text();
    const int room = contentsRect().width() - textMargins().left() - textMargins().right() - 2 * lineEditMargin
        - 2; // the cursor, and a bearing that runs past the advance
    const auto fits = [&](const QFont &face) { return QFontMetricsF(face, this).horizontalAdvance(shown) <= room; };

    QFont face = m_face;
    if (shown.size() <= longestCount && !fits(face)) {
        face.setFamilies({QStringLiteral("Liberation Sans Narrow"), m_face.family()});
        face.setStretch(QFont::Condensed);
        int pixels = QFontInfo(m_face).pixelSize();
        face.setPixelSize(pixels);
        while (!fits(face) && pixels > smallestPixelSize)
            face.setPixelSize(--pixels);
    }
    if (face != font())
        setFont(face);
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

// The line edit tells an input method it takes text whatever its attribute.
QVariant CountBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return EditBox::inputMethodQuery(query);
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
    // The counts' history in place of the box's own undo.
    for (QAction *action : menu->actions()) {
        const bool undo = untie(action, SLOT(undo()), &QLineEdit::undo);
        const bool redo = !undo && untie(action, SLOT(redo()), &QLineEdit::redo);
        if (!undo && !redo)
            continue;
        if (QAction *history = undo ? m_undo : m_redo)
            menu->insertAction(action, history);
        menu->removeAction(action);
    }
    // The menu's Paste, like the key, brings in only what can be seen.
    for (QAction *action : menu->actions()) {
        if (untie(action, SLOT(paste()), &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &CountBox::pasteVisible);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Qt 6.4's standard menu ties its items to the box's slots by their names,
// later versions by pointer: whichever tie there is goes.
bool CountBox::untie(QAction *action, const char *slotName, void (QLineEdit::*slot)())
{
    return disconnect(action, SIGNAL(triggered()), this, slotName)
        || disconnect(action, &QAction::triggered, this, slot);
}

bool CountBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return EditBox::event(event);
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
