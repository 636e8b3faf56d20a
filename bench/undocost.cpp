// SPDX-License-Identifier: MIT
// bench_undocost: what one step of the counts' history costs in memory. A
// coach's match is about a thousand counted events; the history keeps every
// one of them. Counts 100000 events on the real main window through its counting
// keys' handler, in a counter order that changes from key to key, and reads the
// process's resident memory before and after.
//
// Prints: events= steps= rss_before_kb= rss_after_kb= bytes_per_step=

#include "ui/windows/mainform.h"
#include "ui/windows/startup.h"
#include "ui/windows/windows.h"

#include <QApplication>
#include <QFile>
#include <QUndoStack>

#include <cstdio>

using namespace pelorin;

namespace {

constexpr int events = 100000;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication({});
    Windows windows;
    Mainform *main = windows.mainWindow();
    main->show();
    QApplication::processEvents();

    // One of each first: the steps' first allocations are not what a step
    // costs from then on.
    for (const CounterInfo &info : counters)
        main->countKey_Triggered(info.id);
    const long before = residentKb();
    for (int i = counterCount; i < events; ++i)
        main->countKey_Triggered(counters[(i * 5) % counterCount].id);
    const long after = residentKb();

    const int steps = main->history()->count();
    std::printf("events=%d steps=%d rss_before_kb=%ld rss_after_kb=%ld bytes_per_step=%.0f\n", events, steps, before,
                after, double(after - before) * 1024.0 / double(steps - counterCount));
    return steps == events ? 0 : 1;
}
