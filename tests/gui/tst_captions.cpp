// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/widgets/groupframe.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QLabel>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;

// Every caption in every window is drawn whole: the fonts that stand in for
// the layout's own are wider, and a label may have to grow to its text.
class TestCaptions : public WindowTest
{
    Q_OBJECT

public:
    TestCaptions()
        : WindowTest(Start::NoWindow)
    {
    }

private slots:
    void labelsHoldTheirText_data();
    void labelsHoldTheirText();
    void frameTitlesFit();
};

void TestCaptions::labelsHoldTheirText_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("title window") << "frmSplash";
    QTest::newRow("main window") << "Mainform";
    QTest::newRow("summary window") << "Form2";
}

void TestCaptions::labelsHoldTheirText()
{
    QFETCH(QString, window);
    QWidget *root = window == "frmSplash" ? static_cast<QWidget *>(windows().splashWindow())
        : window == "Mainform"            ? static_cast<QWidget *>(windows().mainWindow())
                                          : static_cast<QWidget *>(windows().summaryWindow());
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root));

    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    QVERIFY(labels.size() >= 5);
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue; // the logo
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        const QString where = window + QLatin1Char('/') + label->objectName();
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(), qPrintable(where));
        // ...and the text ends inside what it is drawn on.
        const QRect text = needed.translated(label->pos());
        QVERIFY2(text.right() <= label->parentWidget()->rect().right(), qPrintable(where));
        QVERIFY2(text.bottom() <= label->parentWidget()->rect().bottom(), qPrintable(where));
    }
}

void TestCaptions::frameTitlesFit()
{
    Mainform *main = windows().mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QList<GroupFrame *> frames = main->findChildren<GroupFrame *>();
    QCOMPARE(frames.size(), 3);
    for (const GroupFrame *frame : frames) {
        // The caption stands on the top line with some of the line to spare.
        const QRect caption = frame->captionRect();
        QVERIFY2(frame->rect().adjusted(2, 0, -2, 0).contains(caption), qPrintable(frame->objectName()));
    }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
