// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/frmsplash.h"
#include "ui/windows.h"

#include <QFile>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using namespace std::chrono_literals;

namespace {

// The shared objects this process has mapped, from the kernel's own list.
QStringList mappedObjects()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && !paths.contains(QString::fromUtf8(line.mid(slash))))
            paths << QString::fromUtf8(line.mid(slash));
    }
    return paths;
}

} // namespace

// What the program loads before its first window is on the screen. Each
// test runs in a process of its own, as the program does: a window built
// earlier would have loaded whatever it needed already.
class TestStartup : public WindowTest
{
    Q_OBJECT

public:
    // The title window stays up for the whole test.
    TestStartup()
        : WindowTest(Start::NoWindow, 1h)
    {
    }

private slots:
    void titleWindowLoadsNoImagePlugin();
};

// The icon and the logo are compiled in, and the title window's frame is
// drawn without an image file: reading an image file makes Qt load and ask
// every image plugin whether it knows the format.
void TestStartup::titleWindowLoadsNoImagePlugin()
{
    windows().start();
    frmSplash *splash = windows().existingSplashWindow();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(!splash->grab().isNull()); // painted, logo and frame included

    const QStringList mapped = mappedObjects();
    QVERIFY(!mapped.isEmpty());
    const QStringList plugins = mapped.filter(QStringLiteral("/imageformats/"));
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
