// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/editbox.h"

namespace pelorin {

// A counter's box. It shows exactly what a count is read from: the format
// and control characters that reading ignores are dropped as they are typed,
// pasted, dropped or committed by an input method. Text set by the program
// is kept as it is set.
//
// Every count shows whole: where the box's font would cut off a count's
// first digit, a narrower or smaller face of it draws the digits, and the
// text runs from border to border.
//
// Its context menu's Undo and Redo are the counts' history, never the box's
// own undo behind the history's back.
//
// No input method composes here: a dead key or Compose would swallow the
// counting letter after it and leave an accented letter in the count.
// Digits need none, and without one the letter reaches the counting keys.
//
// A middle click does nothing here: on X11 it would paste the primary
// selection into a count, as easily done by a press on the mouse wheel as on
// purpose.
class CountBox : public EditBox
{
    Q_OBJECT

public:
    explicit CountBox(QWidget *parent = nullptr);

    void setHistoryActions(QAction *undo, QAction *redo);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitText();
    bool untie(QAction *action, const char *slotName, void (QLineEdit::*slot)());
    void pasteVisible();
    void endUndoStep();

    QFont m_face; // the box's own font, before any fitting
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};

} // namespace pelorin
