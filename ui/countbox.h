// SPDX-License-Identifier: MIT
#pragma once

#include "ui/editbox.h"

namespace pelorin {

// A counter's box. It shows exactly what a count is read from: the format
// and control characters that reading ignores are dropped as they are typed,
// pasted, dropped or committed by an input method, each such edit still one
// step of the box's undo. Text set by the program is kept as it is set.
//
// A middle click does nothing here: on X11 it would paste the primary
// selection into a count, as easily done by a press on the mouse wheel as on
// purpose.
class CountBox : public EditBox
{
    Q_OBJECT

public:
    explicit CountBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void pasteVisible();
    void endUndoStep();
};

} // namespace pelorin
