// SPDX-License-Identifier: MIT
#include "core/summary.h"
#include "core/tally.h"
#include "tests/gui/guitest.h"
#include "ui/layout/makeroom.h"
#include "ui/platform/translations.h"
#include "ui/widgets/groupframe.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/form2.h"
#include "ui/windows/frmsplash.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>

#include <chrono>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

namespace {

// Speaks a language for as long as it lives, then English again.
class Speaking
{
public:
    // useLanguage returns the language it loaded, or an empty string when none, and that result is
    // kept for chosen().
    explicit Speaking(const QString &language) { m_chosen = useLanguage({language}); }
    // An empty list loads no catalogue, which brings back the texts as written, as
    // choosesTheFirstLanguageWithACatalogue checks.
    ~Speaking() { useLanguage({}); }
    // Copying is deleted so that only one object's destructor resets the language for each choice.
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
    QString chosen() const { return m_chosen; }

private:
    QString m_chosen;
};

// Every language with a catalogue, as the build lists them.
const QStringList translatedLanguages = QStringLiteral(PELORIN_LANGUAGES).split(QLatin1Char(','));

// Names, and words that are the same in English and the language.
bool sameInBoth(const QString &language, const QString &english)
{
    // An empty text, the program's names and the window class name stay as written in every
    // language.
    static const QStringList names{"", "Pelorin", "Pelorin Varnel", "Windows95", "Form2"};
    // These are per-language exceptions. contains(language, english) matches only that exact pair,
    // so a word allowed for one language must still change in the others.
    static const QMultiMap<QString, QString> words{{"de", "Version 1.0"}, {"fr", "Version 1.0"}, {"it", "&File"}};
    return names.contains(english) || words.contains(language, english);
}

// Every text a window shows, by the name of what shows it.
void collectTexts(const QWidget *window, QMap<QString, QString> &texts)
{
    // Each key is the window's object name, a slash and the child's object name, so texts from the
    // three windows never collide in one map.
    const QString prefix = window->objectName() + QLatin1Char('/');
    texts[prefix + QStringLiteral("title")] = window->windowTitle();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) // not the logo
            texts[prefix + label->objectName()] = label->text();
    }
    for (const GroupFrame *frame : window->findChildren<GroupFrame *>()) {
        if (!frame->title().isEmpty())
            texts[prefix + frame->objectName()] = frame->title();
    }
    // Only the program's own menus and items, which it names: not the
    // toolkit's, such as the menu bar's overflow menu.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->objectName().isEmpty())
            texts[prefix + menu->objectName()] = menu->title();
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            texts[prefix + action->objectName()] = action->text();
    }
}

QMap<QString, QString> textsOfEveryWindow()
{
    // A fresh set of windows is built under whatever language is loaded now, so the collected
    // texts are in that language. The set is destroyed on return.
    Windows windows(std::chrono::hours(1));
    QMap<QString, QString> texts;
    collectTexts(windows.splashWindow(), texts);
    collectTexts(windows.mainWindow(), texts);
    collectTexts(windows.summaryWindow(), texts);
    return texts;
}

// What a control draws, in its window's coordinates: a caption's text, a
// frame's title, or the whole of a box, arrows, the divider or the logo.
struct Drawn {
    QString name;
    QRect box;
};

QList<Drawn> drawnControls(const QWidget *window)
{
    QList<Drawn> drawn;
    // Geometry and text rectangles are in the parent's coordinates, so each one is mapped into the
    // window's while its size stays the same.
    const auto inWindow = [window](const QWidget *parent, const QRect &box) {
        return QRect(parent->mapTo(window, box.topLeft()), box.size());
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A label without text is measured by its whole geometry, one with text by textRect, only
        // where the text draws.
        const QRect box = label->text().isEmpty() ? label->geometry() : textRect(label);
        drawn.append({label->objectName(), inWindow(label->parentWidget(), box)});
    }
    for (const GroupFrame *frame : window->findChildren<GroupFrame *>()) {
        // A frame without a caption has an empty captionRect and adds nothing. The caption
        // rectangle is in the frame's own coordinates, hence the frame as parent.
        if (!frame->captionRect().isEmpty())
            drawn.append({frame->objectName(), inWindow(frame, frame->captionRect())});
    }
    // Line edits, spin arrows and Line1 count by their whole geometry. Other widgets, the frames
    // among them, are left out because they enclose the controls they hold.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const SpinArrows *>(control)
            || control->objectName() == QLatin1String("Line1"))
            drawn.append({control->objectName(), inWindow(control->parentWidget(), control->geometry())});
    }
    return drawn;
}

