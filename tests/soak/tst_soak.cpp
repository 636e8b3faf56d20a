// SPDX-License-Identifier: MIT
#include "tests/expectedpages.h"
#include "tests/gui/guitest.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace pelorin;
using namespace pelorin::test;

// QVERIFY2 builds its message even when the check holds; these messages
// are costly and may only be built once something is wrong.
#define SOAK_CHECK(soak, condition, why)         \
    do {                                         \
        if (!(condition))                        \
            QFAIL(qPrintable((soak).fail(why))); \
    } while (false)

namespace {

constexpr int boxLimit = 32767; // QLineEdit's own maxLength, and the largest count

// The counting keys in the counters' reading order, as the README's tables
// give them: the first serve's aces, good serves, faults and lets, the
// second serve's, then the points lost and the points won.
constexpr std::string_view countingLetters = "SDFGXCVBUIOJKL";
static_assert(countingLetters.size() == counterCount);

Qt::Key countingKey(int counter)
{
    return Qt::Key(countingLetters[std::size_t(counter)]);
}

// The counter whose counting key a typed character is, or -1.
int countedBy(QChar c)
{
    if (c.unicode() > 127)
        return -1;
    const std::size_t at = countingLetters.find(char(c.toUpper().unicode()));
    return at == std::string_view::npos ? -1 : int(at);
}

// What a box takes of a text: what can be seen. Direction marks, zero-width
// spaces, NUL and the like go; blanks stay.
QString visible(const QString &text)
{
    std::u32string kept;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if ((category != QChar::Other_Format && category != QChar::Other_Control) || QChar::isSpace(c))
            kept += c;
    }
    return QString::fromUcs4(kept.data(), qsizetype(kept.size()));
}

enum class Read { Ok, NotANumber, TooLarge };

struct Reading {
    int value = 0;
    Read result = Read::Ok;
    bool empty = false; // reads as 0, but is no count typed
};

Reading readBox(const QString &text)
{
    const QString seen = visible(text);
    if (seen.trimmed().isEmpty())
        return {0, Read::Ok, true};
    // Digits of any one decimal system read as their values; two systems
    // in one count are no number.
    QString trimmed;
    char32_t zero = 0;
    for (const char32_t c : seen.trimmed().toUcs4()) {
        if (QChar::category(c) != QChar::Number_DecimalDigit) {
            trimmed += QString::fromUcs4(&c, 1);
            continue;
        }
        const char32_t itsZero = c - char32_t(QChar::digitValue(c));
        if (zero != 0 && itsZero != zero)
            return {0, Read::NotANumber};
        zero = itsZero;
        trimmed += QChar(u'0' + QChar::digitValue(c));
    }
    // A first group of nothing but zeros is no thousands group.
    static const QRegularExpression zeroGroup(QStringLiteral("^[+-]?0*,"));
    if (zeroGroup.match(trimmed).hasMatch())
        return {0, Read::NotANumber};
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok && std::isinf(value))
        return {0, Read::TooLarge}; // beyond even a double
    if (!ok || std::isnan(value) || std::isinf(value))
        return {0, Read::NotANumber};
    const double rounded = std::nearbyint(std::fabs(value)); // the default mode rounds half to even
    if (rounded > boxLimit)
        return {0, Read::TooLarge};
    return {int(rounded), Read::Ok};
}

using Counts = std::array<int, counterCount>;

// One step of the undo history: a counter's arrows and box before and after.
struct Step {
    int counter;
    int spinBefore;
    QString boxBefore;
    int spinAfter;
    QString boxAfter;
};

// What the windows should hold, kept with nothing but plain arithmetic so
// that a fault in the program's own reading or history cannot hide in it.
// It knows no formula of the summary page: it keeps the pages it saw.
struct Model {
    Counts spin{};
    std::array<QString, counterCount> box;
    std::optional<QStringList> page;     // no summary window when empty
    std::map<Counts, QStringList> pages; // every page View Summary made, by the counts it read

    // The history: a step for every counter that differs from what the last
    // step left of it, taken in reading order whenever something commits
    // (an arrow's action, a key, a change of the spin value, the focus
    // leaving a box, View Summary, Undo and Redo). A typed entry that reads
    // as a count becomes the spin value as it is committed.
    Counts committedSpin{};
    std::array<QString, counterCount> committedBox;
    std::vector<Step> steps;
    std::size_t done = 0; // steps not undone
    int focusBox = 0;     // the box the main window's focus is in, -1 for none; the first at start

    void commit()
    {
        for (int i = 0; i < counterCount; ++i) {
            if (spin[i] == committedSpin[i] && box[i] == committedBox[i])
                continue;
            if (spin[i] == committedSpin[i]) {
                const Reading typed = readBox(box[i]);
                if (typed.result == Read::Ok && !typed.empty)
                    spin[i] = typed.value;
            }
            steps.resize(done);
            steps.push_back({i, committedSpin[i], committedBox[i], spin[i], box[i]});
            ++done;
            committedSpin[i] = spin[i];
            committedBox[i] = box[i];
        }
    }

