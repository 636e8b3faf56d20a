// SPDX-License-Identifier: MIT
// bench_keyreplay: a generated match entered into the real main window, as
// a coach enters a match, in one of three ways:
//
//   keys    (the default) by its counting keys alone, one key event per
//           counter event, while watching the match;
//   glance  the same, with a look at the summary every six points: F5 to
//           whatever has the focus, and counting goes straight on by keys,
//           with no click back into the main window;
//   typed   the first third typed from notes, each box's count so far as
//           digits with Tab from box to box, then the rest by keys.
//
// The focus stays where the window puts it at start, in the first box (or
// where Tab left it), so every key also passes a box that would otherwise
// take it as text.
//
// Measures the keystrokes per counter event (every key must have counted:
// the boxes must show the match's counts at the end, and a last View Summary
// the page those counts give), and the time from a counting key's press
// until the box that counts it has painted its new count. Glancing, only the
// keys pressed while the summary window is shown are timed.
//
// Prints, for keys:   points= events= keystrokes= keystrokes_per_event=
//                     median_ns= p99_ns= max_ns= qt_messages=
//         for glance: way=glance points= events= glances= keystrokes=
//                     keystrokes_per_event= shown_keys= median_ns= p99_ns=
//                     max_ns= qt_messages=
//         for typed:  way=typed points= typed_points= events= typed_events=
//                     digits= moves= keys= keystrokes= keystrokes_per_event=
//                     median_ns= p99_ns= max_ns= qt_messages=

#include "core/summary.h"
#include "ui/counting/countingkeys.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/startup.h"
#include "ui/windows/windows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

using namespace pelorin;

namespace {

constexpr int points = 400;
constexpr int glanceEvery = 6;
constexpr int typedPoints = points / 3;

using Counts = std::array<int, counterCount>;
using Point = std::vector<CounterId>;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "bench_keyreplay: %s\n", why);
    std::exit(2);
}

// Point by point, what a player's serve and the rally after it come to, at
// rates near those of professional singles: a let now and then, an ace in
// fourteen first serves, three first serves in five in, one second serve in
// ten a double fault. Each point is the counter events it makes.
class Match
{
public:
    explicit Match(unsigned seed)
        : m_random(seed)
    {
    }

    std::vector<CounterId> point()
    {
        using enum CounterId;
        std::vector<CounterId> events;
        if (serve(events, {t1, t2, t3, t4}, 0.07, 0.38))
            return events;
        if (events.back() == t3 && serve(events, {t5, t6, t7, T8}, 0.02, 0.10))
            return events;
        events.push_back(rally());
        return events;
    }

private:
    // One serve with its lets: true when it decided the point (an ace, a
    // double fault); false when a rally follows, or a second serve.
    bool serve(std::vector<CounterId> &events, std::array<CounterId, 4> outcome, double ace, double fault)
    {
        while (chance(0.04))
            events.push_back(outcome[3]);
        const double roll = draw();
        if (roll < ace) {
            events.push_back(outcome[0]);
            return true;
        }
        if (roll < ace + fault) {
            events.push_back(outcome[2]);
            return outcome[2] == CounterId::t7;
        }
        events.push_back(outcome[1]);
        return false;
    }

    CounterId rally()
    {
        using enum CounterId;
        constexpr std::pair<CounterId, double> outcomes[] = {
            {TG1, 0.22}, {TG2, 0.17}, {TG3, 0.04}, {W1, 0.24}, {W2, 0.28}, {W3, 0.05},
        };
        double roll = draw();
        for (const auto &[id, share] : outcomes) {
            if (roll < share)
                return id;
            roll -= share;
        }
        return W2;
    }

    double draw() { return std::uniform_real_distribution<double>(0, 1)(m_random); }
    bool chance(double p) { return draw() < p; }

    std::mt19937 m_random;
};

std::vector<Point> playMatch()
{
    Match match(20260611);
    std::vector<Point> played;
    played.reserve(points);
    for (int p = 0; p < points; ++p)
        played.push_back(match.point());
    return played;
}

// Notes when a box paints a given text: the moment it shows on screen.
class PaintWatch : public QObject
{
public:
    QLineEdit *box = nullptr;
    QString expected;
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box && event->type() == QEvent::Paint && box->text() == expected)
            painted = true;
        return false;
    }
};

int qtMessages = 0;
void countMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++qtMessages;
}

qint64 quantile(const std::vector<qint64> &sorted, double q)
{
    if (sorted.empty())
        fail("no key was timed");
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

QWidget *focused()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        fail("nothing has the focus");
    return focus;
}