// Each label and each button of a dialog holds its whole text.
void checkDialogTextsFit(const QDialog &dialog)
{
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        // textRect is in the parent's coordinates, and translating it by the label's position
        // brings it into the label's own, where contentsRect lies.
        const QRect needed = textRect(label).translated(-label->pos());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
    }
    for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        // A mnemonic ampersand draws no width, so it is stripped before the text is measured.
        const int needed = button->fontMetrics().horizontalAdvance(textWithoutMnemonic(button->text()));
        QVERIFY2(button->width() >= needed, qPrintable(button->text()));
    }
}

} // namespace

// Under every language Pelorin has a catalogue for, every text is in it and
// every window still holds its texts whole; under English nothing changes.
class TestTranslations : public WindowTest
{
    Q_OBJECT

public:
    // NoWindow leaves each test to choose its language first and then show the window it needs
    // through showWindow.
    TestTranslations()
        : WindowTest(Start::NoWindow, std::chrono::hours(1))
    {
    }

private slots:
    void choosesTheFirstLanguageWithACatalogue_data();
    void choosesTheFirstLanguageWithACatalogue();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void tipsNameTheCounterAsItsLabel_data();
    void tipsNameTheCounterAsItsLabel();
    void textsFit_data();
    void textsFit();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void mainWindowHoldsEverything_data();
    void mainWindowHoldsEverything();
    void messagesTranslatedAndWhole_data();
    void messagesTranslatedAndWhole();
    void standardDialogsSpeakTheLanguage_data();
    void standardDialogsSpeakTheLanguage();

private:
    void addLanguageAndWindowRows();
};

void TestTranslations::addLanguageAndWindowRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // One row per language and window, English first. With four catalogues, for example, five
    // languages times three windows make fifteen rows.
    for (const QString &language : QStringList{"en"} + translatedLanguages) {
        for (const char *window : {"frmSplash", "Mainform", "Form2"})
            QTest::addRow("%s, %s", qPrintable(language), window) << language << QString::fromLatin1(window);
    }
}

void TestTranslations::choosesTheFirstLanguageWithACatalogue_data()
{
    QTest::addColumn<QStringList>("uiLanguages"); // in the user's order of preference
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss French") << QStringList{"fr-CH"} << "fr";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
    // An underscore form, as the LANGUAGE variable gives it, is matched like a hyphenated one.
    QTest::newRow("Italian as LANGUAGE has it") << QStringList{"it_IT"} << "it";
    // Languages without a catalogue are skipped in order until one that has a catalogue is found.
    QTest::newRow("no catalogue, then Italian") << QStringList{"pt-BR", "pt", "it"} << "it";
    // English ahead of German wins and yields an empty result, since English loads no catalogue.
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("American English") << QStringList{"en-US", "en"} << "";
    QTest::newRow("no catalogue") << QStringList{"ja-JP"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::choosesTheFirstLanguageWithACatalogue()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);

    // The texts are read while the language is in force, and English is restored before any check.
    // A failing check therefore never leaves a language loaded for the next row.
    QCOMPARE(useLanguage(uiLanguages), chosen);
    const QString caption = counterCaption(counterInfo(W3));
    const QString printTitle = QCoreApplication::translate("QPrintDialog", "Print");
    useLanguage({});
    if (chosen.isEmpty()) {
        QCOMPARE(caption, QStringLiteral("Misc. "));
        QCOMPARE(printTitle, QStringLiteral("Print"));
    } else {
        QVERIFY(caption != QLatin1String("Misc. "));
        // The QPrintDialog context belongs to Qt's own catalogue, which must be loaded beside the
        // program's.
        QVERIFY2(printTitle != QLatin1String("Print"), "Qt's own catalogue not loaded");
    }
    // Back in English, every caption is as written.
    QCOMPARE(counterCaption(counterInfo(W3)), QStringLiteral("Misc. "));
    // The trailing spaces are part of the caption as written, and the comparison keeps them.
    QCOMPARE(figureCaption(figureInfo(17)), QStringLiteral("Percentage of Winners    "));
    QCOMPARE(groupCaption(CounterGroup::PointsWon), QStringLiteral("Points Won      (not including serve)"));
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    const QMap<QString, QString> english = textsOfEveryWindow();
    // At least 50 texts guards against a collection that found nothing and so would pass every
    // comparison.
    QVERIFY(english.size() >= 50);
    QMap<QString, QString> translated;
    {
        const Speaking speaking(language);
        QCOMPARE(speaking.chosen(), language);
        translated = textsOfEveryWindow();
    }
    // Equal key lists mean no text appears or vanishes under the language.
    QCOMPARE(translated.keys(), english.keys());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString &shown = translated[it.key()];
        // Only the listed names and words may stay in English. Every other text must differ, and
        // the message names the key that still reads the same.
        if (sameInBoth(language, it.value()))
            QCOMPARE(shown, it.value());
        else
            QVERIFY2(shown != it.value(), qPrintable(it.key() + QStringLiteral(" still reads ") + it.value()));
    }
    // English again once the language goes.
    QCOMPARE(textsOfEveryWindow(), english);
}

