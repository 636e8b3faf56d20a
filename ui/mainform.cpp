// SPDX-License-Identifier: MIT
#include "ui/mainform.h"

#include "ui/arrowsaccessible.h"
#include "ui/boxhighlight.h"
#include "ui/countbox.h"
#include "ui/countingkeys.h"
#include "ui/dialogs.h"
#include "ui/form2.h"
#include "ui/groupframe.h"
#include "ui/icons.h"
#include "ui/makeroom.h"
#include "ui/spinarrows.h"
#include "ui/standardkeys.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pelorin {

namespace {

using enum CounterId;

struct CounterPlace {
    CounterId id;
    QPoint arrows;     // in the window, in twips
    const char *label; // the caption's name
    QRect labelBox;    // in the counter's frame, in twips
};

// Rows are 360 twips apart; the box stands 240 twips right of its arrows.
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

constexpr int boxOffset = 240;
// The room the layout leaves between a frame's captions and its right edge.
constexpr int frameMargin = 120;

// The focus walks the counters in this order, from t1.
// clang-format off
constexpr const char *focusOrder[] = {
    "t1", "S1", "t2", "S2", "t3", "S3", "t5", "S5", "t6", "S6", "S7", "t7", "S4", "t4",
    "S8", "T8", "SG1", "TG1", "SG2", "TG2", "SG3", "TG3", "W1", "SW1", "W2", "SW3", "W3", "SW4",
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

// The box may hold anything, a whole page of text included. A long text is
// cut where one character ends and the next begins, never inside a
// surrogate pair or an accented letter or emoji made of several code points.
QString shortened(const QString &text)
{
    constexpr int longest = 40;
    if (text.size() <= longest)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(longest - 1);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(characters.position()) + QChar(0x2026);
}

QString groupName(CounterGroup group)
{
    return groupCaption(group).section(QStringLiteral("  "), 0, 0);
}

QString caption(const CounterInfo &info)
{
    return counterCaption(info).trimmed();
}

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

QString keysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << keyText(key);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// One change of one counter. Pushed once the change has happened, so its
// first redo has nothing to do.
class Mainform::CountStep : public QUndoCommand
{
public:
    CountStep(Mainform &form, CounterId id, const CounterState &before, const CounterState &after)
        : m_form(form)
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
        setText(describe());
    }

    void undo() override { m_form.restore(m_id, m_before); }
    void redo() override
    {
        if (m_done)
            m_form.restore(m_id, m_after);
        m_done = true;
    }

private:
    QString describe() const
    {
        const QString name = caption(counterInfo(m_id));
        const int step = m_after.value - m_before.value;
        if (step != 0) {
            //: An undo step: a counter went up or down, e.g. "1st Serve Faults +1".
            return Mainform::tr("%1 %2").arg(
                name, (step > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(step)));
        }
        // A menu item would take an ampersand for its mnemonic.
        const QString typed = visibleText(shortened(m_after.text)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        //: An undo step: text typed into a counter's box, e.g. "1st Serve Faults typed “7.5”".
        return Mainform::tr("%1 typed \u201c%2\u201d").arg(name, typed);
    }

    Mainform &m_form;
    CounterId m_id;
    CounterState m_before;
    CounterState m_after;
    bool m_done = false;
};

Mainform::Mainform(Windows &windows, QWidget *parent)
    : QMainWindow(parent)
    , m_windows(windows)
    , m_history(new QUndoStack(this))
{
    // Before the first arrows are built: their key goes to assistive tools.
    QAccessible::installFactory(arrowsAccessible);

    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Pelorin")); // the product's name in every language
    setWindowIcon(programIcon());

    QWidget *client = addClientArea(this, {6945, 4575});

    GroupFrame *frames[] = {
        addFrame("Frame1", CounterGroup::ServiceGame, {120, 720, 2655, 3255}),
        addFrame("Frame2", CounterGroup::PointsLost, {3600, 720, 3015, 1335}),
        addFrame("Frame3", CounterGroup::PointsWon, {3600, 2760, 3015, 1335}),
    };

    for (const CounterPlace &place : places) {
        const CounterInfo &info = counterInfo(place.id);
        GroupFrame *frame = frames[int(info.group)];
        addCaption(place.label, info, frame, place.labelBox);
        // The first counter lives inside its frame; the others lie over theirs.
        if (place.id == t1)
            addCounter(info, frame, twips(place.arrows - QPoint(120, 720)));
        else
            addCounter(info, client, twips(place.arrows));
    }
    widenFramesToFit(client, frameMargin / twipsPerPixel);

    buildMenus();
    setFocusOrder();
    adjustSize();
    resize(client->minimumSize() + QSize(0, menuBar()->sizeHint().height()));
}

// The controls go after this, and the focus leaving a box as it goes must
// not reach a window whose history is gone already.
Mainform::~Mainform()
{
    for (const Counter &counter : m_counters) {
        counter.box->removeEventFilter(this);
        disconnect(counter.box, nullptr, this, nullptr);
        disconnect(counter.arrows, nullptr, this, nullptr);
    }
}

GroupFrame *Mainform::addFrame(const char *name, CounterGroup group, const QRect &box)
{
    auto *frame = new GroupFrame(groupCaption(group), centralWidget());
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(twips(box));
    return frame;
}

void Mainform::addCaption(const char *name, const CounterInfo &info, QWidget *frame, const QRect &box)
{
    auto *label = new QLabel(counterCaption(info), frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeLabel(label, twips(box));
}

void Mainform::addCounter(const CounterInfo &info, QWidget *parent, const QPoint &arrowsAt)
{
    const QString caption = counterCaption(info);
    Counter &counter = m_counters[int(info.id)];
    counter.info = &info;

    counter.arrows = new SpinArrows(parent);
    counter.arrows->setObjectName(QString::fromLatin1(info.arrows));
    counter.arrows->setAccessibleName(caption);
    counter.arrows->setGeometry(QRect(arrowsAt, twips(0, 0, 255, 255).size()));

    counter.box = new CountBox(parent);
    counter.box->setObjectName(QString::fromLatin1(info.box));
    counter.box->setAccessibleName(caption);
    counter.box->setGeometry(QRect(arrowsAt + twips(QPoint(boxOffset, 0)), twips(0, 0, 375, 285).size()));
    counter.highlight = new BoxHighlight(counter.box);
    counter.box->installEventFilter(this);

    // Drawn above the frames they lie over.
    counter.arrows->raise();
    counter.box->raise();

    const CounterId id = info.id;
    connect(counter.arrows, &QAbstractSlider::valueChanged, this, [this, id](int value) { arrows_Change(id, value); });
    connect(counter.arrows, &QAbstractSlider::actionTriggered, this, &Mainform::arrows_ActionTriggered);
    connect(counter.arrows, &SpinArrows::holdStarted, this, [this, id] { arrows_HoldStarted(id); });
    connect(counter.arrows, &SpinArrows::holdEnded, this, [this, id] { arrows_HoldEnded(id); });
    connect(counter.box, &QLineEdit::editingFinished, this, &Mainform::box_EditingFinished);
    addCountingKey(counter);
}

void Mainform::addCountingKey(const Counter &counter)
{
    const CounterId id = counter.info->id;
    const QKeySequence key = countingKey(id);
    auto *action = new QAction(this);
    action->setObjectName(QStringLiteral("key") + QString::fromLatin1(counter.info->box));
    action->setShortcut(key);
    // One press, one count, however long the key stays down.
    action->setAutoRepeat(false);
    addAction(action);
    m_windowKeys << action;
    connect(action, &QAction::triggered, this, [this, id] { countKey_Triggered(id); });

    counter.arrows->setCountingKey(key);
    //: Tooltip of a counter's arrows and box: %1 its caption, %2 its key.
    const QString tip = tr("%1: the %2 key counts one more").arg(caption(*counter.info), keyText(key));
    counter.arrows->setToolTip(tip);
    counter.box->setToolTip(tip);
}

void Mainform::buildMenus()
{
    //: Menu. The & marks the key that opens it with Alt.
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("file"));
    //: File menu: works out the summary page and shows it.
    QAction *sum1 = file->addAction(tr("&View Summary"));
    sum1->setObjectName(QStringLiteral("sum1"));
    sum1->setShortcuts(commandKeys({Qt::Key_F5}, QKeySequence::Refresh));
    connect(sum1, &QAction::triggered, this, &Mainform::sum1_Click);
    //: File menu: ends the program.
    QAction *exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setShortcuts(commandKeys({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit));
    connect(exit, &QAction::triggered, this, &Mainform::Exit_Click);

    buildEditMenu();

    //: Menu that holds the About box.
    QMenu *ab = menuBar()->addMenu(tr("&About"));
    ab->setObjectName(QStringLiteral("ab"));
    //: About menu: shows the About box.
    QAction *abst = ab->addAction(tr("&About Pelorin"));
    abst->setObjectName(QStringLiteral("abst"));
    connect(abst, &QAction::triggered, this, &Mainform::abst_Click);
    QAction *keys = ab->addAction(tr("&Keys..."));
    keys->setObjectName(QStringLiteral("keys"));
    connect(keys, &QAction::triggered, this, &Mainform::keys_Click);
}

// Undo and Redo name the step they take, "Undo 1st Serve Faults +1".
void Mainform::buildEditMenu()
{
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));

    QAction *undo = edit->addAction(tr("&Undo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts(commandKeys({Qt::CTRL | Qt::Key_Z}, QKeySequence::Undo));
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &Mainform::undo_Click);
    connect(m_history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_history, &QUndoStack::undoTextChanged, undo, [undo](const QString &step) {
        //: Edit menu; %1 names the step, e.g. "1st Serve Faults +1".
        undo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
    });

    QAction *redo = edit->addAction(tr("&Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(commandKeys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, QKeySequence::Redo));
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, &Mainform::redo_Click);
    connect(m_history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(m_history, &QUndoStack::redoTextChanged, redo, [redo](const QString &step) {
        //: Edit menu; %1 names the step, e.g. "1st Serve Faults +1".
        redo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
    });

    m_windowKeys << undo << redo;
}

void Mainform::setFocusOrder()
{
    QWidget *previous = nullptr;
    for (const char *name : focusOrder) {
        auto *widget = findChild<QWidget *>(QString::fromLatin1(name));
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    box(t1)->setFocus();
}

void Mainform::arrows_Change(CounterId id, int value)
{
    box(id)->setText(QString::number(value));
    highlight(id)->flash();
    commitChanges();
}

// Before an arrow steps, whatever was typed meanwhile becomes a step of its own.
void Mainform::arrows_ActionTriggered()
{
    commitChanges();
}

void Mainform::arrows_HoldStarted(CounterId id)
{
    commitChanges();
    m_counters[int(id)].held = true;
}

void Mainform::arrows_HoldEnded(CounterId id)
{
    m_counters[int(id)].held = false;
    commitChanges();
}

// Enter, or the focus left the box: the typed entry is committed.
void Mainform::box_EditingFinished()
{
    commitChanges();
}

void Mainform::countKey_Triggered(CounterId id)
{
    arrows(id)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void Mainform::undo_Click()
{
    commitChanges();
    m_history->undo();
}

void Mainform::redo_Click()
{
    commitChanges();
    m_history->redo();
}

Mainform::CounterState Mainform::stateOf(const Counter &counter) const
{
    return {counter.arrows->value(), counter.box->text()};
}

// Every counter that differs from what the history last left of it becomes a
// step, in reading order; a counter held down waits for the end of its hold.
void Mainform::commitChanges()
{
    for (Counter &counter : m_counters) {
        if (!counter.held)
            commitChange(counter);
    }
}

void Mainform::commitChange(Counter &counter)
{
    const CounterState now = stateOf(counter);
    if (now == counter.recorded)
        return;
    m_history->push(new CountStep(*this, counter.info->id, counter.recorded, now));
    counter.recorded = now;
}

void Mainform::restore(CounterId id, const CounterState &state)
{
    Counter &counter = m_counters[int(id)];
    {
        // The change handler would write the value over the restored text.
        const QSignalBlocker quiet(counter.arrows);
        counter.arrows->setValue(state.value);
    }
    counter.box->setText(state.text);
    counter.recorded = state;
    counter.highlight->flash();
}

bool Mainform::isWindowKey(const QKeyEvent &event) const
{
    const QKeySequence pressed(event.keyCombination());
    return std::any_of(m_windowKeys.begin(), m_windowKeys.end(),
                       [&](const QAction *action) { return action->shortcuts().contains(pressed); });
}

// A box claims plain letters and Ctrl+Z for itself. The counting keys and the
// history's keys go to the window instead: declining the box's claim lets
// them reach their actions. What the box holds is committed first, so that
// Ctrl+Z takes back the typing too. Such a key that still reaches the box (Undo
// with nothing to undo) is dropped: it is never text, and the box's own undo
// would go behind the history's back. The focus leaving a box commits it,
// whatever took the focus away.
bool Mainform::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isWindowKey(*static_cast<QKeyEvent *>(event))) {
            commitChanges();
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (isWindowKey(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusOut:
        commitChanges();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Mainform::sum1_Click()
{
    commitChanges();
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

    Form2 *summary = m_windows.summaryWindow();
    summary->showFigures(page);
    summary->setWindowState(summary->windowState() & ~Qt::WindowMinimized);
    summary->show();
    summary->raise();
    summary->activateWindow();
}

bool Mainform::readCounters(TallySheet &sheet, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const Counter &counter = m_counters[i];
        const CountReading reading = readCount(counter.box->text());
        // A counter never touched shows an empty box: it has counted nothing.
        if (!reading.ok() && reading.failure != ReadFailure::Empty) {
            refuseBox(counter, reading);
            return false;
        }
        sheet[counter.info->id] = reading.count;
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
             .arg(caption(*counter.info), groupName(counter.info->group), visibleText(shortened(counter.box->text())),
                  readFailureText(reading)));
    counter.box->setFocus();
    counter.box->selectAll();
}

void Mainform::refuseTotal(int figure)
{
    //: %1 is the caption of a figure of the summary page ("Total # of Serves").
    warn(this,
         tr("The \"%1\" would be more than 32767, the largest total Pelorin can keep.\n\n"
            "The summary page was not changed.")
             .arg(figureCaption(figureInfo(figure)).trimmed()));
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

// Every key of the window, the counting keys group by group.
void Mainform::keys_Click()
{
    const auto row = [](const QString &keys, const QString &what) {
        return QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
            .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
    };
    const auto heading = [](const QString &text) {
        return QStringLiteral("<tr><td colspan=\"2\"><br><b>%1</b></td></tr>").arg(text.toHtmlEscaped());
    };
    QString table;
    for (const CounterInfo &info : counters) {
        if (info.id == counters.front().id || info.group != counterInfo(CounterId(int(info.id) - 1)).group)
            table += heading(groupName(info.group));
        table += row(keyText(countingKey(info.id)), caption(info));
    }
    //: In the keys overview: the heading over the menu commands' keys.
    table += heading(tr("Commands"));
    // Undo and Redo by their plain names, not the step they would take now.
    const std::pair<const char *, QString> commands[] = {
        {"undo", tr("Undo")}, {"redo", tr("Redo")}, {"sum1", {}}, {"Exit", {}}};
    for (const auto &[name, label] : commands) {
        const auto *action = findChild<QAction *>(QString::fromLatin1(name));
        table += row(keysText(action->shortcuts()),
                     label.isEmpty() ? QString(action->text()).remove(QLatin1Char('&')) : label);
    }
    //: In the keys overview: the summary window's Print command.
    table += row(keysText(commandKeys({Qt::CTRL | Qt::Key_P}, QKeySequence::Print)), tr("Print (summary window)"));

    //: Title of the keys overview (About, Keys...).
    QMessageBox keys(QMessageBox::NoIcon, tr("Keys"),
                     QStringLiteral("<p>%1</p><table>%2</table>")
                         .arg(tr("Each letter counts one more on its counter, as its lower arrow does, "
                                 "wherever the focus is in this window, in a box too."),
                              table),
                     QMessageBox::Ok, this);
    keys.setObjectName(QStringLiteral("keys"));
    keys.setTextFormat(Qt::RichText);
    execDialog(keys);
}

} // namespace pelorin