    // The focus moves to a box (or elsewhere, -1): leaving another box commits.
    void focus(int nowBox)
    {
        if (focusBox >= 0 && focusBox != nowBox)
            commit();
        focusBox = nowBox;
    }

    // Where counter i's arrows stand after a run of steps: never below 0,
    // never above the largest count.
    int stepped(int i, int by, int times) const { return std::clamp(spin[i] + by * times, 0, boxLimit); }

    // An arrow's run of steps on counter i, by 1 (down) or -1 (up): what was
    // typed commits first, the arrows write their count into the box, and the
    // whole run is one step of the history.
    void arrowSteps(int i, int by, int times)
    {
        commit();
        const int next = stepped(i, by, times);
        if (next != spin[i]) {
            spin[i] = next;
            box[i] = QString::number(next);
        }
        commit();
    }

    // One click on an arrow, one arrow key, one counting key.
    void arrowStep(int i, int by) { arrowSteps(i, by, 1); }

    // The arrows set from outside, as after a long session: the box follows.
    void setArrows(int i, int value)
    {
        spin[i] = value;
        box[i] = QString::number(value);
        commit();
    }

    void restore(int i, int spinValue, const QString &text)
    {
        spin[i] = committedSpin[i] = spinValue;
        box[i] = committedBox[i] = text;
    }

    // By key from a box, what the box holds is committed even when there is
    // nothing to undo yet; from the menu or elsewhere only when there is.
    bool undo(bool keyInBox)
    {
        if (keyInBox || done > 0)
            commit();
        if (done == 0)
            return false;
        const Step &last = steps[--done];
        restore(last.counter, last.spinBefore, last.boxBefore);
        return true;
    }

    bool redo(bool keyInBox)
    {
        if (keyInBox || done < steps.size())
            commit();
        if (done == steps.size())
            return false;
        const Step &next = steps[done++];
        restore(next.counter, next.spinAfter, next.boxAfter);
        return true;
    }
};

// A long text in a message: its head and its length.
QString brief(const QString &text)
{
    if (text.size() <= 60)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(60)).arg(text.size());
}

QString briefList(const QStringList &texts)
{
    QStringList parts;
    for (const QString &text : texts)
        parts << brief(text);
    return parts.join(QLatin1Char(' '));
}

// The caption of a counter or a figure as a warning quotes it.
QString quoted(const char *caption)
{
    return QLatin1Char('"') + QString::fromLatin1(caption).trimmed() + QLatin1Char('"');
}

// The first eight counters are the serves: the first and the second serve's
// aces, good serves, faults and lets.
constexpr int serveCounters = 8;

// What View Summary finds in the boxes, as the model reads them.
struct BoxReadings {
    Counts count{};
    int firstBad = -1; // the first box, in reading order, that holds no count
    Read why = Read::Ok;
    qint64 readSum = 0; // every count that reads, added up
    qint64 serves = 0;  // the serve counters' counts, added up
};

BoxReadings readBoxes(const Model &model)
{
    BoxReadings read;
    for (int i = 0; i < counterCount; ++i) {
        const Reading reading = readBox(model.box[i]);
        if (reading.result != Read::Ok) {
            if (read.firstBad < 0) {
                read.firstBad = i;
                read.why = reading.result;
            }
            continue;
        }
        read.count[i] = reading.value;
        read.readSum += reading.value;
        if (i < serveCounters)
            read.serves += reading.value;
    }
    return read;
}

// Figures by their number on the page. Each percentage gives the count just
// above it as a share of all serves, in percent.
constexpr int percentageFigures[] = {3, 5, 8, 10, 15, 17};

bool isPercentage(int figure)
{
    return std::find(std::begin(percentageFigures), std::end(percentageFigures), figure) != std::end(percentageFigures);
}

// Figures that count a part of what another one counts, as their captions
// say: {part, whole}.
constexpr std::pair<int, int> partOf[] = {
    {2, 1},   // serves in are serves
    {4, 1},   // serves out are serves
    {9, 1},   // faults are serves
    {7, 2},   // aces are serves in
    {6, 4},   // double faults are serves out
    {6, 9},   // double faults are faults
    {7, 16},  // aces are winners
    {6, 14},  // a double fault is the player's own error
    {14, 13}, // the player's own errors lose points
    {16, 12}, // winners win points
};

// The pages the suite knows by heart.
const QStringList *knownPage(const Counts &counts)
{
    if (std::all_of(counts.begin(), counts.end(), [](int count) { return count == 0; }))
        return &nothingCountedPage;
    if (std::equal(counts.begin(), counts.end(), workedMatch.begin(), workedMatch.end()))
        return &workedMatchPage;
    return nullptr;
}

