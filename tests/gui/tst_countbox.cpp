// SPDX-License-Identifier: MIT
// A counter's box on its own, away from the main window and its history.
#include "ui/countbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace pelorin;

class TestCountBox : public QObject
{
    Q_OBJECT

private slots:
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

// Its own undo, as its context menu or QLineEdit::undo reach it, takes the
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

QTEST_MAIN(TestCountBox)
#include "tst_countbox.moc"
