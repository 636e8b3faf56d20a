// SPDX-License-Identifier: MIT
#pragma once

#include "core/summary.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace pelorin {

struct Caption;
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
    QLabel *addLabel(const Caption &caption);
    void addField(const FigureInfo &info, const QPoint &at, const char *label, const QRect &labelBox);
    void makeRoomForCaptions();
    void buildMenus();
    void setFocusOrder();

    std::array<QLineEdit *, figureCount> m_fields{};
    QLabel *m_title = nullptr;
    QFrame *m_divider = nullptr;
};

} // namespace pelorin