// What is wrong with a page that View Summary made from these counts, judged
// by what its figures mean rather than by working them out again; empty when
// nothing is.
QString pageFault(const QStringList &page, const BoxReadings &read, const std::map<Counts, QStringList> &seen)
{
    if (page.size() != figureCount)
        return QStringLiteral("%1 figures on the page").arg(page.size());
    std::array<qint64, figureCount + 1> count{}; // by figure number
    for (int figure = 1; figure <= figureCount; ++figure) {
        if (isPercentage(figure))
            continue;
        const QString &text = page[figure - 1];
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 0 || text != QString::number(value))
            return QStringLiteral("figure %1 reads %2, which is no count").arg(figure).arg(brief(text));
        count[figure] = value;
    }
    if (count[1] != read.serves)
        return QStringLiteral("%1 serves on the page, %2 counted").arg(count[1]).arg(read.serves);
    for (const int figure : percentageFigures) {
        const QString &text = page[figure - 1];
        if (count[1] == 0) {
            if (text != QStringLiteral("-"))
                return QStringLiteral("figure %1 reads %2 with no serves").arg(figure).arg(brief(text));
            continue;
        }
        bool ok = false;
        const double share = text.toDouble(&ok);
        const double ofServes = 100.0 * double(count[figure - 1]) / double(count[1]);
        // Winners and own errors happen in rallies too: their shares may pass 100.
        if (!ok || share < 0 || std::abs(share - ofServes) > 1e-9 * std::max(1.0, ofServes))
            return QStringLiteral("figure %1 reads %2, though %3 of %4 serves is %5%")
                .arg(figure)
                .arg(brief(text))
                .arg(count[figure - 1])
                .arg(count[1])
                .arg(ofServes);
    }
    for (const auto &[part, whole] : partOf) {
        if (count[part] > count[whole])
            return QStringLiteral("figure %1 (%2) is more than figure %3 (%4), which it is part of")
                .arg(part)
                .arg(count[part])
                .arg(whole)
                .arg(count[whole]);
    }
    if (count[2] + count[4] > count[1])
        return QStringLiteral("more serves in and out than serves");
    if (count[12] + count[13] != count[11])
        return QStringLiteral("the points won and lost are not the points played");
    if (count[11] > read.readSum)
        return QStringLiteral("more points played than all counts together");
    if (const QStringList *known = knownPage(read.count); known && page != *known)
        return QStringLiteral("the page reads\n  %1\nthough this match's page is\n  %2")
            .arg(briefList(page), briefList(*known));
    if (const auto earlier = seen.find(read.count); earlier != seen.end() && earlier->second != page)
        return QStringLiteral("the page reads\n  %1\nthough the same counts gave\n  %2")
            .arg(briefList(page), briefList(earlier->second));
    return {};
}

class Random
{
public:
    explicit Random(quint64 seed)
        : m_engine(seed)
    {
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool chance(int inThousand) { return between(0, 999) < inThousand; }
    template<typename T>
    const T &pick(std::initializer_list<T> items)
    {
        return items.begin()[between(0, int(items.size()) - 1)];
    }

    // What a person might type into a counter box, or paste there.
    QString boxText()
    {
        switch (between(0, 19)) {
        case 0:
            return {};
        case 1:
            return pick<QString>({" ", "   ", "\t", QStringLiteral(" \u00a0 "), QStringLiteral("\u3000")});
        case 2:
        case 3:
        case 4:
        case 5:
            return QString::number(between(0, 60));
        case 6:
            return pick<QString>({" ", "", "  "}) + QString::number(between(0, 400)) + pick<QString>({" ", "", "\t"});
        case 7: // large counts are rare: one of them fills every total
            return QString::number(chance(200) ? between(0, 40000) : between(0, 3000));
        case 8:
            return QString::number(chance(400) ? between(32760, 32775) : between(0, 100));
        case 9:
            return QStringLiteral("%1.%2")
                .arg(between(0, 300))
                .arg(pick<QString>({"5", "25", "4999", "5001", "75", "0"}));
        case 10:
            return pick<QString>({"32767.5", "32766.5", "32767.4", "0.5", "1.5", "2.5", "-2.5", "-0.5", "-0"});
        case 11:
            return QLatin1Char('-') + QString::number(chance(200) ? between(0, 33000) : between(0, 500));
        case 12:
            return pick<QString>({"nan", "NaN", "inf", "-inf", "Infinity", "1e9", "1e3", "2.5e1", "1E2", "-1e3", "1e-9",
                                  "1e5", "+7", "0x10", "1,000", "12abc", "5 5", ".5", "5."});
        case 13:
            return pick<QString>({QStringLiteral("\u0663"), QStringLiteral("\u22125"), QStringLiteral("\u65e5\u672c"),
                                  QStringLiteral("\uff15"), QStringLiteral("\U0001d7d3"), QStringLiteral("5\u200b"),
                                  QStringLiteral("\u00bd"), QStringLiteral("<b>5</b>"), QStringLiteral("&amp;")});
        case 14:
            if (chance(150))
                return longText();
            return QString::number(between(0, 20));
        case 15: // what cannot be seen goes, blanks stay
            return pick<QString>({QStringLiteral("\u200e7\u200f"), QStringLiteral("1\u00ad2"), QStringLiteral("\u200b"),
                                  QStringLiteral("4\U000e0001"), QStringLiteral("\u00009"), QStringLiteral("8\u001b"),
                                  QStringLiteral("\u2066\u20663\t"), QStringLiteral("\ufeff 6")});
        default:
            return QString::number(between(0, 9));
        }
    }

    // Up to 100,000 characters; the box keeps the first 32767.
    QString longText()
    {
        const int length = between(boxLimit - 20, 100000);
        switch (between(0, 5)) {
        case 0:
            return QString(length, QLatin1Char('x'));
        case 1: // zeros that stop before the digit at the end
            return QString(length - 1, QLatin1Char('0')) + QLatin1Char('7');
        case 2: // blanks that hide the digit at the end
            return QString(length - 1, QLatin1Char(' ')) + QLatin1Char('7');
        case 3:
            return QString(length, QLatin1Char('9'));
        case 4:
            return QStringLiteral("12") + QString(length - 2, QLatin1Char(' '));
        default:
            return QString(length / 2, QChar(0x65e5)) + QString(length - length / 2, QLatin1Char('1'));
        }
    }

    // What a person might type over a figure on the summary page.
    QString fieldText()
    {
        switch (between(0, 4)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("noted by hand");
        case 2:
            return boxText();
        default:
            return QString::number(between(0, 100000));
        }
    }

private:
    std::mt19937_64 m_engine;
};

quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The offscreen platform says so each time a window is shown or raised;
// thousands of those would bury any warning that matters.
QtMessageHandler passOn = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

} // namespace