void TestTranslations::tipsNameTheCounterAsItsLabel_data()
{
    everyTextTranslated_data();
}

// A counter's tooltip and the undo step it makes speak of the counter in
// the words of the caption beside it.
void TestTranslations::tipsNameTheCounterAsItsLabel()
{
    QFETCH(QString, language);
    const Speaking speaking(language);
    // The windows are built after the language is chosen, so their tooltips come from its
    // catalogue.
    Windows windows(std::chrono::hours(1));
    Mainform *main = windows.mainWindow();
    auto *undo = main->findChild<QAction *>(QStringLiteral("undo"));
    QVERIFY(undo);
    for (const CounterInfo &info : counters) {
        const QString caption = counterCaption(info).trimmed();
        QVERIFY2(main->box(info.id)->toolTip().contains(caption), qPrintable(main->box(info.id)->toolTip()));
        QVERIFY2(main->arrows(info.id)->toolTip().contains(caption), qPrintable(main->arrows(info.id)->toolTip()));
        // One step up on each counter's arrows makes an undo step, and the undo action's text must
        // then name that counter's caption.
        main->arrows(info.id)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY2(undo->text().contains(caption), qPrintable(undo->text()));
    }
}

void TestTranslations::textsFit_data()
{
    addLanguageAndWindowRows();
}

// Measured with each text's font against the room it is given: labels,
// frame titles, the menu bar and its menus.
void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const Speaking speaking(language);
    QWidget *root = showWindow(window);
    QVERIFY(root);

    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    QVERIFY(labels.size() >= 5);
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue; // the logo
        const QString where = label->objectName() + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        const QRect text = textRect(label);
        // The text rectangle and the label's geometry are both in the parent's coordinates, so
        // containment means the label does not clip its text.
        QVERIFY2(label->geometry().contains(text), qPrintable(where + QStringLiteral(" clipped by its label")));
        // ...and it ends inside what it is drawn on, clear of a frame's line.
        const bool onFrame = qobject_cast<const GroupFrame *>(label->parentWidget());
        // On a frame, the two right and bottom pixels are kept clear for the frame's line.
        const QRect parent = label->parentWidget()->rect().adjusted(0, 0, onFrame ? -2 : 0, onFrame ? -2 : 0);
        QVERIFY2(text.right() <= parent.right() && text.bottom() <= parent.bottom(),
                 qPrintable(where + QStringLiteral(" runs off ") + label->parentWidget()->objectName()));
    }
    for (const GroupFrame *frame : root->findChildren<GroupFrame *>()) {
        const QRect caption = frame->captionRect();
        // A caption must stay at least two pixels in from each side of its frame.
        QVERIFY2(caption.isEmpty() || frame->rect().adjusted(2, 0, -2, 0).contains(caption),
                 qPrintable(frame->title()));
    }
    // Only windows that are a QMainWindow have a menu bar to check.
    if (auto *main = qobject_cast<QMainWindow *>(root)) {
        QMenuBar *bar = main->menuBar();
        for (QAction *action : bar->actions()) {
            QVERIFY2(bar->rect().contains(bar->actionGeometry(action)), qPrintable(action->text()));
            QVERIFY(bar->actionGeometry(action).width()
                    >= bar->fontMetrics().horizontalAdvance(textWithoutMnemonic(action->text())));
            QMenu *menu = action->menu();
            // adjustSize lays the menu out without showing it, so actionGeometry returns real
            // sizes.
            menu->adjustSize();
            for (QAction *item : menu->actions()) {
                const int needed = menu->fontMetrics().horizontalAdvance(textWithoutMnemonic(item->text()));
                QVERIFY2(menu->actionGeometry(item).width() >= needed, qPrintable(item->text()));
                QVERIFY2(menu->rect().contains(menu->actionGeometry(item)), qPrintable(item->text()));
            }
        }
    }
}

