// SPDX-License-Identifier: MIT
#include "tests/gui/guitest.h"
#include "ui/counting/countingkeys.h"
#include "ui/widgets/spinarrows.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

struct Announced {
    QAccessible::Role role;
    QString name;
    QObject *object;
};

// Everything a screen reader can reach from a window, walking the
// accessibility tree as assistive tools do, not the widget tree.
QList<Announced> walk(QAccessibleInterface *node)
{
    QList<Announced> found;
    if (!node)
        return found;
    found.append({node->role(), node->text(QAccessible::Name), node->object()});
    for (int i = 0; i < node->childCount(); ++i)
        found += walk(node->child(i));
    return found;
}

QList<Announced> walk(QWidget *window)
{
    return walk(QAccessible::queryAccessibleInterface(window));
}

const Announced *find(const QList<Announced> &tree, const QObject *object)
{
    for (const Announced &node : tree) {
        if (node.object == object)
            return &node;
    }
    return nullptr;
}

QStringList namesWithRole(const QList<Announced> &tree, QAccessible::Role role)
{
    QStringList names;
    for (const Announced &node : tree) {
        if (node.role == role)
            names << node.name;
    }
    return names;
}

// The place an accessible object has when its window is shown: a tool that
// is already running learns of the window then, and keeps that place.
class PlaceWhenShown : public QObject
{
public:
    QRect place;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            place = QAccessible::queryAccessibleInterface(watched)->rect();
        return false;
    }
};

} // namespace

class TestAccessibility : public WindowTest
{
    Q_OBJECT

public:
    TestAccessibility()
        : WindowTest(Start::NoWindow)
    {
    }

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void countersAnnounceTheirCaptions();
    void arrowsTellTheirCount();
    void summaryFieldsAnnounceTheirCaptions();
    void menuItemsAnnounceTheirTexts();
    void titleWindowReadsOut();
    void titleWindowToldWhereItShows();
    void arrowsReportTheirKey();
};

void TestAccessibility::countersAnnounceTheirCaptions()
{
    Mainform *main = windows().mainWindow();
    main->show();
    const QList<Announced> tree = walk(main);
    for (const CounterInfo &info : counters) {
        const QString caption = QString::fromLatin1(info.caption);
        const Announced *box = find(tree, main->box(info.id));
        const Announced *arrows = find(tree, main->arrows(info.id));
        QVERIFY2(box && arrows, info.box);
        QCOMPARE(box->name, caption);
        QCOMPARE(box->role, QAccessible::EditableText);
        QCOMPARE(arrows->name, caption);
        QCOMPARE(arrows->role, QAccessible::SpinBox);
    }
}

void TestAccessibility::arrowsTellTheirCount()
{
    Mainform *main = windows().mainWindow();
    main->show();
    SpinArrows *arrows = main->arrows(CounterId::TG2);
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(arrows)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), int(maxCount));
    clickArrow(arrows, SpinArrows::Arrow::Down);
    clickArrow(arrows, SpinArrows::Arrow::Down);
    QCOMPARE(value->currentValue().toInt(), 2);
}

void TestAccessibility::summaryFieldsAnnounceTheirCaptions()
{
    Form2 *summary = windows().summaryWindow();
    summary->show();
    const QList<Announced> tree = walk(summary);
    for (const FigureInfo &info : figures) {
        const Announced *field = find(tree, summary->field(info.number));
        QVERIFY2(field, info.field);
        QCOMPARE(field->name, QString::fromLatin1(info.caption));
        QCOMPARE(field->role, QAccessible::EditableText);
    }
    QStringList captions;
    for (const FigureInfo &info : figures)
        captions << QString::fromLatin1(info.caption);
    const QStringList labels = namesWithRole(tree, QAccessible::StaticText);
    for (const QString &caption : captions)
        QVERIFY2(labels.contains(caption), qPrintable(caption));
    QVERIFY(labels.contains(QStringLiteral("Summary Page")));
}

void TestAccessibility::menuItemsAnnounceTheirTexts()
{
    Mainform *main = windows().mainWindow();
    main->show();
    QCOMPARE(
        namesWithRole(walk(main), QAccessible::MenuItem),
        (QStringList{"File", "View Summary", "Exit", "Edit", "Undo", "Redo", "About", "About Pelorin", "Keys..."}));

    Form2 *summary = windows().summaryWindow();
    summary->show();
    QCOMPARE(namesWithRole(walk(summary), QAccessible::MenuItem), (QStringList{"Print", "Print"}));
}

void TestAccessibility::titleWindowReadsOut()
{
    frmSplash *splash = windows().splashWindow();
    splash->show();
    const QStringList texts = namesWithRole(walk(splash), QAccessible::StaticText);
    for (const char *text : {"Pelorin Varnel", "Windows95", "Version 1.0"})
        QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
}

void TestAccessibility::titleWindowToldWhereItShows()
{
    frmSplash *splash = windows().splashWindow();
    PlaceWhenShown told;
    splash->installEventFilter(&told);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    const QRect shown(splash->mapToGlobal(QPoint()), splash->size());
    QCOMPARE(shown.center(), splash->screen()->geometry().center());
    QCOMPARE(told.place, shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(splash)->rect(), shown);
}

// Assistive technology reads each counter's key as the key binding of its
// arrows' increase action, and of nothing else, and every counter has a key
// of its own. The accelerator stays empty: AT-SPI announces it for every
// action that has no binding of its own.
void TestAccessibility::arrowsReportTheirKey()
{
    QAccessible::setActive(true);
    QSet<QString> keys;
    for (const CounterInfo &info : counters) {
        SpinArrows *arrows = mainWindow()->arrows(info.id);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(arrows);
        QVERIFY(node && node->actionInterface());
        const QString key = countingKey(info.id).toString(QKeySequence::NativeText);
        QCOMPARE(node->text(QAccessible::Accelerator), QString());
        QAccessibleActionInterface *actions = node->actionInterface();
        for (const QString &action : actions->actionNames()) {
            const QStringList expected =
                action == QAccessibleActionInterface::increaseAction() ? QStringList{key} : QStringList();
            QCOMPARE(actions->keyBindingsForAction(action), expected);
        }
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        QVERIFY2(arrows->toolTip().contains(key), qPrintable(arrows->toolTip()));
        QVERIFY2(mainWindow()->box(info.id)->toolTip().contains(key), info.box);
        keys.insert(key);

        // Its increase action is the lower arrow.
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(mainWindow()->box(info.id)->text(), QStringLiteral("1"));
    }
    QCOMPARE(keys.size(), counterCount);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