class TestSoak : public WindowTest
{
    Q_OBJECT

public:
    // For the soak's actions.
    using WindowTest::mainWindow;
    using WindowTest::page;
    using WindowTest::programEnds;
    using WindowTest::summaryWindow;
    using WindowTest::viewSummary;

private slots:
    void initTestCase() { passOn = qInstallMessageHandler(quietOffscreen); }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }

    void randomActions();
};

namespace {

struct Tally {
    int clicks = 0, keys = 0, typed = 0, pasted = 0, pages = 0, knownPages = 0, badBoxes = 0, overflows = 0, edits = 0,
        closes = 0, reopens = 0, prints = 0, longTexts = 0, counted = 0, undone = 0, redone = 0, holds = 0;
};

// One run: the windows, the model of what they should show, and what has
// happened so far, for the failure message and the closing count.
struct Soak {
    Soak(TestSoak &fixture, quint64 seed)
        : windows(fixture)
        , seed(seed)
        , random(seed)
    {
    }

    Mainform *main() const { return windows.mainWindow(); }
    QLineEdit *box(int i) const { return main()->box(counters[i].id); }
    SpinArrows *arrows(int i) const { return main()->arrows(counters[i].id); }

    QString fail(const QString &why) const
    {
        QString text = QStringLiteral("seed %1, %2: %3\nlast actions:\n").arg(seed).arg(what, why);
        for (const QString &done : recent)
            text += QStringLiteral("  ") + done + QLatin1Char('\n');
        return text;
    }

    TestSoak &windows;
    const quint64 seed;
    Random random;
    Model model;
    DialogAnswers answers;
    QTemporaryDir printDir;
    Tally tally;
    std::deque<QString> recent; // the last few actions
    QString what;               // the action under way
    int step = 0;
};

// The keyboard focus on a control of the main window, box the counter whose
// box it is, -1 for the arrows.
bool focusOn(Soak &soak, QWidget *control, int box)
{
    if (!activate(soak.main()))
        return false;
    control->setFocus();
    soak.model.focus(box);
    return QApplication::focusWidget() == control;
}

void click(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const bool up = soak.random.chance(400);
    soak.what = QStringLiteral("click %1 on %2").arg(up ? "up" : "down", QLatin1String(counters[i].arrows));
    clickArrow(soak.arrows(i), up ? SpinArrows::Arrow::Up : SpinArrows::Arrow::Down);
    soak.model.focus(-1); // the arrows take the focus
    soak.model.arrowStep(i, up ? -1 : 1);
    ++soak.tally.clicks;
}

void keyOnArrows(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const int key = soak.random.pick<int>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
    soak.what = QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), QLatin1String(counters[i].arrows));
    SOAK_CHECK(soak, focusOn(soak, soak.arrows(i), -1), QStringLiteral("focus did not move"));
    QTest::keyClick(soak.arrows(i), Qt::Key(key));
    soak.model.arrowStep(i, key == Qt::Key_Up || key == Qt::Key_PageUp ? -1 : 1);
    ++soak.tally.keys;
}

