// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <unistd.h>

using namespace pelorin;
using namespace pelorin::test;

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A thousand windows, or as many as PELORIN_SUMMARY_CYCLES asks for: a
// heap profile of 20 against 220 windows shows what each one leaves.
int cycleCount()
{
    bool ok = false;
    const int cycles = qEnvironmentVariableIntValue("PELORIN_SUMMARY_CYCLES", &ok);
    return ok && cycles > 0 ? cycles : 1000;
}

} // namespace

// Opening and closing the summary window must leave nothing behind on a
// real windowing system, where each window also has a native window, an
// icon handed to the window manager and a backing store of its own.
class TestSummaryMemory : public WindowTest
{
    Q_OBJECT

public:
    TestSummaryMemory()
        : WindowTest(Start::NoWindow)
    {
    }

private slots:
    void summaryWindowsLeaveNothingBehind();
};

void TestSummaryMemory::summaryWindowsLeaveNothingBehind()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("this check needs an X display (run it under xvfb-run with QT_QPA_PLATFORM=xcb)");

    Mainform *main = mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    typeInto(main->box(CounterId::t1), QStringLiteral("3"));
    typeInto(main->box(CounterId::t2), QStringLiteral("20"));
    typeInto(main->box(CounterId::W2), QStringLiteral("7"));

    // The first windows fill the caches of fonts, glyphs and styles that
    // any program fills once; growth is measured after them.
    constexpr int warmUp = 20;
    const int cycles = cycleCount();
    qint64 afterWarmUp = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QVERIFY(viewSummary());
        QPointer<Form2> summary = summaryWindow();
        QVERIFY(summary);
        QVERIFY(QTest::qWaitForWindowExposed(summary));
        QCOMPARE(summary->field(1)->text(), QStringLiteral("23"));
        summary->close();
        QTRY_VERIFY(!summary);
        if (cycle == warmUp)
            afterWarmUp = residentBytes();
    }
    QCoreApplication::processEvents();
    const qint64 atEnd = residentBytes();
    QVERIFY(afterWarmUp > 0 && atEnd > 0);
    qInfo("resident memory after %d summary windows: %lld KiB, after %d: %lld KiB", warmUp, afterWarmUp / 1024, cycles,
          atEnd / 1024);

    // 1 MiB of allocator slack, whatever the number of windows; 6.5 kB
    // left by each of the 980 measured windows would exceed it six times.
    constexpr qint64 allowance = qint64{1024} * 1024;
    QVERIFY2(atEnd - afterWarmUp <= allowance,
             qPrintable(QStringLiteral("grew by %1 KiB over %2 summary windows")
                            .arg((atEnd - afterWarmUp) / 1024)
                            .arg(cycles - warmUp)));
}

QTEST_MAIN(TestSummaryMemory)
#include "tst_summarymemory.moc"
