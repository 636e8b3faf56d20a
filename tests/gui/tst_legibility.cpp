// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/platform/contrast.h"
#include "ui/widgets/boxhighlight.h"
#include "ui/widgets/groupframe.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

using namespace pelorin;
using namespace pelorin::test;

// Every window reads in a light, a dark and a high-contrast colour scheme,
// and each frame's line keeps clear of the controls in it. Everything is
// judged from the pixels the windows draw, not from the colours or places
// the program asked for.
class TestLegibility : public WindowTest
{
    Q_OBJECT

public:
    // The title window stays up for as long as a test looks at it.
    TestLegibility()
        : WindowTest(Start::NoWindow, std::chrono::hours(1))
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contrastRatioMeasures_data();
    void contrastRatioMeasures();
    void textReads_data();
    void textReads();
    void boxBordersShow_data();
    void boxBordersShow();
    void frameLinesClearControls_data();
    void frameLinesClearControls();

private:
    QWidget *openWindow();
    QImage picture(QWidget *shown);

    QPalette m_startPalette;
};

namespace {

// Text needs 4.5:1 against its background, the border of a control 3:1.
constexpr double textContrast = 4.5;
constexpr double borderContrast = 3;

QPalette schemePalette(const QString &scheme)
{
    if (scheme == "light")
        return QApplication::style()->standardPalette();
    struct Colours {
        QColor window, text, base, highlight, highlightedText;
    };
    // The dark scheme as the GTK platform theme hands over Adwaita's dark
    // variant; the dark one with a dark highlight as qt6ct's "darker" scheme
    // has it, its highlight only 2.4:1 against its window; the
    // high-contrast one white on black, highlighted in cyan.
    const std::map<QString, Colours> schemes{
        {"dark", {QColor(0x323232), QColor(0xf0f0f0), QColor(0x242424), QColor(0x308cc6), QColor(0xf0f0f0)}},
        {"dark, dark highlight", {QColor(0x222020), Qt::white, QColor(0x3d3d3d), QColor(0x12608a), QColor(0xf9f9f9)}},
        {"high contrast", {Qt::black, Qt::white, Qt::black, QColor(0x1aebff), Qt::black}},
    };
    const Colours colours = schemes.at(scheme);
    QPalette palette(colours.window, colours.window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colours.text);
    palette.setColor(QPalette::Base, colours.base);
    palette.setColor(QPalette::Highlight, colours.highlight);
    palette.setColor(QPalette::HighlightedText, colours.highlightedText);
    return palette;
}

// A rectangle of window pixels in the device pixels of a picture.
QRect toDevice(const QRect &logical, qreal ratio)
{
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// Part of a widget in the device pixels of a picture of its window.
QRect deviceRect(const QWidget *widget, const QRect &local, const QWidget *window, qreal ratio)
{
    return toDevice(QRect(widget->mapTo(window, local.topLeft()), local.size()), ratio);
}

QColor commonestColour(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
    return QColor::fromRgb(commonest->first);
}

struct Ink {
    QColor ground; // the colour most of the area shows
    QColor ink;    // the colour that stands out from it most
    double ratio = 1;
};

Ink inkIn(const QImage &image, const QRect &area)
{
    const QRect inside = area & image.rect();
    Ink found{commonestColour(image, inside), {}, 1};
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            const double ratio = contrastRatio(colour, found.ground);
            if (ratio > found.ratio)
                found = {found.ground, colour, ratio};
        }
    }
    return found;
}

QString describe(const QString &what, const Ink &ink)
{
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(what, ink.ink.name(), ink.ground.name(), QString::number(ink.ratio, 'f', 2));
}

void addSchemeRows(const QStringList &windows)
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("window");
    for (const char *scheme : {"light", "dark", "dark, dark highlight", "high contrast"}) {
        for (const QString &window : windows)
            QTest::addRow("%s, %s", scheme, qPrintable(window)) << QString::fromLatin1(scheme) << window;
    }
}

} // namespace

void TestLegibility::initTestCase()
{
    m_startPalette = QApplication::palette();
}

void TestLegibility::cleanupTestCase()
{
    QApplication::setPalette(m_startPalette);
}

