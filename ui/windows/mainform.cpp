// SPDX-License-Identifier: MIT
#include "ui/windows/mainform.h"

#include "ui/counting/counter.h"
#include "ui/counting/countertext.h"
#include "ui/counting/counthistory.h"
#include "ui/counting/countingkeys.h"
#include "ui/counting/keyrouter.h"
#include "ui/counting/spoken.h"
#include "ui/counting/standardkeys.h"
#include "ui/layout/fixedpage.h"
#include "ui/layout/makeroom.h"
#include "ui/layout/twips.h"
#include "ui/platform/announcer.h"
#include "ui/platform/icons.h"
#include "ui/widgets/boxhighlight.h"
#include "ui/widgets/countbox.h"
#include "ui/widgets/groupframe.h"
#include "ui/widgets/spinarrows.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/keysoverview.h"
#include "ui/windows/windows.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>

#include <vector>

namespace pelorin {

namespace {

using enum CounterId;

struct CounterPlace {
    CounterId id;
    QPoint arrows;     // in the window, in twips
    const char *label; // the caption's name
    QRect labelBox;    // in the counter's frame, in twips
};

// Rows are 360 twips apart.
// clang-format off
constexpr CounterPlace places[counterCount] = {
    {t1, {120, 960}, "Label1", {840, 240, 1695, 255}},
    {t2, {120, 1320}, "Label2", {840, 600, 1575, 255}},
    {t3, {120, 1680}, "Label3", {840, 960, 1695, 255}},
    {t4, {120, 2040}, "Label7", {840, 1320, 1215, 375}},
    {t5, {120, 2400}, "Label4", {840, 1680, 1455, 255}},
    {t6, {120, 2760}, "Label5", {840, 2040, 1335, 255}},
    {t7, {120, 3120}, "Label6", {840, 2400, 1215, 255}},
    {T8, {120, 3480}, "Label8", {840, 2760, 1095, 255}},
    {TG1, {3720, 960}, "Label9", {960, 240, 1935, 255}},
    {TG2, {3720, 1320}, "Label10", {960, 600, 1575, 255}},
    {TG3, {3720, 1680}, "Label11", {960, 960, 1815, 255}},
    {W1, {3720, 3000}, "Label12", {960, 240, 1815, 255}},
    {W2, {3720, 3360}, "Label13", {960, 600, 1695, 255}},
    {W3, {3720, 3720}, "Label14", {960, 960, 1935, 255}},
};
// clang-format on

// The room the layout leaves between a frame's captions and its right edge.
constexpr int frameMargin = 120;

// The focus walks the counters in this order, from t1's box.
enum class Part { Box, Arrows };
struct FocusStop {
    CounterId id;
    Part part;
};
// clang-format off
constexpr FocusStop focusOrder[] = {
    {t1, Part::Box}, {t1, Part::Arrows}, {t2, Part::Box}, {t2, Part::Arrows}, {t3, Part::Box}, {t3, Part::Arrows},
    {t5, Part::Box}, {t5, Part::Arrows}, {t6, Part::Box}, {t6, Part::Arrows}, {t7, Part::Arrows}, {t7, Part::Box},
    {t4, Part::Arrows}, {t4, Part::Box}, {T8, Part::Arrows}, {T8, Part::Box}, {TG1, Part::Arrows}, {TG1, Part::Box},
    {TG2, Part::Arrows}, {TG2, Part::Box}, {TG3, Part::Arrows}, {TG3, Part::Box}, {W1, Part::Box},
    {W1, Part::Arrows}, {W2, Part::Box}, {W2, Part::Arrows}, {W3, Part::Box}, {W3, Part::Arrows},
};
// clang-format on

QString readFailureText(const CountReading &reading)
{
    if (reading.failure != ReadFailure::TooLarge) {
        //: Ends the message on a counter: ...holds "abc", which is not a number.
        return Mainform::tr("not a number");
    }
    // A negative entry counts as its magnitude, and that is what is too large.
    if (reading.negative) {
        //: Ends the message on a counter: ...holds "-40000", which is more than
        //: 32767 in size (a negative number whose magnitude is too large).
        return Mainform::tr("more than 32767 in size");
    }
    //: Ends the message on a counter: ...holds "40000", which is more than 32767.
    return Mainform::tr("more than 32767");
}

} // namespace

Mainform::Mainform(Windows &windows, QWidget *parent)
    : QMainWindow(parent)
    , m_windows(windows)
    , m_history(new CountHistory(this))
    , m_keys(new KeyRouter(this))
    , m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Pelorin")); // the product's name in every language
    setWindowIcon(programIcon());

    QWidget *client = addClientArea(this, {6945, 4575});

    GroupFrame *frames[] = {
        addFrame(client, "Frame1", groupCaption(CounterGroup::ServiceGame), {120, 720, 2655, 3255}),
        addFrame(client, "Frame2", groupCaption(CounterGroup::PointsLost), {3600, 720, 3015, 1335}),
        addFrame(client, "Frame3", groupCaption(CounterGroup::PointsWon), {3600, 2760, 3015, 1335}),
    };