// The arrow keys in a box, where they step nothing.
void keyInBox(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const int key = soak.random.pick<int>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
    soak.what = QStringLiteral("key %1 in box %2").arg(QKeySequence(key).toString(), QLatin1String(counters[i].box));
    SOAK_CHECK(soak, focusOn(soak, soak.box(i), i), QStringLiteral("focus did not move"));
    QTest::keyClick(soak.box(i), Qt::Key(key));
    ++soak.tally.keys;
}

// A text pasted over what a box holds, by Ctrl+V from the clipboard: the box
// takes what can be seen of it, as much as it holds.
void pasteInto(Soak &soak, int i, const QString &text)
{
    QLineEdit *box = soak.box(i);
    SOAK_CHECK(soak, focusOn(soak, box, i), QStringLiteral("focus did not move"));
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    soak.model.box[i] = visible(text).left(boxLimit);
}

void paste(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const QString text = soak.random.boxText();
    soak.what = QStringLiteral("paste %1 into %2").arg(brief(text), QLatin1String(counters[i].box));
    pasteInto(soak, i, text);
    soak.tally.longTexts += visible(text).size() > boxLimit;
    ++soak.tally.pasted;
}

// Typing over what a box holds, key by key. A counting key counts and leaves
// the box and its selection as they were; the first other character replaces
// the selection.
void typeOver(Soak &soak, int i, const QString &text)
{
    QLineEdit *box = soak.box(i);
    SOAK_CHECK(soak, focusOn(soak, box, i), QStringLiteral("focus did not move"));
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        soak.model.box[i].clear();
        return;
    }
    QTest::keyClicks(box, text);
    bool selected = true;
    for (const QChar c : text) {
        if (const int counted = countedBy(c); counted >= 0) {
            soak.model.arrowStep(counted, 1);
            selected = selected && counted != i;
            continue;
        }
        soak.model.box[i] = selected ? QString(c) : soak.model.box[i] + c;
        selected = false;
    }
}

void typeKeys(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const QString text = soak.random.pick<QString>({"", "7", "12", " 3", "4.5", "-8", "x", "1e3", "32768", "99999"});
    soak.what = QStringLiteral("type %1 into %2").arg(brief(text), QLatin1String(counters[i].box));
    typeOver(soak, i, text);
    ++soak.tally.typed;
}

// After a warning: mending the box at fault, or the one with the largest count.
void mend(Soak &soak)
{
    int worst = 0;
    int worstValue = -1;
    for (int i = 0; i < counterCount; ++i) {
        const Reading reading = readBox(soak.model.box[i]);
        const int weight = reading.result == Read::Ok ? reading.value : 100000;
        if (weight > worstValue) {
            worst = i;
            worstValue = weight;
        }
    }
    const QString text = QString::number(soak.random.between(0, 30));
    soak.what = QStringLiteral("mend %1 with %2").arg(QLatin1String(counters[worst].box), text);
    typeOver(soak, worst, text);
    ++soak.tally.typed;
}

// An arrow held down long enough to run a few steps.
void hold(Soak &soak)
{
    // Half the time the user runs the highest counter back down.
    const bool highest = soak.random.chance(500);
    int i = soak.random.between(0, counterCount - 1);
    if (highest)
        i = int(std::max_element(soak.model.spin.begin(), soak.model.spin.end()) - soak.model.spin.begin());
    SpinArrows *arrows = soak.arrows(i);
    // Now and then the counter stands near the top, as after a long session:
    // holding an arrow that far would take half an hour.
    if (soak.model.spin[i] < 1000 && soak.random.chance(300)) {
        const int start = soak.random.between(boxLimit - 7, boxLimit);
        arrows->setValue(start);
        soak.model.setArrows(i, start);
    }
    const bool up = highest || soak.random.chance(300);
    const int by = up ? -1 : 1;
    const int steps = soak.random.between(1, 5); // the press's own step, then the repeats
    // The press commits first: a count typed into the box is where the hold starts.
    soak.model.commit();
    const int from = soak.model.spin[i];
    const int target = soak.model.stepped(i, by, steps);
    soak.what = QStringLiteral("hold %1 on %2 for %3 steps from %4")
                    .arg(up ? "up" : "down", QLatin1String(counters[i].arrows))
                    .arg(steps)
                    .arg(from);
    const QPoint at = arrows->arrowRect(up ? SpinArrows::Arrow::Up : SpinArrows::Arrow::Down).center();
    QTest::mousePress(arrows, Qt::LeftButton, {}, at);
    soak.model.focus(-1); // the arrows take the focus
    // The repeat timer steps on from the event loop; released as soon as the
    // count arrives, before the next tick.
    const bool arrived = QTest::qWaitFor([&] { return arrows->value() == target; }, 10000);
    if (std::abs(target - from) < steps) // held on at a limit, where nothing may move
        QTest::qWait(500 + 50 * steps);
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, at);
    SOAK_CHECK(soak, arrived, QStringLiteral("the arrows stand at %1, expected %2").arg(arrows->value()).arg(target));
    // A hold that did not stop on release runs on in these ticks.
    QTest::qWait(120);
    soak.model.arrowSteps(i, by, steps);
    ++soak.tally.holds;
}

