// SPDX-License-Identifier: MIT
// A counter's box on its own, away from the main window and its history.
#include "ui/layout/twips.h"
#include "ui/widgets/countbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace pelorin;

class TestCountBox : public QObject
{
    Q_OBJECT

private slots:
    void countsShowWhole_data();
    void countsShowWhole();
    void pasteIsAStepOfItsOwn_data();
    void pasteIsAStepOfItsOwn();
};

void TestCountBox::pasteIsAStepOfItsOwn_data()
{
    QTest::addColumn<QString>("before");    // typed first
    QTest::addColumn<bool>("selectAll");    // what was typed is selected for the paste
    QTest::addColumn<QString>("clipboard"); // pasted with Ctrl+V
    QTest::addColumn<QString>("after");     // typed last
    QTest::addColumn<QStringList>("steps"); // the box after each undo, the last one first

    QTest::newRow("between typing") << "12" << false << "34"
                                    << "5" << QStringList{"12345", "1234", "12", ""};
    QTest::newRow("over a selection") << "12" << true << "34"
                                      << "5" << QStringList{"345", "34", "12", ""};
    QTest::newRow("invisibles left out") << "1" << false << QStringLiteral("\u200e2\u200b") << "3"
                                         << QStringList{"123", "12", "1", ""};
}

// Its own undo, as QLineEdit::undo reaches it, takes the
// typing after a paste, the paste and the typing before it back one by one,
// and redo brings them back in turn.
void TestCountBox::pasteIsAStepOfItsOwn()
{
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QStringList, steps);

    CountBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, before);
    if (selectAll)
        box.selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, after);

    QStringList undone{box.text()};
    while (box.isUndoAvailable()) {
        box.undo();
        undone << box.text();
    }
    QCOMPARE(undone, steps);

    QStringList redone;
    while (box.isRedoAvailable()) {
        box.redo();
        redone.prepend(box.text());
    }
    redone << QString();
    QCOMPARE(redone, steps);
}

void TestCountBox::countsShowWhole_data()
{
    QTest::addColumn<QString>("count");
    for (const char *count : {"0", "7", "99", "888", "1000", "8888", "11111", "20000", "32767"})
        QTest::newRow(count) << QString::fromLatin1(count);
}

// At the main window's box size, whatever the screen's scale, every count
// shows from its first digit to its last: the text does not scroll.
void TestCountBox::countsShowWhole()
{
    QFETCH(QString, count);
    CountBox box;
    box.resize(twips(0, 0, 375, 285).size());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.grab(); // the box scrolls its text as it paints
    const int start = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();

    box.setText(count);
    box.setCursorPosition(int(count.size()));
    box.grab();
    const int end = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int width = QFontMetrics(box.font()).horizontalAdvance(count);
    QVERIFY2(end - start >= width - 1, qPrintable(QStringLiteral("%1 px of %2 shown").arg(end - start).arg(width)));
    QVERIFY2(end < box.width(), qPrintable(QStringLiteral("ends at %1 in a box %2 wide").arg(end).arg(box.width())));
    QVERIFY2(QFontInfo(box.font()).pixelSize() >= 6, "too small to read");
}

QTEST_MAIN(TestCountBox)
#include "tst_countbox.moc"
