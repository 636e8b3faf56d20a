// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/countingkeys.h"
#include "ui/form2.h"
#include "ui/mainform.h"
#include "ui/windows.h"

#include <QElapsedTimer>
#include <QFile>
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
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace pelorin;
using namespace pelorin::test;

// QVERIFY2 builds its message even when the check holds; these messages
// are costly and may only be built once something is wrong.
#define SOAK_CHECK(condition, message) \
    do {                               \
        if (!(condition))              \
            QFAIL(message);            \
    } while (false)

namespace {

constexpr int boxLimit = 32767; // QLineEdit's own maxLength

enum class Read { Ok, NotANumber, TooLarge };

struct Reading {
    int value = 0;
    Read result = Read::Ok;
    bool empty = false; // reads as 0, but is no count typed
};

Reading readBox(const QString &text)
{
    // Invisible format and control characters are no part of what is read.
    QString visible;
    for (const QChar c : text) {
        const bool invisible = c.category() == QChar::Other_Format || c.category() == QChar::Other_Control;
        if (!invisible || c.isSpace())
            visible += c;
    }
    if (visible.trimmed().isEmpty())
        return {0, Read::Ok, true};
    // Digits of any one decimal system read as their values; two systems
    // in one count are no number.
    QString trimmed;
    char32_t zero = 0;
    for (const char32_t c : visible.trimmed().toUcs4()) {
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
    if (rounded > 32767)
        return {0, Read::TooLarge};
    return {int(rounded), Read::Ok};
}

// One step of the undo history: a counter's arrows and box before and after.
struct Step {
    int counter;
    int spinBefore;
    QString boxBefore;
    int spinAfter;
    QString boxAfter;
};

// What the windows should hold, kept with nothing but plain arithmetic so
// that a fault in the program's own reading or totals cannot hide in it.
struct Model {
    std::array<int, counterCount> spin{};
    std::array<QString, counterCount> box;
    std::optional<QStringList> page; // no summary window when empty

    // The history: a step for every counter that differs from what the last
    // step left of it, taken in reading order whenever something commits
    // (an arrow's action, a key, a change of the spin value, the focus
    // leaving a box, View Summary, Undo and Redo). A typed entry that reads
    // as a count becomes the spin value as it is committed.
    std::array<int, counterCount> committedSpin{};
    std::array<QString, counterCount> committedBox;
    std::vector<Step> steps;
    std::size_t done = 0; // steps not undone
    int focusBox = 0;     // the box the main window's focus is in, -1 for none; t1 at start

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

    // An arrow's action that steps counter i by one, as an arrow or a key does.
    void step(int i, int by)
    {
        commit();
        const int next = std::clamp(spin[i] + by, 0, 32767);
        if (next != spin[i]) {
            spin[i] = next;
            box[i] = QString::number(next);
            commit();
        }
    }

    void set(int i, int spinValue, const QString &text)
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
        set(last.counter, last.spinBefore, last.boxBefore);
        return true;
    }

    bool redo(bool keyInBox)
    {
        if (keyInBox || done < steps.size())
            commit();
        if (done == steps.size())
            return false;
        const Step &next = steps[done++];
        set(next.counter, next.spinAfter, next.boxAfter);
        return true;
    }
};

// The counter whose counting key a typed character is, or -1.
int countedBy(QChar c)
{
    for (int i = 0; i < counterCount; ++i) {
        if (c.toUpper() == QChar(countingKeys[i]))
            return i;
    }
    return -1;
}

struct Expected {
    QStringList page;    // when both the others are unset
    int badCounter = -1; // index into the counter table
    Read badReading = Read::Ok;
    int overflowFigure = 0; // 1..17
};

// Index of each counter in the table, as the sums below name them.
enum : int { t1, t2, t3, t4, t5, t6, t7, T8, TG1, TG2, TG3, W1, W2, W3 };

std::optional<int> sumOf(const std::array<int, counterCount> &c, std::initializer_list<int> terms)
{
    int sum = 0;
    for (int term : terms) {
        sum += c[term];
        if (sum < -32768 || sum > 32767)
            return std::nullopt;
    }
    return sum;
}

Expected expectSummary(const Model &model)
{
    Expected out;
    std::array<int, counterCount> c{};
    auto read = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const Reading r = readBox(model.box[i]);
            if (r.result != Read::Ok) {
                out.badCounter = i;
                out.badReading = r.result;
                return false;
            }
            c[i] = r.value;
        }
        return true;
    };
    auto total = [&](int figure, std::initializer_list<int> terms, int &into) {
        const auto sum = sumOf(c, terms);
        if (!sum) {
            out.overflowFigure = figure;
            return false;
        }
        into = *sum;
        return true;
    };

    int serves = 0, in = 0, outServes = 0, aces = 0, faults = 0;
    if (!read(0, 8) || !total(1, {t1, t2, t3, t4, t5, t6, t7, T8}, serves) || !total(2, {t1, t2, t5, t6}, in)
        || !total(4, {t3, t7}, outServes) || !total(7, {t1, t5}, aces) || !total(9, {t3, t7}, faults))
        return out;
    int played = 0, won = 0, lost = 0, enforced = 0, winners = 0;
    if (!read(8, 14) || !total(11, {t1, t5, t7, TG1, TG2, TG3, W1, W2, W3}, played)
        || !total(12, {t1, t5, W1, W2, W3}, won) || !total(13, {t7, TG1, TG2, TG3}, lost)
        || !total(14, {t7, TG1}, enforced) || !total(16, {t1, t5, W2}, winners))
        return out;

    auto pct = [serves](int n) {
        return serves == 0 ? QStringLiteral("-") : QString::number(double(n) / double(serves) * 100.0, 'g', 15);
    };
    auto num = [](int n) { return QString::number(n); };
    out.page = QStringList{num(serves), num(in),       pct(in),       num(outServes), pct(outServes), num(c[t7]),
                           num(aces),   pct(aces),     num(faults),   pct(faults),    num(played),    num(won),
                           num(lost),   num(enforced), pct(enforced), num(winners),   pct(winners)};
    return out;
}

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