void countKey(Soak &soak)
{
    const int i = soak.random.between(0, counterCount - 1);
    const int at = soak.random.between(0, counterCount - 1);
    const bool inBox = soak.random.chance(500);
    QWidget *control = inBox ? static_cast<QWidget *>(soak.box(at)) : soak.arrows(at);
    soak.what = QStringLiteral("key %1 in %2")
                    .arg(QChar(countingLetters[std::size_t(i)]))
                    .arg(QLatin1String(inBox ? counters[at].box : counters[at].arrows));
    SOAK_CHECK(soak, focusOn(soak, control, inBox ? at : -1), QStringLiteral("focus did not move"));
    QTest::keyClick(control, countingKey(i));
    soak.model.arrowStep(i, 1);
    ++soak.tally.counted;
}

// A page that appeared: it must be the one window's, and hold what the
// counts it was made of allow.
void pageShown(Soak &soak, const BoxReadings &read, const Form2 *was)
{
    SOAK_CHECK(soak, read.firstBad < 0,
               QStringLiteral("a page, though %1 holds no count").arg(QLatin1String(counters[read.firstBad].box)));
    SOAK_CHECK(soak, read.serves <= boxLimit,
               QStringLiteral("a page, though the serves add up to %1").arg(read.serves));
    const Form2 *summary = soak.windows.summaryWindow();
    SOAK_CHECK(soak, summary, QStringLiteral("no page"));
    SOAK_CHECK(soak, !was || summary == was, QStringLiteral("the open page was replaced"));
    soak.tally.reopens += !was;
    const QStringList page = soak.windows.page();
    const QString wrong = pageFault(page, read, soak.model.pages);
    SOAK_CHECK(soak, wrong.isEmpty(), wrong);
    soak.model.page = page;
    soak.model.pages[read.count] = page;
    soak.tally.knownPages += knownPage(read.count) != nullptr;
    ++soak.tally.pages;
}

// A warning in place of the page: it names the first box that holds no
// count, or a total that would pass the largest count, which only counts that
// add up to more than that can make.
void refused(Soak &soak, const BoxReadings &read, const Form2 *was, const QStringList &before)
{
    SOAK_CHECK(soak, soak.answers.shown.size() == 1,
               QStringLiteral("%1 dialogs, expected one warning").arg(soak.answers.shown.size()));
    const DialogAnswers::Shown &warning = soak.answers.shown.first();
    SOAK_CHECK(soak, warning.title == QStringLiteral("Pelorin") && warning.objectName == QStringLiteral("warning"),
               QStringLiteral("not a warning: ") + warning.title);
    SOAK_CHECK(soak, soak.windows.summaryWindow() == was, QStringLiteral("a refusal changed the summary window"));
    SOAK_CHECK(soak, soak.windows.page() == before, QStringLiteral("a refusal changed the page"));
    const bool namesTotal = std::any_of(figures.begin(), figures.end(), [&](const FigureInfo &figure) {
        return !isPercentage(figure.number) && warning.text.contains(quoted(figure.caption));
    });
    if (namesTotal) {
        SOAK_CHECK(
            soak, read.readSum > boxLimit,
            QStringLiteral("a total refused, though all counts add up to %1: %2").arg(read.readSum).arg(warning.text));
        ++soak.tally.overflows;
        return;
    }
    SOAK_CHECK(soak, read.firstBad >= 0, QStringLiteral("every box holds a count, but: ") + warning.text);
    const CounterInfo &info = counters[read.firstBad];
    SOAK_CHECK(soak, warning.text.contains(quoted(info.caption)),
               QStringLiteral("warning does not name %1: %2").arg(quoted(info.caption), warning.text));
    const QString why = read.why == Read::TooLarge ? QStringLiteral("which is more than 32767")
                                                   : QStringLiteral("which is not a number");
    SOAK_CHECK(soak, warning.text.contains(why), QStringLiteral("warning does not say %1: %2").arg(why, warning.text));
    QLineEdit *box = soak.box(read.firstBad);
    soak.model.focus(read.firstBad);
    SOAK_CHECK(soak, QApplication::focusWidget() == box,
               QStringLiteral("focus not on %1").arg(QLatin1String(info.box)));
    SOAK_CHECK(soak, box->selectedText() == box->text(),
               QStringLiteral("%1 not selected").arg(QLatin1String(info.box)));
    ++soak.tally.badBoxes;
}

// File, View Summary: the page exactly when every box reads and no total
// passes the largest count, a warning otherwise.
void viewSummaryNow(Soak &soak)
{
    const BoxReadings read = readBoxes(soak.model);
    const QStringList before = soak.windows.page();
    const QPointer<Form2> was = soak.windows.summaryWindow();
    SOAK_CHECK(soak, soak.windows.viewSummary(), QStringLiteral("no View Summary"));
    soak.model.commit();
    if (soak.answers.shown.isEmpty())
        pageShown(soak, read, was);
    else
        refused(soak, read, was, before);
}