    for (const CounterPlace &place : places) {
        const CounterInfo &info = counterInfo(place.id);
        GroupFrame *frame = frames[int(info.group)];
        addCaption(frame, {.name = place.label, .text = counterCaption(info), .box = place.labelBox});
        // The first counter lives inside its frame; the others lie over theirs.
        const QPoint arrowsAt = place.id == t1 ? twips(place.arrows - QPoint(120, 720)) : twips(place.arrows);
        Counter *counter =
            new Counter(info, place.id == t1 ? static_cast<QWidget *>(frame) : client, arrowsAt, *m_announcer);
        m_counters[int(place.id)] = counter;
        m_history->watch(*counter);
    }
    widenFramesToFit(client, frameMargin / twipsPerPixel);

    connect(m_keys, &KeyRouter::countKeyPressed, this, &Mainform::countKey_Triggered);
    connect(m_keys, &KeyRouter::windowKeyLeavesBox, m_history, qOverload<>(&CountHistory::commit));
    connect(m_history, &CountHistory::undone, this, &Mainform::sayUndone);
    connect(m_history, &CountHistory::redone, this, &Mainform::sayRedone);
    buildMenus();
    addReadPageKey();
    setFocusOrder();
    adjustSize();
    fitToPage(this);
}

// The controls go after this, and the focus leaving a box as it goes must
// not reach a window whose history is gone already.
Mainform::~Mainform()
{
    m_history->detach();
}

SpinArrows *Mainform::arrows(CounterId id) const
{
    return counter(id)->arrows();
}

QLineEdit *Mainform::box(CounterId id) const
{
    return counter(id)->box();
}

BoxHighlight *Mainform::highlight(CounterId id) const
{
    return counter(id)->highlight();
}

QUndoStack *Mainform::history() const
{
    return m_history->stack();
}

void Mainform::buildMenus()
{
    //: Menu. The & marks the key that opens it with Alt.
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("file"));
    //: File menu: works out the summary page and shows it. The & marks the
    //: key that chooses it in the open menu; it must not be one of the
    //: counting keys' letters (S D F G X C V B U I O J K L).
    QAction *sum1 = file->addAction(tr("Vie&w Summary"));
    sum1->setObjectName(QStringLiteral("sum1"));
    sum1->setShortcuts(commandKeys({Qt::Key_F5}, QKeySequence::Refresh));
    // F5 in the summary window refreshes the page too.
    sum1->setShortcutContext(Qt::ApplicationShortcut);
    connect(sum1, &QAction::triggered, this, &Mainform::sum1_Click);
    //: File menu: ends the program. The & marks the key that chooses it in
    //: the open menu; it must not be one of the counting keys' letters.
    QAction *exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setShortcuts(commandKeys({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit));
    connect(exit, &QAction::triggered, this, &Mainform::Exit_Click);

    buildEditMenu();

    //: Menu that holds the About box.
    QMenu *ab = menuBar()->addMenu(tr("&About"));
    ab->setObjectName(QStringLiteral("ab"));
    //: About menu: shows the About box. The & marks the key that chooses it
    //: in the open menu; it must not be one of the counting keys' letters.
    QAction *abst = ab->addAction(tr("&About Pelorin"));
    abst->setObjectName(QStringLiteral("abst"));
    connect(abst, &QAction::triggered, this, &Mainform::abst_Click);
    //: About menu: shows every key. The & marks the key that chooses it in
    //: the open menu; it must not be one of the counting keys' letters.
    QAction *keys = ab->addAction(tr("Ke&ys..."));
    keys->setObjectName(QStringLiteral("keys"));
    connect(keys, &QAction::triggered, this, &Mainform::keys_Click);
}

// Undo and Redo name the step they take, "Undo 1st Serve Faults +1". The
// boxes' own context menus take them too.
void Mainform::buildEditMenu()
{
    //: Menu. The & marks the key that opens it with Alt.
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));

    QAction *undo = m_history->createUndoAction(this);
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts(commandKeys({Qt::CTRL | Qt::Key_Z}, QKeySequence::Undo));
    edit->addAction(undo);

    QAction *redo = m_history->createRedoAction(this);
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(commandKeys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, QKeySequence::Redo));
    edit->addAction(redo);

    // The counts' undo and redo from the summary window too, which some
    // desktops hand the keyboard whatever Pelorin asks.
    undo->setShortcutContext(Qt::ApplicationShortcut);
    redo->setShortcutContext(Qt::ApplicationShortcut);
    m_keys->addWindowKeys({undo, redo});
    for (const Counter *counter : m_counters)
        counter->box()->setHistoryActions(undo, redo);
}

void Mainform::setFocusOrder()
{
    std::vector<QWidget *> order;
    for (const FocusStop &stop : focusOrder) {
        const Counter *counter = this->counter(stop.id);
        order.push_back(stop.part == Part::Box ? static_cast<QWidget *>(counter->box()) : counter->arrows());
    }
    pelorin::setFocusOrder(order);
}