// What the soak does at each step, and how often, by weight. An action on the summary window, drawn while none is open,
// opens one with View Summary instead.
enum class Action {
    Click,        // a click on an arrow
    KeyOnArrows,  // Up, Down, Page Up or Page Down on a focused counter
    KeyInBox,     // the same keys in a focused box, where they step nothing
    Paste,        // typing or pasting over a box in one go
    TypeKeys,     // typing over a box key by key
    Hold,         // an arrow held down long enough to run far
    Mend,         // after a warning: mending the box at fault, or the largest count
    ViewSummary,  // File, View Summary
    EditFigure,   // typing over a figure of the page
    CloseSummary, // closing the summary window
    Print,        // Print, Print: now and then, it is slow
    CountKey,     // a counter's key, with the focus on a box or on arrows
    Undo,         // Ctrl+Z, or Edit, Undo
    Redo,         // Ctrl+Shift+Z or Ctrl+Y, or Edit, Redo
};

struct Weighted {
    Action action;
    int weight;
    bool onSummary; // needs the summary window
};

constexpr Weighted actionMix[] = {
    {Action::Click, 250, false},      {Action::KeyOnArrows, 150, false}, {Action::KeyInBox, 20, false},
    {Action::Paste, 260, false},      {Action::TypeKeys, 30, false},     {Action::Hold, 5, false},
    {Action::Mend, 75, false},        {Action::ViewSummary, 100, false}, {Action::EditFigure, 60, true},
    {Action::CloseSummary, 38, true}, {Action::Print, 2, true},          {Action::CountKey, 90, false},
    {Action::Undo, 50, false},        {Action::Redo, 30, false},
};

constexpr int totalWeight()
{
    int total = 0;
    for (const Weighted &entry : actionMix)
        total += entry.weight;
    return total;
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

Action drawAction(Random &random, bool summaryOpen)
{
    int roll = random.between(0, totalWeight() - 1);
    for (const Weighted &entry : actionMix) {
        if (roll < entry.weight)
            return entry.onSummary && !summaryOpen ? Action::ViewSummary : entry.action;
        roll -= entry.weight;
    }
    return Action::ViewSummary;
}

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

private slots:
    void initTestCase() { passOn = qInstallMessageHandler(quietOffscreen); }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }

    void randomActions();
};

