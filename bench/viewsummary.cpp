// SPDX-License-Identifier: MIT
// bench_viewsummary: how long the View Summary handler takes, from the menu
// action's trigger until it returns, with the main window up and the
// summary window left open between runs as a user would leave it. The first
// run, which builds the summary window, is reported on its own.
//
// Prints: first_ns= median_ns= p99_ns= max_ns= cpu_median_ns= cpu_p99_ns=
//         runs= qt_messages=

#include "core/readcount.h"
#include "core/summary.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/startup.h"
#include "ui/windows/windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace pelorin;

namespace {

constexpr int runs = 1000;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "bench_viewsummary: %s\n", why);
    std::exit(2);
}

// A three-set match, as a user might have kept it.
struct Entry {
    CounterId id;
    int count;
};
constexpr Entry match[counterCount] = {
    {CounterId::t1, 6},  {CounterId::t2, 52}, {CounterId::t3, 38}, {CounterId::t4, 3},   {CounterId::t5, 1},
    {CounterId::t6, 33}, {CounterId::t7, 4},  {CounterId::T8, 1},  {CounterId::TG1, 18}, {CounterId::TG2, 22},
    {CounterId::TG3, 3}, {CounterId::W1, 20}, {CounterId::W2, 25}, {CounterId::W3, 4},
};

// The page the handler must have shown for what the boxes hold.
void check(const Mainform &main, const Form2 *summary)
{
    if (!summary || !summary->isVisible())
        fail("View Summary did not show the summary window");
    TallySheet sheet;
    for (const CounterInfo &info : counters)
        sheet[info.id] = readCount(main.box(info.id)->text()).count;
    const SummaryPage page = computeSummary(sheet);
    for (int n = 1; n <= figureCount; ++n) {
        if (summary->field(n)->text() != figureText(page.figures[n - 1]))
            fail("the summary window shows other figures than the boxes give");
    }
}

// Qt's own remarks (the offscreen platform says it cannot raise a window on
// every run) would put terminal output inside the timed handler; they are
// counted and printed once at the end instead.
int qtMessages = 0;
void countMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++qtMessages;
}

// CPU time of this thread: the handler's own work, without the time the
// machine gave to other processes meanwhile.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The value below which the fraction q of the sorted times lies.
qint64 quantile(const std::vector<qint64> &sorted, double q)
{
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    // The handler's cost does not depend on a screen; run without one unless
    // told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(countMessage);

    // A message box would mean the counts were refused: not what is measured.
    setDialogAnswerer([](QDialog &) -> int { fail("View Summary opened a dialog"); });

    prepareApplication({});
    Windows windows;
    Mainform *main = windows.mainWindow();
    main->show();
    QApplication::processEvents();
    for (const Entry &e : match)
        main->box(e.id)->setText(QString::number(e.count));

    auto *sum1 = main->findChild<QAction *>(QStringLiteral("sum1"));
    if (!sum1 || !sum1->isEnabled())
        fail("no enabled action sum1 in the main window");

    QElapsedTimer timer;
    timer.start();
    sum1->trigger();
    const qint64 first = timer.nsecsElapsed();
    check(*main, windows.existingSummaryWindow());
    QApplication::processEvents();

    // Between runs, as between two clicks, one count changes and the event
    // loop gets to paint; neither is timed.
    QLineEdit *served = main->box(CounterId::t2);
    std::vector<qint64> times, cpu;
    times.reserve(runs);
    cpu.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        served->setText(QString::number(52 + i % 2));
        QApplication::processEvents();
        const qint64 cpuStart = threadCpuNs();
        timer.restart();
        sum1->trigger();
        times.push_back(timer.nsecsElapsed());
        cpu.push_back(threadCpuNs() - cpuStart);
    }
    check(*main, windows.existingSummaryWindow());

    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("first_ns=%lld median_ns=%lld p99_ns=%lld max_ns=%lld cpu_median_ns=%lld cpu_p99_ns=%lld "
                "runs=%d qt_messages=%d\n",
                (long long)first, (long long)quantile(times, 0.5), (long long)quantile(times, 0.99),
                (long long)times.back(), (long long)quantile(cpu, 0.5), (long long)quantile(cpu, 0.99), runs,
                qtMessages);
    return 0;
}
