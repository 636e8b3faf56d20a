// SPDX-License-Identifier: MIT
#include "ui/windows/form2.h"

#include "core/digits.h"

#include "ui/counting/spoken.h"
#include "ui/counting/standardkeys.h"
#include "ui/layout/fixedpage.h"
#include "ui/layout/makeroom.h"
#include "ui/layout/twips.h"
#include "ui/platform/fonts.h"
#include "ui/platform/icons.h"
#include "ui/print/printloader.h"
#include "ui/print/summaryprint.h"
#include "ui/widgets/editbox.h"
#include "ui/windows/dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>

namespace pelorin {

namespace {

struct FieldPlace {
    QPoint box;        // in twips
    const char *label; // the caption's name
    QRect labelBox;    // in twips
};

// Field n of the page is row n - 1. The left column's rows are 480 twips
// apart, the right column's 600.
// clang-format off
constexpr FieldPlace places[figureCount] = {
    {{120, 1200}, "Label4", {960, 1200, 1935, 255}},
    {{120, 1680}, "Label5", {960, 1680, 1815, 255}},
    {{120, 2160}, "Label6", {960, 2160, 1815, 255}},
    {{120, 2640}, "Label7", {960, 2640, 1455, 255}},
    {{120, 3120}, "Label8", {960, 3120, 1575, 255}},
    {{120, 3600}, "Label9", {960, 3600, 1575, 255}},
    {{120, 4080}, "Label10", {960, 4080, 1575, 255}},
    {{120, 4560}, "Label11", {960, 4560, 1935, 255}},
    {{120, 5040}, "Label12", {960, 5040, 1695, 255}},
    {{120, 5520}, "Label13", {960, 5520, 1935, 255}},
    {{3240, 1200}, "Label14", {4200, 1200, 1695, 255}},
    {{3240, 1800}, "Label15", {4200, 1800, 1695, 255}},
    {{3240, 2400}, "Label16", {4200, 2400, 1695, 255}},
    {{3240, 3000}, "Label17", {4200, 3000, 1695, 255}},
    {{3240, 3600}, "Label18", {4200, 3600, 2415, 495}},
    {{3240, 4200}, "Label19", {4200, 4200, 2175, 255}},
    {{3240, 4800}, "Label20", {4200, 4800, 2175, 495}},
};
// clang-format on

// The room the layout leaves between a caption and the divider or the
// window's edge.
constexpr int captionMargin = 8;

constexpr int focusOrder[figureCount] = {1, 5, 4, 3, 2, 10, 9, 8, 7, 6, 13, 12, 11, 17, 16, 15, 14};

QFont captionFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
}

QFont headingFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 18);
}

} // namespace

Form2::Form2(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // The window's name as the program knows it, in every language.
    setWindowTitle(QStringLiteral("Form2"));
    //: What a screen reader calls the summary window, whose caption is
    //: "Form2" and stays so.
    setAccessibleName(tr("Summary page"));
    setWindowIcon(programIcon());

    QWidget *client = addClientArea(this, {6660, 6060});
    // The page and every caption on it take the colours of an edit box's
    // background and text: white and black in the standard scheme, like
    // paper, and always a pair that reads, whatever scheme the user runs.
    client->setBackgroundRole(QPalette::Base);
    client->setAutoFillBackground(true);

    addTitle();
    //: Heading of the summary page's column of serve figures.
    addLabel({.name = "Label2", .text = tr("Service Game"), .box = {120, 600, 2535, 375}, .font = headingFont()});
    //: Heading of the summary page's column of rally figures (points played
    //: after the serve).
    addLabel({.name = "Label3", .text = tr("Ground Strokes"), .box = {3480, 600, 3495, 495}, .font = headingFont()});

    m_divider = new QFrame(client);
    m_divider->setObjectName(QStringLiteral("Line1"));
    m_divider->setFrameShape(QFrame::VLine);
    m_divider->setFrameShadow(QFrame::Plain);
    m_divider->setGeometry(twips(3000, 600, 15, 6120 - 600));

    addLabel({.name = "Label21",
              .text = QStringLiteral("Pelorin Varnel"),
              .box = {4800, 5520, 2295, 495},
              .font = captionFont()});

    for (const FigureInfo &info : figures) {
        const FieldPlace &place = places[info.number - 1];
        addField(info, place.box, place.label, place.labelBox);
    }

    makeRoomForCaptions();
    buildMenus();
    setFocusOrder();
    fitToPage(this);
}

void Form2::makeRoomForCaptions()
{
    // The title spans both columns; the left column's captions end before
    // the divider, everything else before the window's edge.
    QList<QLabel *> left;
    QList<QLabel *> rest;
    for (QLabel *label : centralWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const bool inLeftColumn = label != m_title && label->x() < m_divider->x();
        (inLeftColumn ? left : rest).append(label);
    }
    makeRoomBefore(centralWidget(), m_divider->x(), left, captionMargin);
    makeRoomBefore(centralWidget(), centralWidget()->minimumWidth(), rest, captionMargin);
}

