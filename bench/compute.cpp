// SPDX-License-Identifier: MIT
// bench_compute: the cost of the summary computation alone, as View Summary
// does it once its boxes are read: the seventeen figures and their texts.
//
// Prints: compute_ns= compute_text_ns= sink=

#include "core/summary.h"
#include "core/tally.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pelorin;

namespace {

// A three-set match of counts, as a user might have kept them.
TallySheet match()
{
    using enum CounterId;
    TallySheet sheet;
    sheet[t1] = 6;
    sheet[t2] = 52;
    sheet[t3] = 38;
    sheet[t4] = 3;
    sheet[t5] = 1;
    sheet[t6] = 33;
    sheet[t7] = 4;
    sheet[T8] = 1;
    sheet[TG1] = 18;
    sheet[TG2] = 22;
    sheet[TG3] = 3;
    sheet[W1] = 20;
    sheet[W2] = 25;
    sheet[W3] = 4;
    return sheet;
}

constexpr int batch = 100000;
constexpr int batches = 15;

// Median nanoseconds per call of work(i) over several batches.
template<typename Work>
double nsPerCall(Work work)
{
    std::vector<double> perCall;
    for (int b = 0; b < batches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < batch; ++i)
            work(i);
        perCall.push_back(double(timer.nsecsElapsed()) / batch);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

} // namespace

int main()
{
    const QLocale locale;
    const TallySheet base = match();
    // Everything computed feeds the sink, which is printed, so no call can
    // be dropped; the sheet changes with i, so none can be hoisted.
    long long sink = 0;

    const double compute = nsPerCall([&](int i) {
        TallySheet sheet = base;
        sheet[CounterId::t2] = Count(base[CounterId::t2] + (i & 7));
        const SummaryPage page = computeSummary(sheet);
        sink += page.figures[0].count + static_cast<long long>(page.figures[2].percentage.value_or(0) * 1000);
    });

    const double computeText = nsPerCall([&](int i) {
        TallySheet sheet = base;
        sheet[CounterId::t2] = Count(base[CounterId::t2] + (i & 7));
        const SummaryPage page = computeSummary(sheet);
        for (const Figure &figure : page.figures) {
            const QString text = figureText(figure, locale);
            sink += text.size() + text.back().unicode();
        }
    });

    std::printf("compute_ns=%.1f compute_text_ns=%.1f sink=%lld\n", compute, computeText, sink);
    return 0;
}
