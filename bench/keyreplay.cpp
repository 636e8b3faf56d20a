// SPDX-License-Identifier: MIT
// bench_keyreplay: a generated match entered into the real main window by
// its counting keys, one key event per counter event, as a coach enters a
// match while watching it. The focus stays where the window puts it at
// start, in the first box, so every key also passes a box that would
// otherwise take it as text.
//
// Measures the keystrokes per counter event (every key must have counted:
// the boxes must show the match's counts at the end), and the time from a
// key's press until the box that counts it has painted its new count.
//
// Prints: points= events= keystrokes= keystrokes_per_event= median_ns=
//         p99_ns= max_ns= qt_messages=

#include "ui/counting/countingkeys.h"
#include "ui/platform/fonts.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace pelorin;

namespace {

constexpr int points = 400;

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
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    // On the display when there is one, so that the time includes putting
    // the box's pixels on it; offscreen otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(countMessage);
    setDialogAnswerer([](QDialog &) -> int { fail("a key opened a dialog"); });

    installFontSubstitutes();
    Windows windows;
    Mainform *main = windows.mainWindow();
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
    if (!QApplication::focusWidget())
        fail("nothing has the focus in the main window");

    PaintWatch watch;
    for (const CounterInfo &info : counters)
        main->box(info.id)->installEventFilter(&watch);

    Match match(20260611);
    std::array<int, counterCount> counts{};
    std::vector<qint64> times;
    int events = 0;
    int keystrokes = 0;
    QElapsedTimer timer;
    for (int p = 0; p < points; ++p) {
        for (const CounterId id : match.point()) {
            ++events;
            const int count = ++counts[int(id)];
            watch.box = main->box(id);
            watch.expected = QString::number(count);
            watch.painted = false;

            const Qt::Key key = countingKeys[int(id)];
            const QString text = QString(QChar(key)).toLower();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            timer.start();
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            ++keystrokes;
            while (!watch.painted && timer.elapsed() < 1000)
                QApplication::processEvents();
            times.push_back(timer.nsecsElapsed());
            QApplication::sendEvent(QApplication::focusWidget(), &release);
            if (!watch.painted)
                fail("a box never showed the count its key made");
        }
    }
    for (const CounterInfo &info : counters) {
        const int shown = main->box(info.id)->text().toInt();
        if (shown != counts[int(info.id)])
            fail("a box shows another count than the match's");
    }

    std::sort(times.begin(), times.end());
    std::printf("points=%d events=%d keystrokes=%d keystrokes_per_event=%.2f median_ns=%lld p99_ns=%lld "
                "max_ns=%lld qt_messages=%d\n",
                points, events, keystrokes, double(keystrokes) / events, (long long)quantile(times, 0.5),
                (long long)quantile(times, 0.99), (long long)times.back(), qtMessages);
    return 0;
}