// The row's window in the row's scheme, as a user sees it: the main window
// with every counter holding a number, the summary window showing the page
// they make.
QWidget *TestLegibility::openWindow()
{
    QFETCH(QString, scheme);
    QFETCH(QString, window);
    // Set before the first window is built, as the desktop's would be.
    QApplication::setPalette(schemePalette(scheme));
    QWidget *shown = nullptr;
    if (window == "title window") {
        shown = windows().splashWindow();
        shown->show();
    } else {
        Mainform *main = mainWindow();
        main->show();
        int count = 3;
        for (const CounterInfo &info : counters)
            typeInto(main->box(info.id), QString::number(count++ * 7));
        shown = main;
        if (window == "summary window") {
            if (!viewSummary())
                return nullptr;
            shown = summaryWindow();
        }
        if (!shown)
            return nullptr;
    }
    return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

// The window's pixels; in a lit row, with every counter box lit up as a
// change leaves it, for the whole of the picture.
QImage TestLegibility::picture(QWidget *shown)
{
    QFETCH(QString, window);
    if (window != "main window, lit")
        return shown->grab().toImage();
    const auto *main = static_cast<Mainform *>(shown);
    const auto allLit = [main] {
        return std::all_of(counters.begin(), counters.end(),
                           [main](const CounterInfo &info) { return main->highlight(info.id)->isLit(); });
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        for (const CounterInfo &info : counters)
            main->highlight(info.id)->flash();
        QImage image = shown->grab().toImage();
        if (allLit())
            return image;
    }
    QTest::qFail("the boxes never stayed lit for a whole picture", __FILE__, __LINE__);
    return {};
}

void TestLegibility::contrastRatioMeasures_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Values as WCAG 2's own examples and common checkers give them.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x308cc6) << QColor(0x308cc6) << 1.0;
    QTest::newRow("#767676 on white, the lightest grey for text") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white, just too light") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

// Every check below measures with this ratio.
void TestLegibility::contrastRatioMeasures()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.005,
             qPrintable(QStringLiteral("measured %1").arg(contrastRatio(a, b), 0, 'f', 3)));
}

void TestLegibility::textReads_data()
{
    addSchemeRows({"title window", "main window", "main window, lit", "summary window"});
}

// Every caption, heading, frame title and box text stands out from what it is
// drawn on by at least 4.5:1.
void TestLegibility::textReads()
{
    QWidget *shown = openWindow();
    QVERIFY(shown);

    const QImage picture = this->picture(shown);
    QVERIFY(!picture.isNull());
    const qreal ratio = picture.devicePixelRatio();
    int checked = 0;
    QStringList unreadable;
    const auto check = [&](const QWidget *widget, const QRect &local, const QString &name) {
        const Ink ink = inkIn(picture, deviceRect(widget, local, shown, ratio));
        ++checked;
        if (ink.ratio < textContrast)
            unreadable << describe(name, ink);
    };

    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) // not the logo
            check(label, label->rect(), label->objectName() + QLatin1Char(' ') + label->text());
    }
    for (const GroupFrame *frame : shown->findChildren<GroupFrame *>()) {
        if (!frame->title().isEmpty())
            check(frame, frame->captionRect(), frame->objectName() + QLatin1Char(' ') + frame->title());
    }
    for (const QLineEdit *box : shown->findChildren<QLineEdit *>()) {
        QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName()));
        check(box, box->rect().adjusted(2, 2, -2, -2), box->objectName() + QLatin1Char(' ') + box->text());
    }
    QVERIFY(checked >= 4);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

void TestLegibility::boxBordersShow_data()
{
    addSchemeRows({"main window", "main window, lit", "summary window"});
}