// A key pressed and let go, to whatever has the focus. Sent from outside
// the window system, a press goes to the window's shortcuts first, as a key
// from the keyboard does, so F5 reaches View Summary.
void pressKey(Qt::Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused(), &press);
    QApplication::sendEvent(focused(), &release);
    QApplication::processEvents();
}

// The page View Summary must show for these counts, worked out by the same
// core and figure texts the window uses.
QStringList pageFor(const Counts &counts)
{
    TallySheet sheet;
    for (const CounterInfo &info : counters)
        sheet[info.id] = Count(counts[int(info.id)]);
    const SummaryPage page = computeSummary(sheet);
    QStringList texts;
    for (const Figure &figure : page.figures)
        texts << figureText(figure);
    return texts;
}

QStringList shownPage(const Form2 &summary)
{
    QStringList texts;
    for (int n = 1; n <= figureCount; ++n)
        texts << summary.field(n)->text();
    return texts;
}

// The main window being counted into, what it must show, and the keys it
// has taken so far.
class Session
{
public:
    explicit Session(Windows &windows)
        : m_windows(windows)
        , m_main(windows.mainWindow())
    {
        for (const CounterInfo &info : counters)
            m_main->box(info.id)->installEventFilter(&m_watch);
    }

    const Counts &counts() const { return m_counts; }
    int keystrokes() const { return m_keystrokes; }

    // One counter event by its counting key, pressed to whatever has the
    // focus; the time until its box has painted the new count.
    qint64 countByKey(CounterId id)
    {
        const int count = ++m_counts[int(id)];
        m_watch.box = m_main->box(id);
        m_watch.expected = QString::number(count);
        m_watch.painted = false;

        const Qt::Key key = countingKeys[int(id)];
        const QString text = QString(QChar(key)).toLower();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(focused(), &press);
        ++m_keystrokes;
        while (!m_watch.painted && timer.elapsed() < 1000)
            QApplication::processEvents();
        const qint64 time = timer.nsecsElapsed();
        QApplication::sendEvent(focused(), &release);
        if (!m_watch.painted)
            fail("a box never showed the count its key made");
        return time;
    }

    // The counts so far typed from notes: each box reached by Tab along the
    // window's focus order, its count typed as digits, and the last one left
    // by Tab too, which commits it. A count of 0 stays an empty box, which
    // reads 0.
    void typeNotes(const Counts &notes, int &digits, int &moves)
    {
        std::array<bool, counterCount> typed{};
        int left = counterCount;
        while (left > 0) {
            const std::optional<CounterId> id = boxWithFocus();
            if (id && !typed[int(*id)]) {
                typed[int(*id)] = true;
                --left;
                const int count = notes[int(*id)];
                for (const QChar digit : count ? QString::number(count) : QString())
                    pressDigitOrMove(Qt::Key(digit.unicode()), digit, digits);
            }
            pressDigitOrMove(Qt::Key_Tab, QStringLiteral("\t"), moves);
            if (moves > 4 * counterCount)
                fail("Tab does not lead through every box");
        }
        m_counts = notes;
    }

    // A look at the summary: F5, counted as a keystroke.
    void glance()
    {
        ++m_keystrokes;
        viewSummary();
    }

    // View Summary by F5 to whatever has the focus, as the user asks for it;
    // the summary window must then show the page of the counts.
    void viewSummary()
    {
        pressKey(Qt::Key_F5);
        QElapsedTimer timer;
        timer.start();
        while (!summaryShown() && timer.elapsed() < 1000)
            QApplication::processEvents();
        if (!summaryShown())
            fail("F5 did not show the summary window");
        m_page = shownPage(*m_windows.existingSummaryWindow());
        if (m_page != pageFor(m_counts))
            fail("the summary window shows other figures than the counts give");
    }

    bool summaryShown() const
    {
        const Form2 *summary = m_windows.existingSummaryWindow();
        return summary && summary->isVisible() && summary->windowHandle()->isExposed();
    }

    // No key meant as a count may have changed a summary field.
    void checkSummaryUntouched() const
    {
        const Form2 *summary = m_windows.existingSummaryWindow();
        if (summary && shownPage(*summary) != m_page)
            fail("a key changed a field of the summary window");
    }

    void checkBoxes() const
    {
        for (const CounterInfo &info : counters) {
            if (m_main->box(info.id)->text().toInt() != m_counts[int(info.id)])
                fail("a box shows another count than the match's");
        }
    }

private:
    std::optional<CounterId> boxWithFocus() const
    {
        const QWidget *focus = focused();
        for (const CounterInfo &info : counters) {
            if (m_main->box(info.id) == focus)
                return info.id;
        }
        return std::nullopt;
    }

    void pressDigitOrMove(Qt::Key key, const QString &text, int &tally)
    {
        pressKey(key, text);
        ++tally;
        ++m_keystrokes;
    }

