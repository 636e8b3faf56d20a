// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace pelorin {

// A group frame drawn as the classic dialogs the windows are laid out for
// draw it: a line around the frame whose top edge runs through the middle of
// the caption, the caption standing on that line near its left end.
//
// The toolkit's styles put the line below the caption instead, a whole text
// line lower, where it runs through the first row of counters that the
// layout puts just under the caption. The line's colour comes from the
// caption's own palette pair, so it shows in dark schemes too.
class GroupFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit GroupFrame(const QString &title, QWidget *parent = nullptr);

    // Where the caption is drawn; empty for a frame without one.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The rectangle the line runs along.
    QRect lineRect() const;
};

} // namespace pelorin