void TestTranslations::nothingOverlaps_data()
{
    addLanguageAndWindowRows();
}

void TestTranslations::nothingOverlaps()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const Speaking speaking(language);
    QWidget *root = showWindow(window);
    QVERIFY(root);

    // A counter's box touches its arrows by a pixel, as laid out: the two are
    // one control.
    const auto oneCounter = [](const Drawn &a, const Drawn &b) {
        return std::any_of(counters.begin(), counters.end(), [&](const CounterInfo &info) {
            return QSet<QString>{a.name, b.name} == QSet<QString>{info.arrows, info.box};
        });
    };
    const QList<Drawn> drawn = drawnControls(root);
    QVERIFY(drawn.size() >= 5);
    // Each pair is tested once, with j always past i.
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            QVERIFY2(!drawn[i].box.intersects(drawn[j].box) || oneCounter(drawn[i], drawn[j]),
                     qPrintable(drawn[i].name + QStringLiteral(" overlaps ") + drawn[j].name));
        }
    }
}

void TestTranslations::mainWindowHoldsEverything_data()
{
    // This test reuses the rows of English plus each catalogue language.
    messagesTranslatedAndWhole_data();
}

// The main window grows with its longer texts, so its frames, captions and
// counters stay on it: none reaches past its page, nor the page past the
// window.
void TestTranslations::mainWindowHoldsEverything()
{
    QFETCH(QString, language);
    const Speaking speaking(language);
    QWidget *root = showWindow(QStringLiteral("Mainform"));
    QVERIFY(root);

    const QWidget *page = mainWindow()->centralWidget();
    // The page's rectangle is mapped into the window's coordinates, so the window can be checked
    // to hold it whole.
    const QRect pageInWindow(page->mapTo(root, QPoint()), page->size());
    QVERIFY2(root->rect().contains(pageInWindow),
             qPrintable(QStringLiteral("the page lies at %1,%2 %3x%4")
                            .arg(pageInWindow.x())
                            .arg(pageInWindow.y())
                            .arg(pageInWindow.width())
                            .arg(pageInWindow.height())));
    // The controls are measured against the page itself, so their rectangles are in the page's
    // coordinates.
    const QList<Drawn> drawn = drawnControls(page);
    // Each counter contributes at least its caption, its box and its arrows.
    QVERIFY(drawn.size() >= qsizetype(3 * counterCount)); // each counter's caption, box and arrows
    for (const Drawn &control : drawn) {
        QVERIFY2(page->rect().contains(control.box),
                 qPrintable(QStringLiteral("%1 lies at %2,%3 to %4,%5 on a page of %6x%7")
                                .arg(control.name)
                                .arg(control.box.left())
                                .arg(control.box.top())
                                .arg(control.box.right())
                                .arg(control.box.bottom())
                                .arg(page->width())
                                .arg(page->height())));
    }
    const QList<GroupFrame *> frames = page->findChildren<GroupFrame *>();
    QCOMPARE(frames.size(), 3);
    for (const GroupFrame *frame : frames) {
        const QRect box(frame->mapTo(page, QPoint()), frame->size());
        QVERIFY2(page->rect().contains(box),
                 qPrintable(QStringLiteral("%1 runs to %2 on a page %3 wide")
                                .arg(frame->objectName())
                                .arg(box.right())
                                .arg(page->width())));
    }
}

