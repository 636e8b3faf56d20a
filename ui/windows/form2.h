// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QLineEdit;

namespace pelorin {

struct PrintedPage;

// The summary window: the seventeen figures of the last View Summary, each in
// an editable field beside its caption, and a Print menu that prints the page
// exactly as the window shows it, the user's own edits included.
class Form2 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    QLineEdit *field(int figure) const { return m_fields[figure - 1]; }

    // Writes every field, replacing whatever it held.
    void showFigures(const SummaryPage &page);

    // What the page shows right now, as it goes to paper.
    PrintedPage printedPage() const;

    // Every field with its caption as a screen reader reads it, in the
    // fields' focus order.
    QStringList spokenFields() const;

    void f_Click();

private:
    void addTitle();
    QLabel *addLabel(const char *name, const QString &text, const QFont &font, const QRect &box);
    void addField(const FigureInfo &info, const QPoint &at, const char *label, const QRect &labelBox);
    void makeRoomForCaptions(const QWidget *divider);
    void buildMenus();
    void setFocusOrder();

    std::array<QLineEdit *, figureCount> m_fields{};
};

} // namespace pelorin