    Windows &m_windows;
    Mainform *m_main;
    PaintWatch m_watch;
    Counts m_counts{};
    int m_keystrokes = 0;
    QStringList m_page;
};

struct Timed {
    std::vector<qint64> times;

    void add(qint64 time) { times.push_back(time); }
    void sort() { std::sort(times.begin(), times.end()); }
    long long median() const { return quantile(times, 0.5); }
    long long p99() const { return quantile(times, 0.99); }
    long long max() const { return quantile(times, 1.0); }
};

void byKeys(Session &session, const std::vector<Point> &match, int fromPoint, Timed &timed)
{
    for (int p = fromPoint; p < points; ++p) {
        for (const CounterId id : match[p])
            timed.add(session.countByKey(id));
    }
}

// Counting by keys with F5 every few points; once the summary window is
// shown, it stays open, as a user leaves it, and each key is timed.
int byKeysWithGlances(Session &session, const std::vector<Point> &match, Timed &whileShown, int &shownKeys)
{
    int glances = 0;
    for (int p = 0; p < points; ++p) {
        for (const CounterId id : match[p]) {
            const bool shown = session.summaryShown();
            const qint64 time = session.countByKey(id);
            if (shown) {
                whileShown.add(time);
                ++shownKeys;
            }
        }
        if ((p + 1) % glanceEvery == 0 && p + 1 < points) {
            session.checkSummaryUntouched();
            session.glance();
            ++glances;
        }
    }
    return glances;
}

int eventsOf(const std::vector<Point> &match, int toPoint)
{
    int events = 0;
    for (int p = 0; p < toPoint; ++p)
        events += int(match[p].size());
    return events;
}

} // namespace

int main(int argc, char *argv[])
{
    // On the display when there is one, so that the time includes putting
    // the box's pixels on it; offscreen otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *way = argc > 1 ? argv[1] : "keys";
    if (std::strcmp(way, "keys") != 0 && std::strcmp(way, "glance") != 0 && std::strcmp(way, "typed") != 0)
        fail("usage: bench_keyreplay [keys|glance|typed]");
    qInstallMessageHandler(countMessage);
    setDialogAnswerer([](QDialog &) -> int { fail("a key opened a dialog"); });

    prepareApplication({});
    Windows windows;
    Mainform *main = windows.mainWindow();
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
    focused();

    Session session(windows);
    const std::vector<Point> match = playMatch();
    const int events = eventsOf(match, points);
    Timed timed;
    int glances = 0;
    int shownKeys = 0;
    int digits = 0;
    int moves = 0;
    if (std::strcmp(way, "glance") == 0) {
        glances = byKeysWithGlances(session, match, timed, shownKeys);
    } else if (std::strcmp(way, "typed") == 0) {
        Counts notes{};
        for (int p = 0; p < typedPoints; ++p) {
            for (const CounterId id : match[p])
                ++notes[int(id)];
        }
        session.typeNotes(notes, digits, moves);
        session.checkBoxes();
        byKeys(session, match, typedPoints, timed);
    } else {
        byKeys(session, match, 0, timed);
    }
    session.checkBoxes();
    session.checkSummaryUntouched();
    session.viewSummary();

    timed.sort();
    const int keystrokes = session.keystrokes();
    const double perEvent = double(keystrokes) / events;
    if (std::strcmp(way, "glance") == 0) {
        std::printf("way=glance points=%d events=%d glances=%d keystrokes=%d keystrokes_per_event=%.2f "
                    "shown_keys=%d median_ns=%lld p99_ns=%lld max_ns=%lld qt_messages=%d\n",
                    points, events, glances, keystrokes, perEvent, shownKeys, timed.median(), timed.p99(), timed.max(),
                    qtMessages);
    } else if (std::strcmp(way, "typed") == 0) {
        std::printf("way=typed points=%d typed_points=%d events=%d typed_events=%d digits=%d moves=%d keys=%d "
                    "keystrokes=%d keystrokes_per_event=%.2f median_ns=%lld p99_ns=%lld max_ns=%lld "
                    "qt_messages=%d\n",
                    points, typedPoints, events, eventsOf(match, typedPoints), digits, moves,
                    keystrokes - digits - moves, keystrokes, perEvent, timed.median(), timed.p99(), timed.max(),
                    qtMessages);
    } else {
        std::printf("points=%d events=%d keystrokes=%d keystrokes_per_event=%.2f median_ns=%lld p99_ns=%lld "
                    "max_ns=%lld qt_messages=%d\n",
                    points, events, keystrokes, perEvent, timed.median(), timed.p99(), timed.max(), qtMessages);
    }
    return 0;
}