void viewSummary(Soak &soak)
{
    soak.what = QStringLiteral("View Summary");
    viewSummaryNow(soak);
}

// A match whose page the suite knows by heart, pasted into the boxes and
// viewed.
void knownMatch(Soak &soak)
{
    const bool worked = soak.random.chance(700);
    soak.what = worked ? QStringLiteral("paste the worked match, View Summary")
                       : QStringLiteral("clear every box, View Summary");
    for (int i = 0; i < counterCount; ++i) {
        const QString nothing = soak.random.chance(500) ? QStringLiteral("0") : QString();
        pasteInto(soak, i, worked ? QString::number(workedMatch[i]) : nothing);
        if (QTest::currentTestFailed())
            return;
    }
    viewSummaryNow(soak);
}

void editFigure(Soak &soak)
{
    const int figure = soak.random.between(1, figureCount);
    const QString text = soak.random.fieldText();
    soak.what = QStringLiteral("type %1 into figure %2").arg(brief(text)).arg(figure);
    // Chosen only while a summary window is open, which the model knows.
    if (!soak.model.page)
        QFAIL("a figure edited with no summary page in the model");
    typeInto(soak.windows.summaryWindow()->field(figure), text);
    (*soak.model.page)[figure - 1] = text.left(boxLimit);
    ++soak.tally.edits;
}

void closeSummary(Soak &soak)
{
    soak.what = QStringLiteral("close the summary window");
    const QPointer<Form2> closing = soak.windows.summaryWindow();
    SOAK_CHECK(soak, closing->close(), QStringLiteral("refused to close"));
    QTRY_VERIFY2(!closing, qPrintable(soak.fail(QStringLiteral("never destroyed"))));
    soak.model.page.reset();
    ++soak.tally.closes;
}

