#include "tests/gui/guitest.h"
#include "ui/form2.h"
#include "ui/frmsplash.h"
#include "ui/mainform.h"
#include "ui/windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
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
    for (const QGroupBox *frame : main->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->rect().contains(label), qPrintable(frame->objectName()));
        QVERIFY2(label.width() >= frame->fontMetrics().horizontalAdvance(frame->title()), qPrintable(frame->objectName()));
    }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
