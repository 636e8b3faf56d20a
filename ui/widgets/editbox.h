// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace pelorin {

// A single-line edit box whose border shows in every colour scheme: a
// one-pixel line from its own text and background colours, in the highlight
// colour while it has the focus (lighter or darker where that colour would
// not stand out from the window). The styles' own borders are a shade of
// the window colour, next to invisible in a dark scheme.
class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor focusColour() const;
};

} // namespace pelorin