void Mainform::sayUndone(CounterId id, const QString &step)
{
    m_announcer->say(Spoken::undone(step, counter(id)->countToSay()));
}

void Mainform::sayRedone(CounterId id, const QString &step)
{
    m_announcer->say(Spoken::redone(step, counter(id)->countToSay()));
}

void Mainform::countKey_Triggered(CounterId id)
{
    counter(id)->countOne();
}

void Mainform::sum1_Click()
{
    m_history->commit();
    // The order of reading decides which failure is reported first:
    // the service boxes, their totals, then the rally boxes and theirs.
    TallySheet sheet;
    if (!readCounters(sheet, 0, serviceCounterCount))
        return;
    const ServiceFigures service = computeServiceFigures(sheet);
    if (!service.ok())
        return refuseTotal(service.overflowFigure);
    if (!readCounters(sheet, serviceCounterCount, counterCount))
        return;
    const SummaryPage page = joinHalves(service, computeRallyFigures(sheet));
    if (!page.ok())
        return refuseTotal(page.overflowFigure);
    m_windows.showSummary(page);
    m_announcer->sayAfterChanges(Spoken::summaryMade());
}

bool Mainform::readCounters(TallySheet &sheet, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const Counter &counter = *m_counters[i];
        const CountReading reading = readCount(counter.box()->text());
        // A counter never touched shows an empty box: it has counted nothing.
        if (!reading.ok() && reading.failure != ReadFailure::Empty) {
            refuseBox(counter, reading);
            return false;
        }
        sheet[counter.id()] = reading.count;
    }
    return true;
}

void Mainform::refuseBox(const Counter &counter, const CountReading &reading)
{
    //: %1 is a counter's caption, %2 its group ("Service Game"), %3 what its
    //: box holds, %4 why that is no count ("not a number").
    warn(this,
         tr("The counter \"%1\" under %2 holds \"%3\", which is %4.\n\n"
            "A counter holds a whole number from 0 to 32767; an empty box counts 0.")
             .arg(counterName(counter.info()), groupName(counter.info().group),
                  visibleText(shortened(counter.box()->text())), readFailureText(reading)));
    counter.box()->setFocus();
    counter.box()->selectAll();
}

void Mainform::refuseTotal(int figure)
{
    //: %1 is the caption of a figure of the summary page ("Total # of Serves").
    warn(this,
         tr("The \"%1\" would be more than 32767, the largest total Pelorin can keep.\n\n"
            "The summary page was not changed.")
             .arg(figureCaption(figureInfo(figure)).trimmed()));
}

// A key of its own, with no menu item: the windows look as they always did.
void Mainform::addReadPageKey()
{
    auto *readPage = new QAction(this);
    readPage->setObjectName(QStringLiteral("readPage"));
    readPage->setShortcut(Qt::Key_F6);
    // From the summary window too, like the counting keys.
    readPage->setShortcutContext(Qt::ApplicationShortcut);
    connect(readPage, &QAction::triggered, this, &Mainform::readPage_Triggered);
    addAction(readPage);
}

void Mainform::readPage_Triggered()
{
    const Form2 *summary = m_windows.existingSummaryWindow();
    if (!summary) {
        //: Spoken by the screen reader when the read-page key finds no summary
        //: page. F5 is the View Summary key.
        m_announcer->say(tr("No summary page yet. F5 makes it."));
        return;
    }
    //: Joins the fields of the summary page as the screen reader reads them
    //: one after another.
    m_announcer->say(summary->spokenFields().join(tr(". ")));
}

void Mainform::Exit_Click()
{
    m_windows.exitProgram();
}

void Mainform::abst_Click()
{
    //: Title of the About box.
    QMessageBox about(QMessageBox::NoIcon, tr("About Pelorin"),
                      //: Text of the About box. Keep the blank before the
                      //: product's name, which stays as it is.
                      tr(" Pelorin Varnel\n\n"
                         "A tally of a tennis player's serves and rally points, "
                         "kept by hand.\n\n"
                         "Written by the Pelorin developers."),
                      QMessageBox::Ok, this);
    about.setObjectName(QStringLiteral("about"));
    about.setTextFormat(Qt::PlainText);
    execDialog(about);
}

// Undo and Redo by their plain names, not the step they would take now.
void Mainform::keys_Click()
{
    const auto keysOf = [this](const char *name) {
        return findChild<QAction *>(QString::fromLatin1(name))->shortcuts();
    };
    const auto nameOf = [this](const char *name) {
        return findChild<QAction *>(QString::fromLatin1(name))->text().remove(QLatin1Char('&'));
    };
    KeysOverview keys({{tr("Undo"), keysOf("undo")},
                       {tr("Redo"), keysOf("redo")},
                       {nameOf("sum1"), keysOf("sum1")},
                       {nameOf("Exit"), keysOf("Exit")},
                       //: In the keys overview: the summary window's Print command.
                       {tr("Print (summary window)"), printKeys()}},
                      this);
    execDialog(keys);
}

} // namespace pelorin