// An edit box's border, above and below, stands out by at least 3:1 from
// what lies just outside it.
void TestLegibility::boxBordersShow()
{
    QWidget *shown = openWindow();
    QVERIFY(shown);

    const QImage picture = this->picture(shown);
    QVERIFY(!picture.isNull());
    const qreal ratio = picture.devicePixelRatio();
    const int edge = int(std::ceil(ratio)); // one pixel of the window, in the picture's pixels
    const QList<QLineEdit *> boxes = shown->findChildren<QLineEdit *>();
    QVERIFY(boxes.size() >= 14);
    for (const QLineEdit *box : boxes) {
        const QRect device = deviceRect(box, box->rect(), shown, ratio);
        const int x = device.center().x();
        const QRect top(x, device.top(), 1, edge);
        const QRect bottom(x, device.bottom() - edge + 1, 1, edge);
        for (const auto &[border, outside] :
             {std::pair(top, top.translated(0, -edge)), std::pair(bottom, bottom.translated(0, edge))}) {
            const QColor around = QColor::fromRgb(picture.pixel(outside.topLeft()));
            double best = 1;
            for (int y = border.top(); y <= border.bottom(); ++y)
                best = std::max(best, contrastRatio(QColor::fromRgb(picture.pixel(x, y)), around));
            QVERIFY2(best >= borderContrast,
                     qPrintable(QStringLiteral("%1 at %2: border %3:1 against %4")
                                    .arg(box->objectName(), QString::number(border.top()),
                                         QString::number(best, 'f', 2), around.name())));
        }
    }
}

void TestLegibility::frameLinesClearControls_data()
{
    addSchemeRows({"main window"});
}

// Each frame, drawn on its own, puts its caption across its top line and
// draws nothing inside a control lying over it, but for its outer edge,
// which a control may stand on as the service arrows stand on Frame1's.
void TestLegibility::frameLinesClearControls()
{
    QWidget *shown = openWindow();
    QVERIFY(shown);
    QWidget *client = static_cast<Mainform *>(shown)->centralWidget();

    const QList<GroupFrame *> frames = shown->findChildren<GroupFrame *>();
    QCOMPARE(frames.size(), 3);
    for (GroupFrame *frame : frames) {
        const qreal ratio = frame->devicePixelRatioF();
        const int edge = int(std::ceil(ratio));
        QImage own(frame->size() * ratio, QImage::Format_RGB32);
        own.setDevicePixelRatio(ratio);
        frame->render(&own, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QColor ground = commonestColour(own, own.rect());
        const auto inked = [&](int x, int y) { return contrastRatio(QColor::fromRgb(own.pixel(x, y)), ground) > 1.2; };
        const auto onOuterEdge = [&](int x, int y) {
            return x < edge || y < edge || x >= own.width() - edge || y >= own.height() - edge;
        };

        // The top line meets the right-hand line at its topmost inked pixel.
        int lineTop = 0;
        while (lineTop < own.height() && !inked(own.width() - 1, lineTop))
            ++lineTop;
        int captionTop = own.height();
        int captionBottom = -1;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const bool onLine = y >= lineTop && y < lineTop + edge;
                if (inked(x, y) && !onLine && !onOuterEdge(x, y)) {
                    captionTop = std::min(captionTop, y);
                    captionBottom = std::max(captionBottom, y);
                }
            }
        }
        QVERIFY2(captionTop < lineTop && captionBottom >= lineTop + edge,
                 qPrintable(QStringLiteral("%1: caption from %2 to %3, top line at %4")
                                .arg(frame->objectName())
                                .arg(captionTop)
                                .arg(captionBottom)
                                .arg(lineTop)));

        const QRect frameBox = frame->geometry();
        int controls = 0;
        for (QWidget *control : client->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<SpinArrows *>(control)
                && !qobject_cast<QLabel *>(control))
                continue;
            const QRect placed(control->mapTo(client, QPoint()), control->size());
            if (!placed.intersects(frameBox))
                continue;
            ++controls;
            const QRect device = toDevice(placed.translated(-frameBox.topLeft()), ratio) & own.rect();
            for (int y = device.top(); y <= device.bottom(); ++y) {
                for (int x = device.left(); x <= device.right(); ++x) {
                    QVERIFY2(!inked(x, y) || onOuterEdge(x, y),
                             qPrintable(QStringLiteral("%1 draws at %2,%3 inside %4")
                                            .arg(frame->objectName())
                                            .arg(x)
                                            .arg(y)
                                            .arg(control->objectName())));
                }
            }
        }
        QVERIFY(controls >= 9); // three counters and their captions at least
    }
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