// Print, Print: now and then, it is slow.
void print(Soak &soak)
{
    soak.what = QStringLiteral("print");
    soak.answers.printTo = soak.printDir.filePath(QStringLiteral("page%1.pdf").arg(soak.step));
    SOAK_CHECK(soak, trigger(soak.windows.summaryWindow(), QStringLiteral("f")), QStringLiteral("no Print"));
    SOAK_CHECK(soak,
               soak.answers.shown.size() == 1 && soak.answers.shown.first().objectName != QStringLiteral("warning"),
               QStringLiteral("expected the print dialog alone"));
    QFile pdf(soak.answers.printTo);
    SOAK_CHECK(soak, pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-", QStringLiteral("no PDF written"));
    pdf.remove();
    ++soak.tally.prints;
}

// Undo or Redo, one to three times, by key from wherever the focus is, or
// from the Edit menu.
void history(Soak &soak, bool undo)
{
    const bool byMenu = soak.random.chance(250);
    const int times = soak.random.between(1, 3);
    activate(soak.main());
    QWidget *focus = QApplication::focusWidget();
    SOAK_CHECK(soak, focus && focus->window() == soak.main(), QStringLiteral("no focus in the main window"));
    const bool keyInBox = !byMenu && soak.model.focusBox >= 0;
    const QKeyCombination key = undo ? (Qt::CTRL | Qt::Key_Z)
        : soak.random.chance(500)    ? (Qt::CTRL | Qt::Key_Y)
                                     : (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    soak.what = byMenu ? QStringLiteral("Edit, %1").arg(undo ? "Undo" : "Redo")
                       : QStringLiteral("%1 in %2").arg(QKeySequence(key).toString(), focus->objectName());
    soak.what += QStringLiteral(" x%1").arg(times);
    for (int i = 0; i < times; ++i) {
        if (byMenu) // disabled with nothing to take, as a menu item is
            (void)trigger(soak.main(), undo ? QStringLiteral("undo") : QStringLiteral("redo"));
        else
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        const bool took = undo ? soak.model.undo(keyInBox) : soak.model.redo(keyInBox);
        (undo ? soak.tally.undone : soak.tally.redone) += took;
    }
}

void undo(Soak &soak)
{
    history(soak, true);
}

void redo(Soak &soak)
{
    history(soak, false);
}

// What the soak does at each step, and how often, by weight.
struct ActionKind {
    void (*run)(Soak &);
    int weight;
    bool onSummary;  // needs the summary window: drawn while none is open, View Summary opens one instead
    bool hasDialogs; // checks the dialogs it opens itself
};

constexpr ActionKind actionKinds[] = {
    {click, 250, false, false},    {keyOnArrows, 150, false, false}, {keyInBox, 20, false, false},
    {paste, 260, false, false},    {typeKeys, 30, false, false},     {hold, 5, false, false},
    {mend, 75, false, false},      {viewSummary, 100, false, true},  {knownMatch, 3, false, true},
    {editFigure, 60, true, false}, {closeSummary, 38, true, false},  {print, 2, true, true},
    {countKey, 90, false, false},  {undo, 50, false, false},         {redo, 30, false, false},
};

const ActionKind &kindOf(void (*run)(Soak &))
{
    return *std::find_if(std::begin(actionKinds), std::end(actionKinds),
                         [run](const ActionKind &kind) { return kind.run == run; });
}

const ActionKind &drawAction(Random &random, bool summaryOpen)
{
    int total = 0;
    for (const ActionKind &kind : actionKinds)
        total += kind.weight;
    int roll = random.between(0, total - 1);
    for (const ActionKind &kind : actionKinds) {
        if (roll < kind.weight)
            return kind.onSummary && !summaryOpen ? kindOf(viewSummary) : kind;
        roll -= kind.weight;
    }
    return kindOf(viewSummary);
}

// Everything the windows show, against the model; empty when they agree.
QString differences(const Soak &soak)
{
    const Model &model = soak.model;
    for (int i = 0; i < counterCount; ++i) {
        const QString text = soak.box(i)->text();
        if (text != model.box[i])
            return QStringLiteral("box %1 holds %2, expected %3")
                .arg(QLatin1String(counters[i].box), brief(text), brief(model.box[i]));
        if (soak.arrows(i)->value() != model.spin[i])
            return QStringLiteral("arrows %1 stand at %2, expected %3")
                .arg(QLatin1String(counters[i].arrows))
                .arg(soak.arrows(i)->value())
                .arg(model.spin[i]);
    }
    const Form2 *summary = soak.windows.summaryWindow();
    if (bool(summary) != bool(model.page))
        return summary ? QStringLiteral("a summary window exists, expected none")
                       : QStringLiteral("no summary window, expected one");
    if (summary && !summary->isVisible())
        return QStringLiteral("the summary window is hidden");
    if (model.page && soak.windows.page() != *model.page)
        return QStringLiteral("page reads\n  %1\nexpected\n  %2")
            .arg(briefList(soak.windows.page()), briefList(*model.page));
    if (!soak.main()->isVisible())
        return QStringLiteral("the main window is gone");
    if (soak.windows.programEnds() != 0)
        return QStringLiteral("the program ended");
    return {};
}

} // namespace

void TestSoak::randomActions()
{
    const quint64 seed = envNumber("PELORIN_SOAK_SEED", 20240611);
    const int actions = int(envNumber("PELORIN_SOAK_ACTIONS", 10000));
    qInfo("soak: seed %llu, %d actions (replay with PELORIN_SOAK_SEED=%llu)", seed, actions, seed);

    Soak soak(*this, seed);
    QVERIFY(soak.printDir.isValid());
    QElapsedTimer clock;
    clock.start();
    for (soak.step = 0; soak.step < actions; ++soak.step) {
        soak.answers.shown.clear();
        soak.what.clear();
        const ActionKind &kind = drawAction(soak.random, summaryWindow());
        kind.run(soak);
        if (QTest::currentTestFailed())
            return;
        SOAK_CHECK(soak, kind.hasDialogs || soak.answers.shown.isEmpty(),
                   QStringLiteral("unexpected dialog: ") + soak.answers.shown.first().text);
        QCoreApplication::processEvents();
        soak.recent.push_back(QStringLiteral("#%1 %2").arg(soak.step).arg(soak.what));
        if (soak.recent.size() > 12)
            soak.recent.pop_front();
        const QString wrong = differences(soak);
        SOAK_CHECK(soak, wrong.isEmpty(), QStringLiteral("after action #%1: %2").arg(soak.step).arg(wrong));
    }

    const Tally &tally = soak.tally;
    qInfo("soak: %d actions in %lld ms: %d clicks, %d keys, %d typed, %d pasted (%d longer than a box), %d pages "
          "(%d known by heart), %d refused boxes, %d refused totals, %d figure edits, %d closes, %d new windows, "
          "%d prints, %d holds",
          actions, clock.elapsed(), tally.clicks, tally.keys, tally.typed, tally.pasted, tally.longTexts, tally.pages,
          tally.knownPages, tally.badBoxes, tally.overflows, tally.edits, tally.closes, tally.reopens, tally.prints,
          tally.holds);
    qInfo("soak: %d counting keys, %d steps undone, %d redone", tally.counted, tally.undone, tally.redone);
    // A long run that never reached some outcome tested less than it claims.
    if (actions >= 5000) {
        const std::pair<const char *, int> outcomes[] = {
            {"pages", tally.pages},
            {"pages known by heart", tally.knownPages},
            {"refused boxes", tally.badBoxes},
            {"refused totals", tally.overflows},
            {"figure edits", tally.edits},
            {"closes", tally.closes},
            {"new windows", tally.reopens},
            {"prints", tally.prints},
            {"long texts", tally.longTexts},
            {"holds", tally.holds},
            {"counting keys", tally.counted},
            {"undos", tally.undone},
            {"redos", tally.redone},
        };
        for (const auto &[name, reached] : outcomes)
            SOAK_CHECK(soak, reached > 0, QStringLiteral("no %1 in the whole run").arg(QLatin1String(name)));
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