void Form2::addTitle()
{
    //: Title of the summary page, in a large font above the two columns.
    QLabel *title = addLabel({.name = "Label1",
                              .text = tr("Summary Page"),
                              .box = {1320, 0, 4095, 615},
                              .font = layoutFont(QStringLiteral("Rockwell"), 27.75),
                              .wraps = false});
    // The slab face that stands in for the title's font leaves far more room
    // above its capitals than the layout allows for, which would push the
    // title's descenders into the headings below. The title has no accents,
    // so it moves up by that room, less a couple of pixels, keeping its
    // capitals where the layout puts the top of the title.
    const QFontMetrics metrics(title->font());
    const int unusedAbove = std::max(0, metrics.ascent() - metrics.capHeight() - 2);
    title->move(title->pos() - QPoint(0, unusedAbove));
    m_title = title;
}

QLabel *Form2::addLabel(const Caption &caption)
{
    QLabel *label = pelorin::addCaption(centralWidget(), caption);
    // The page's text colour: the window's own text colour need not read on
    // the page's background.
    label->setForegroundRole(QPalette::Text);
    return label;
}

void Form2::addField(const FigureInfo &info, const QPoint &at, const char *label, const QRect &labelBox)
{
    const QString caption = figureCaption(info);
    addLabel({.name = label, .text = caption, .box = labelBox, .font = captionFont()});

    auto *field = new EditBox(centralWidget());
    field->setObjectName(QString::fromLatin1(info.field));
    field->setAccessibleName(caption);
    field->setGeometry(twips(QRect(at, QSize(735, 285))));
    m_fields[info.number - 1] = field;
}

void Form2::buildMenus()
{
    //: Menu of the summary window.
    QMenu *print = menuBar()->addMenu(tr("&Print"));
    print->setObjectName(QStringLiteral("Print"));
    //: The Print menu's one item: prints the summary page. The & marks the
    //: key that chooses it in the open menu; it must not be one of the
    //: counting keys' letters (S D F G X C V B U I O J K L).
    QAction *f = print->addAction(tr("&Print"));
    f->setObjectName(QStringLiteral("f"));
    f->setShortcuts(printKeys());
    // The keyboard stays in the main window after View Summary: the page
    // prints from there too while it is open.
    f->setShortcutContext(Qt::ApplicationShortcut);
    connect(f, &QAction::triggered, this, &Form2::f_Click);
}

void Form2::setFocusOrder()
{
    std::array<QWidget *, figureCount> order{};
    std::transform(std::begin(focusOrder), std::end(focusOrder), order.begin(),
                   [this](int number) { return field(number); });
    pelorin::setFocusOrder(order);
}

void Form2::showFigures(const SummaryPage &page)
{
    // The locale's digits where the page's fonts draw them, plain ones
    // rather than a page of empty boxes.
    const Digits digits = canDraw(field(1)->font(), localeDigits()) ? Digits::Locale : Digits::Plain;
    for (int number = 1; number <= figureCount; ++number) {
        QLineEdit *box = field(number);
        box->setText(figureText(page.figures[number - 1], QLocale(), digits));
        // A long percentage should show its leading digits, not its tail.
        box->setCursorPosition(0);
    }
}

PrintedPage Form2::printedPage() const
{
    PrintedPage page;
    page.size = centralWidget()->minimumSize();
    for (const QLabel *label : centralWidget()->findChildren<QLabel *>())
        page.texts.append({label->text(), label->geometry(), label->font(), false});
    for (const QLineEdit *box : m_fields)
        page.texts.append({box->text(), box->geometry(), box->font(), true});
    const QRect line = m_divider->geometry();
    // The line runs on past the foot of the window; on paper it stops there.
    page.divider = QLine(line.center().x(), line.top(), line.center().x(), std::min(line.bottom(), page.size.height()));
    return page;
}

QStringList Form2::spokenFields() const
{
    QStringList spoken;
    for (const int number : focusOrder)
        spoken << Spoken::figure(figureInfo(number), field(number)->text());
    return spoken;
}

void Form2::f_Click()
{
    const PrintCommand print = printCommand();
    if (!print) {
        //: Print found no print library beside the program: the
        //: installation is incomplete.
        warn(this, tr("The summary page could not be printed: Pelorin's print library is missing."));
    } else if (print(this, printedPage(), &execDialog) == PrinterNotOpened) {
        warn(this, tr("The summary page could not be printed: the printer could not be opened."));
    }
}

} // namespace pelorin
