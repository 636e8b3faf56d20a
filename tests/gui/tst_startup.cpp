// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QFile>
#include <QMenuBar>
#include <QToolButton>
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

// What reading an image file of unknown format maps: the image plugins,
// probed one by one, with what they link (Qt Svg by its plugin, libjpeg).
QStringList imageCodecs(const QStringList &mapped)
{
    QStringList codecs;
    for (const QString &path : mapped) {
        if (path.contains(QLatin1String("/imageformats/")) || path.contains(QLatin1String("/iconengines/"))
            || path.contains(QLatin1String("libQt6Svg")) || path.contains(QLatin1String("libjpeg")))
            codecs << path;
    }
    return codecs;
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
    void mainWindowLoadsNoImagePlugin();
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

// With the main window up, its menu bar and the styles' own icons included,
// no image plugin, no icon engine and no Qt Svg is mapped: the program
// shows no image it did not compile in.
void TestStartup::mainWindowLoadsNoImagePlugin()
{
    windows().start();
    frmSplash *splash = windows().existingSplashWindow();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTest::keyClick(splash, Qt::Key_Escape); // on to the main window, as the timer would
    Mainform *main = windows().existingMainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(!main->grab().isNull()); // painted, menu bar included
    // The arrow a menu bar too narrow for its menus shows is still there.
    const auto *extension = child<QToolButton>(main->menuBar(), QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!extension->icon().pixmap(QSize(16, 16)).isNull());

    const QStringList mapped = mappedObjects();
    QVERIFY(!mapped.isEmpty());
    const QStringList codecs = imageCodecs(mapped);
    QVERIFY2(codecs.isEmpty(), qPrintable(codecs.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