void TestTranslations::messagesTranslatedAndWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{"en"} + translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// The warning on a box that holds no count, the one on a total too large,
// and the About box: in the language, and every text of them whole.
void TestTranslations::messagesTranslatedAndWhole()
{
    QFETCH(QString, language);
    const Speaking speaking(language);
    const bool english = language == QLatin1String("en");
    Mainform *main = showWindow(QStringLiteral("Mainform")) ? mainWindow() : nullptr;
    QVERIFY(main);

    struct Shown {
        QString title;
        QString text;
    };
    QList<Shown> shown;
    // The dialog is shown so that its layout is real before it is measured, and every dialog is
    // accepted. A QVERIFY inside the lambda returns only from the lambda, hence the
    // currentTestFailed check after the clicks.
    setDialogAnswerer([&shown](QDialog &dialog) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog))
            checkDialogTextsFit(dialog);
        const auto *box = qobject_cast<QMessageBox *>(&dialog);
        shown.append({dialog.windowTitle(), box ? box->text() : QString()});
        dialog.hide();
        return int(QDialog::Accepted);
    });

    // "abc" in TG3 makes the first View Summary refuse that box.
    typeInto(main->box(TG3), QStringLiteral("abc"));
    main->sum1_Click();
    // TG3 goes back to 0, and t1 at 32767 plus t2 at 1 overflow figure 1, whose caption the second
    // warning must name.
    typeInto(main->box(TG3), QStringLiteral("0"));
    typeInto(main->box(t1), QStringLiteral("32767"));
    typeInto(main->box(t2), QStringLiteral("1"));
    main->sum1_Click();
    // The About box is the third dialog recorded.
    main->abst_Click();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(shown.size(), 3);

    const QString counter = counterCaption(counterInfo(TG3)).trimmed();
    QVERIFY2(shown[0].text.contains(counter) && shown[0].text.contains(QStringLiteral("abc")),
             qPrintable(shown[0].text));
    // These English phrases must appear only under English; under a catalogue language the message
    // has to be translated.
    QCOMPARE(shown[1].text.contains(QStringLiteral("largest total")), english);
    QVERIFY2(shown[1].text.contains(figureCaption(figureInfo(1)).trimmed()), qPrintable(shown[1].text));
    QCOMPARE(shown[0].text.contains(QStringLiteral("holds")), english);
    QCOMPARE(shown[0].text.contains(QStringLiteral("whole number")), english);
    QCOMPARE(shown[2].title == QLatin1String("About Pelorin"), english);
    // The About text begins with the name in every language.
    QVERIFY(shown[2].text.startsWith(QStringLiteral(" Pelorin Varnel\n")));
    QCOMPARE(shown[2].text.contains(QStringLiteral("kept by hand")), english);
}

void TestTranslations::standardDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("titleAndCancel"); // the print dialog's title, its Cancel button
    QTest::newRow("en") << "en" << QStringList{"Print", "Cancel"};
    QTest::newRow("de") << "de" << QStringList{"Drucken", "Abbrechen"};
    QTest::newRow("fr") << "fr" << QStringList{"Imprimer", "Annuler"};
    QTest::newRow("es") << "es" << QStringList{"Imprimir", "Cancelar"};
    QTest::newRow("it") << "it" << QStringList{"Stampa", "Annulla"};
}

// The print dialog is Qt's own, and comes in the language from Qt's
// catalogue.
void TestTranslations::standardDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, titleAndCancel);
    const Speaking speaking(language);
    auto *summary = qobject_cast<Form2 *>(showWindow(QStringLiteral("Form2")));
    QVERIFY(summary);

    QString shownTitle;
    QString shownCancel;
    bool printDialog = false;
    // The answerer records the dialog's title and its Cancel text without the mnemonic. It
    // rejects, so nothing is printed.
    setDialogAnswerer([&](QDialog &dialog) {
        printDialog = qobject_cast<QPrintDialog *>(&dialog);
        shownTitle = dialog.windowTitle();
        if (const auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            if (const QPushButton *button = buttons->button(QDialogButtonBox::Cancel))
                shownCancel = textWithoutMnemonic(button->text());
        }
        return int(QDialog::Rejected);
    });
    // f_Click is the summary window's print action, which opens Qt's print dialog.
    summary->f_Click();
    QVERIFY(printDialog);
    QCOMPARE((QStringList{shownTitle, shownCancel}), titleAndCancel);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