void TestSoak::randomActions()
{
    const quint64 seed = envNumber("PELORIN_SOAK_SEED", 20240611);
    const int actions = int(envNumber("PELORIN_SOAK_ACTIONS", 10000));
    qInfo("soak: seed %llu, %d actions (replay with PELORIN_SOAK_SEED=%llu)", seed, actions, seed);

    Random random(seed);
    Model model;
    DialogAnswers answers;
    QTemporaryDir printDir;
    QVERIFY(printDir.isValid());

    std::deque<QString> recent; // the last few actions, for the failure message
    auto fail = [&](const QString &what) {
        QString text = QStringLiteral("seed %1, %2\nlast actions:\n").arg(seed).arg(what);
        for (const QString &step : recent)
            text += QStringLiteral("  ") + step + QLatin1Char('\n');
        return text;
    };

    // Everything the windows show, against the model.
    auto compareAll = [&]() -> QString {
        for (const CounterInfo &info : counters) {
            const int i = int(info.id);
            if (mainWindow()->box(info.id)->text() != model.box[i])
                return QStringLiteral("box %1 holds %2, expected %3")
                    .arg(QLatin1String(info.box), brief(mainWindow()->box(info.id)->text()), brief(model.box[i]));
            if (mainWindow()->arrows(info.id)->value() != model.spin[i])
                return QStringLiteral("arrows %1 stand at %2, expected %3")
                    .arg(QLatin1String(info.arrows))
                    .arg(mainWindow()->arrows(info.id)->value())
                    .arg(model.spin[i]);
        }
        Form2 *summary = summaryWindow();
        if (bool(summary) != bool(model.page))
            return summary ? QStringLiteral("a summary window exists, expected none")
                           : QStringLiteral("no summary window, expected one");
        if (summary && !summary->isVisible())
            return QStringLiteral("the summary window is hidden");
        if (model.page && page() != *model.page)
            return QStringLiteral("page reads\n  %1\nexpected\n  %2").arg(briefList(page()), briefList(*model.page));
        if (!mainWindow()->isVisible())
            return QStringLiteral("the main window is gone");
        if (programEnds() != 0)
            return QStringLiteral("the program ended");
        return {};
    };

    struct Tally {
        int clicks = 0, keys = 0, typed = 0, pages = 0, badBoxes = 0, overflows = 0, edits = 0, closes = 0, reopens = 0,
            prints = 0, longTexts = 0, counted = 0, undone = 0, redone = 0, holds = 0;
    } tally;

    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < actions; ++step) {
        answers.shown.clear();
        Form2 *summary = summaryWindow();
        const Action action = drawAction(random, summary);
        QString what;

        switch (action) {
        case Action::Click: {
            const int i = random.between(0, counterCount - 1);
            const bool up = random.chance(400);
            const CounterId id = counters[i].id;
            what = QStringLiteral("click %1 on %2").arg(up ? "up" : "down", QLatin1String(counters[i].arrows));
            clickArrow(mainWindow()->arrows(id), up ? SpinArrows::Arrow::Up : SpinArrows::Arrow::Down);
            model.focus(-1); // the arrows take the focus
            model.commit();
            const int next = std::clamp(model.spin[i] + (up ? -1 : 1), 0, 32767);
            if (next != model.spin[i]) {
                model.spin[i] = next;
                model.box[i] = QString::number(next);
                model.commit();
            }
            ++tally.clicks;
            break;
        }
        case Action::KeyOnArrows: {
            const int i = random.between(0, counterCount - 1);
            const int key = random.pick<int>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            const CounterId id = counters[i].id;
            what = QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), QLatin1String(counters[i].arrows));
            QApplication::setActiveWindow(mainWindow());
            mainWindow()->arrows(id)->setFocus();
            SOAK_CHECK(QApplication::focusWidget() == mainWindow()->arrows(id),
                       qPrintable(fail(what + ": focus did not move")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            model.focus(-1);
            model.commit();
            const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
            const int next = std::clamp(model.spin[i] + (up ? -1 : 1), 0, 32767);
            if (next != model.spin[i]) {
                model.spin[i] = next;
                model.box[i] = QString::number(next);
                model.commit();
            }
            ++tally.keys;
            break;
        }
        case Action::KeyInBox: {
            const int i = random.between(0, counterCount - 1);
            const int key = random.pick<int>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            what = QStringLiteral("key %1 in box %2").arg(QKeySequence(key).toString(), QLatin1String(counters[i].box));
            QApplication::setActiveWindow(mainWindow());
            mainWindow()->box(counters[i].id)->setFocus();
            model.focus(i);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            ++tally.keys;
            break;
        }
        case Action::Paste: {
            const int i = random.between(0, counterCount - 1);
            const QString text = random.boxText();
            what = QStringLiteral("type %1 into %2").arg(brief(text), QLatin1String(counters[i].box));
            typeInto(mainWindow()->box(counters[i].id), text);
            model.box[i] = text.left(boxLimit);
            tally.longTexts += text.size() > boxLimit;
            ++tally.typed;
            break;
        }
        case Action::TypeKeys: {
            const int i = random.between(0, counterCount - 1);
            const QString text = random.pick<QString>({"", "7", "12", " 3", "4.5", "-8", "x", "1e3", "32768", "99999"});
            what = QStringLiteral("key in %1 over %2").arg(brief(text), QLatin1String(counters[i].box));
            QLineEdit *box = mainWindow()->box(counters[i].id);
            QApplication::setActiveWindow(mainWindow());
            box->setFocus();
            model.focus(i);
            box->selectAll();
            if (text.isEmpty())
                QTest::keyClick(box, Qt::Key_Delete);
            else
                QTest::keyClicks(box, text);
            // A counting key counts and leaves the box and its selection as
            // they were; the first other character replaces the selection.
            bool selected = true;
            for (const QChar c : text) {
                const int counted = countedBy(c);
                if (counted >= 0) {
                    model.step(counted, 1);
                    selected = selected && counted != i;
                    continue;
                }
                model.box[i] = selected ? QString(c) : model.box[i] + c;
                selected = false;
            }
            if (text.isEmpty())
                model.box[i].clear();
            ++tally.typed;
            break;
        }
        case Action::Hold: {
            // Half the time the user runs the highest counter back down.
            int i = random.between(0, counterCount - 1);
            const bool highest = random.chance(500);
            if (highest)
                i = int(std::max_element(model.spin.begin(), model.spin.end()) - model.spin.begin());
            SpinArrows *arrows = mainWindow()->arrows(counters[i].id);
            // Now and then the counter stands near the top, as after a long
            // session: holding an arrow that far would take half an hour.
            if (model.spin[i] < 1000 && random.chance(300)) {
                const int start = random.between(32760, 32767);
                arrows->setValue(start);
                model.spin[i] = start;
                model.box[i] = QString::number(start);
                model.commit();
            }
            // The press commits first: a count typed into the box is where
            // the hold starts.
            model.commit();
            const bool up = highest || random.chance(300);
            const int steps = random.between(1, 5); // the press's own step, then the repeats
            const int target = std::clamp(model.spin[i] + (up ? -steps : steps), 0, 32767);
            what = QStringLiteral("hold %1 on %2 for %3 steps from %4")
                       .arg(up ? "up" : "down", QLatin1String(counters[i].arrows))
                       .arg(steps)
                       .arg(model.spin[i]);
            const QPoint at = arrows->arrowRect(up ? SpinArrows::Arrow::Up : SpinArrows::Arrow::Down).center();
            QTest::mousePress(arrows, Qt::LeftButton, {}, at);
            model.focus(-1); // the arrows take the focus
            // The repeat timer steps on from the event loop; released as soon
            // as the count arrives, before the next tick.
            const bool arrived = QTest::qWaitFor([&] { return arrows->value() == target; }, 10000);
            if (std::abs(target - model.spin[i]) < steps) // held on at a limit, where nothing may move
                QTest::qWait(500 + 50 * steps);
            QTest::mouseRelease(arrows, Qt::LeftButton, {}, at);
            SOAK_CHECK(
                arrived,
                qPrintable(fail(
                    what + QStringLiteral(": the arrows stand at %1, expected %2").arg(arrows->value()).arg(target))));
            // A hold that did not stop on release runs on in these ticks.
            QTest::qWait(120);
            if (target != model.spin[i]) {
                model.spin[i] = target;
                model.box[i] = QString::number(target);
                model.commit();
            }
            ++tally.holds;
            break;
        }
        case Action::Mend: {
            int worst = 0;
            int worstValue = -1;
            for (int i = 0; i < counterCount; ++i) {
                const Reading r = readBox(model.box[i]);
                const int weight = r.result == Read::Ok ? r.value : 100000;
                if (weight > worstValue) {
                    worst = i;
                    worstValue = weight;
                }
            }
            const QString text = QString::number(random.between(0, 30));
            what = QStringLiteral("mend %1 with %2").arg(QLatin1String(counters[worst].box), text);
            typeInto(mainWindow()->box(counters[worst].id), text);
            model.box[worst] = text;
            ++tally.typed;
            break;
        }
        case Action::ViewSummary: {
            const Expected expected = expectSummary(model);
            const QStringList before = page();
            QPointer<Form2> was = summary;
            what = QStringLiteral("View Summary");
            SOAK_CHECK(viewSummary(), qPrintable(fail(what + QStringLiteral(": no View Summary"))));
            model.commit();
            if (!expected.page.isEmpty()) {
                SOAK_CHECK(
                    answers.shown.isEmpty(),
                    qPrintable(fail(what + QStringLiteral(": unexpected dialog: ") + answers.shown.first().text)));
                SOAK_CHECK(summaryWindow(), qPrintable(fail(what + QStringLiteral(": no page"))));
                if (was)
                    SOAK_CHECK(summaryWindow() == was,
                               qPrintable(fail(what + QStringLiteral(": the open page was replaced"))));
                else
                    ++tally.reopens;
                model.page = expected.page;
                ++tally.pages;
            } else {
                SOAK_CHECK(answers.shown.size() == 1,
                           qPrintable(fail(
                               what + QStringLiteral(": %1 dialogs, expected one warning").arg(answers.shown.size()))));
                const DialogAnswers::Shown &warning = answers.shown.first();
                QString named;
                if (expected.badCounter >= 0) {
                    const CounterInfo &info = counters[expected.badCounter];
                    named = QLatin1Char('"') + QString::fromLatin1(info.caption).trimmed() + QLatin1Char('"');
                    const QString why = expected.badReading == Read::TooLarge
                        ? QStringLiteral("which is more than 32767")
                        : QStringLiteral("which is not a number");
                    SOAK_CHECK(warning.text.contains(why),
                               qPrintable(fail(
                                   what + QStringLiteral(": warning does not say %1: %2").arg(why, warning.text))));
                    QLineEdit *box = mainWindow()->box(info.id);
                    model.focus(expected.badCounter);
                    SOAK_CHECK(
                        QApplication::focusWidget() == box,
                        qPrintable(fail(what + QStringLiteral(": focus not on %1").arg(QLatin1String(info.box)))));
                    SOAK_CHECK(
                        box->selectedText() == box->text(),
                        qPrintable(fail(what + QStringLiteral(": %1 not selected").arg(QLatin1String(info.box)))));
                    ++tally.badBoxes;
                } else {
                    named = QLatin1Char('"')
                        + QString::fromLatin1(figureInfo(expected.overflowFigure).caption).trimmed() + QLatin1Char('"');
                    ++tally.overflows;
                }
                SOAK_CHECK(warning.title == QStringLiteral("Pelorin")
                               && warning.objectName == QStringLiteral("warning"),
                           qPrintable(fail(what + QStringLiteral(": not a warning: ") + warning.title)));
                SOAK_CHECK(
                    warning.text.contains(named),
                    qPrintable(fail(what + QStringLiteral(": warning does not name %1: %2").arg(named, warning.text))));
                SOAK_CHECK(summaryWindow() == was,
                           qPrintable(fail(what + QStringLiteral(": a refusal changed the summary window"))));
                SOAK_CHECK(page() == before, qPrintable(fail(what + QStringLiteral(": a refusal changed the page"))));
            }
            break;
        }
        case Action::EditFigure: {
            const int figure = random.between(1, figureCount);
            const QString text = random.fieldText();
            what = QStringLiteral("type %1 into figure %2").arg(brief(text)).arg(figure);
            typeInto(summary->field(figure), text);
            (*model.page)[figure - 1] = text.left(boxLimit);
            ++tally.edits;
            break;
        }
        case Action::CloseSummary: {
            what = QStringLiteral("close the summary window");
            QPointer<Form2> closing = summary;
            SOAK_CHECK(summary->close(), qPrintable(fail(what + QStringLiteral(": refused to close"))));
            QTRY_VERIFY2(!closing, qPrintable(fail(what + QStringLiteral(": never destroyed"))));
            model.page.reset();
            ++tally.closes;
            break;
        }
        case Action::Print: {
            what = QStringLiteral("print");
            answers.printTo = printDir.filePath(QStringLiteral("page%1.pdf").arg(step));
            SOAK_CHECK(trigger(summary, QStringLiteral("f")), qPrintable(fail(what + QStringLiteral(": no Print"))));
            SOAK_CHECK(answers.shown.size() == 1 && answers.shown.first().objectName != QStringLiteral("warning"),
                       qPrintable(fail(what + QStringLiteral(": expected the print dialog alone"))));
            QFile pdf(answers.printTo);
            SOAK_CHECK(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-",
                       qPrintable(fail(what + QStringLiteral(": no PDF written"))));
            pdf.remove();
            ++tally.prints;
            break;
        }
        case Action::CountKey: {
            const int i = random.between(0, counterCount - 1);
            const int at = random.between(0, counterCount - 1);
            const bool inBox = random.chance(500);
            QWidget *control = inBox ? static_cast<QWidget *>(mainWindow()->box(counters[at].id))
                                     : mainWindow()->arrows(counters[at].id);
            what = QStringLiteral("key %1 in %2")
                       .arg(QChar(countingKeys[i]))
                       .arg(inBox ? QLatin1String(counters[at].box) : QLatin1String(counters[at].arrows));
            QApplication::setActiveWindow(mainWindow());
            control->setFocus();
            SOAK_CHECK(QApplication::focusWidget() == control, qPrintable(fail(what + ": focus did not move")));
            model.focus(inBox ? at : -1);
            QTest::keyClick(control, countingKeys[i]);
            model.step(i, 1);
            ++tally.counted;
            break;
        }
        case Action::Undo:
        case Action::Redo: {
            // A run of one to three, by key from wherever the focus is, or by menu.
            const bool undo = action == Action::Undo;
            const bool byMenu = random.chance(250);
            const int times = random.between(1, 3);
            QApplication::setActiveWindow(mainWindow());
            QWidget *focus = QApplication::focusWidget();
            SOAK_CHECK(focus && focus->window() == mainWindow(), qPrintable(fail("no focus in the main window")));
            const bool keyInBox = !byMenu && model.focusBox >= 0;
            const QKeyCombination key = undo ? (Qt::CTRL | Qt::Key_Z)
                : random.chance(500)         ? (Qt::CTRL | Qt::Key_Y)
                                             : (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
            what = byMenu ? QStringLiteral("Edit, %1").arg(undo ? "Undo" : "Redo")
                          : QStringLiteral("%1 in %2").arg(QKeySequence(key).toString(), focus->objectName());
            what += QStringLiteral(" x%1").arg(times);
            for (int i = 0; i < times; ++i) {
                if (byMenu) // disabled with nothing to take, as a menu item is
                    (void)trigger(mainWindow(), undo ? QStringLiteral("undo") : QStringLiteral("redo"));
                else
                    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
                const bool took = undo ? model.undo(keyInBox) : model.redo(keyInBox);
                (undo ? tally.undone : tally.redone) += took;
            }
            break;
        }
        }

        // View Summary and Print check their own dialogs above.
        if (action != Action::ViewSummary && action != Action::Print) {
            SOAK_CHECK(answers.shown.isEmpty(),
                       qPrintable(fail(what + QStringLiteral(": unexpected dialog: ") + answers.shown.first().text)));
        }
        QCoreApplication::processEvents();
        recent.push_back(QStringLiteral("#%1 %2").arg(step).arg(what));
        if (recent.size() > 12)
            recent.pop_front();
        const QString wrong = compareAll();
        SOAK_CHECK(wrong.isEmpty(),
                   qPrintable(fail(QStringLiteral("after action #%1 (%2): %3").arg(step).arg(what, wrong))));
    }

    qInfo("soak: %d actions in %lld ms: %d clicks, %d keys, %d typed (%d longer than a box), %d pages, "
          "%d refused boxes, %d refused totals, %d figure edits, %d closes, %d new windows, %d prints, %d holds",
          actions, clock.elapsed(), tally.clicks, tally.keys, tally.typed, tally.longTexts, tally.pages, tally.badBoxes,
          tally.overflows, tally.edits, tally.closes, tally.reopens, tally.prints, tally.holds);
    qInfo("soak: %d counting keys, %d steps undone, %d redone", tally.counted, tally.undone, tally.redone);
    // A long run that never reached some outcome tested less than it claims.
    if (actions >= 5000) {
        const std::pair<const char *, int> outcomes[] = {
            {"pages", tally.pages},           {"refused boxes", tally.badBoxes}, {"refused totals", tally.overflows},
            {"figure edits", tally.edits},    {"closes", tally.closes},          {"new windows", tally.reopens},
            {"prints", tally.prints},         {"long texts", tally.longTexts},   {"holds", tally.holds},
            {"counting keys", tally.counted}, {"undos", tally.undone},           {"redos", tally.redone},
        };
        for (const auto &[name, reached] : outcomes)
            SOAK_CHECK(
                reached > 0,
                qPrintable(QStringLiteral("seed %1: no %2 in the whole run").arg(seed).arg(QLatin1String(name))));
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
