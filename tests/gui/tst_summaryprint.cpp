// SPDX-License-Identifier: MIT
#include "tests/expectedpages.h"
#include "tests/gui/guitest.h"
#include "ui/print/summaryprint.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainform.h"
#include "ui/windows/windows.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace pelorin;
using namespace pelorin::test;
using enum CounterId;

namespace {

// A word as poppler finds it on the printed page, in points from the top
// left corner of the sheet.
struct Word {
    QString text;
    QRectF box;
};

// pdftotext -bbox-layout: every word with its box, and the number of pages.
QList<Word> printedWords(const QString &pdf, int &pages)
{
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}, "poppler-utils"));
    QList<Word> words;
    pages = 0;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page"))
            ++pages;
        if (xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        words.append({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The page printed to a PDF file of its own, as the print dialog's "Print
// to File" does, on the given paper.
class PdfPrint
{
public:
    explicit PdfPrint(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation = QPageLayout::Portrait)
        : m_printer(QPrinter::HighResolution)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdf());
        m_printer.setPageSize(QPageSize(paper));
        m_printer.setPageOrientation(orientation);
    }

    bool isValid() const { return m_dir.isValid(); }
    QString dir() const { return m_dir.path(); }
    QString pdf() const { return m_dir.filePath(QStringLiteral("page.pdf")); }
    QPrinter &printer() { return m_printer; }

private:
    QTemporaryDir m_dir;
    QPrinter m_printer;
};

// The PDF holds one page, every word of it on the sheet, and every text of
// the page but the one the caller checks itself: word by word, any blank
// parting words (the no-break spaces of French quotation marks too); of a
// text too long for its field, its start, ending in an ellipsis.
void readBackWhole(PdfPrint &print, const PrintedPage &page, QList<Word> &words, const QString &checkedApart = {})
{
    int pages = 0;
    words = printedWords(print.pdf(), pages);
    QCOMPARE(pages, 1);

    const QRectF sheet = print.printer().pageLayout().fullRectPoints();
    QStringList printed;
    for (const Word &word : words) {
        QVERIFY2(sheet.contains(word.box), qPrintable(word.text + QStringLiteral(" off the sheet")));
        printed << word.text;
    }
    const QString joined = printed.join(QLatin1Char('|'));
    for (const PrintedPage::Text &text : page.texts) {
        if (!checkedApart.isNull() && text.text == checkedApart)
            continue;
        if (text.text.size() > 100) {
            const QString start = text.text.left(12).simplified().section(QLatin1Char(' '), 0, 0);
            QVERIFY2(joined.contains(start), qPrintable(start + QStringLiteral(" not printed")));
            QVERIFY2(joined.contains(QChar(0x2026)), "a text cut short shows no ellipsis");
            continue;
        }
        for (const QString &part : text.text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(printed.contains(part),
                     qPrintable(QStringLiteral("\"%1\" not printed whole in: %2").arg(part, joined)));
    }
}

// The sheet as pdftoppm renders it, in grey, at two pixels a point.
constexpr int pixelsPerPoint = 2;

QImage renderedSheet(const QString &pdf, const QString &dir)
{
    const QString stem = dir + QStringLiteral("/sheet");
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
             QString::number(72 * pixelsPerPoint), pdf, stem},
            "poppler-utils");
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Where anything darker than the paper was printed, in points.
QRectF inkBounds(const QImage &sheet)
{
    QRect ink;
    for (int y = 0; y < sheet.height(); ++y) {
        const uchar *row = sheet.constScanLine(y);
        for (int x = 0; x < sheet.width(); ++x) {
            if (row[x] < 192)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return {QPointF(ink.topLeft()) / pixelsPerPoint, QSizeF(ink.size()) / pixelsPerPoint};
}

int darkestIn(const QImage &sheet, const QRectF &points)
{
    const QRect box = QRectF(points.topLeft() * pixelsPerPoint, points.size() * pixelsPerPoint).toRect() & sheet.rect();
    int darkest = 255;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            darkest = std::min<int>(darkest, sheet.constScanLine(y)[x]);
    }
    return darkest;
}

// A word box's height against the size of its font: poppler spans the
// font's ascent and descent, which for the faces printed here is at least
// 1.1 times the size in points.
constexpr qreal heightPerPoint = 1.1;
constexpr qreal smallestPrint = 8;

const QString sixtyTyped = QStringLiteral("seen from the stands: she hit harder after the second break");
const QString longPaste = QStringLiteral("pasted from the club's notes, ").repeated(1100).left(32767);
const QString longPasteNoBlanks = QString(32767, QLatin1Char('7'));

// Numbered lines, one word each, joined by a line break.
QString numberedLines(int count, const QString &lineBreak)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(lineBreak);
}

QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
    return dark;
}

} // namespace

class TestSummaryPrint : public WindowTest
{
    Q_OBJECT

public:
    TestSummaryPrint()
        : WindowTest(Start::NoWindow)
    {
    }

private slots:
    void paperPage_data();
    void paperPage();
    void everyPaperSize_data();
    void everyPaperSize();
    void printWritesAFileUnasked_data();
    void printWritesAFileUnasked();
    void marginsLargerThanTheSheet_data();
    void marginsLargerThanTheSheet();

private:
    Form2 *summaryAfter(const QList<int> &counts);
};

// The summary window after View Summary on these counts, or none where it
// failed.
Form2 *TestSummaryPrint::summaryAfter(const QList<int> &counts)
{
    Mainform *main = mainWindow();
    for (int i = 0; i < counterCount; ++i)
        main->arrows(counters[i].id)->setValue(counts[i]);
    return viewSummary() ? summaryWindow() : nullptr;
}

void TestSummaryPrint::paperPage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QList<int>>("counts"); // t1 to T8, then TG1 to W3
    QTest::addColumn<int>("edited");        // a field the user typed over, or 0
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("typedLines"); // the typed field's printed words, where not all of it
    QTest::addColumn<bool>("fitsAt8pt");         // false for a sheet too small for the page at 8 points

    const QList<int> match = workedMatch;
    // One ace among 32767 serves: the longest percentage the page can show.
    const QList<int> widest{1, 0, 0, 32766, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto portrait = QPageLayout::Portrait;

    QTest::newRow("match, A4") << "C" << false << QPageSize::A4 << portrait << match << 0 << QString() << QStringList()
                               << true;
    QTest::newRow("widest figures, Letter")
        << "C" << false << QPageSize::Letter << portrait << widest << 0 << QString() << QStringList() << true;
    QTest::newRow("widest figures, A4 landscape")
        << "C" << false << QPageSize::A4 << QPageLayout::Landscape << widest << 0 << QString() << QStringList() << true;
    QTest::newRow("sixty characters typed")
        << "C" << false << QPageSize::A4 << portrait << match << 6 << sixtyTyped << QStringList() << true;
    QTest::newRow("long paste") << "C" << false << QPageSize::A4 << portrait << match << 17 << longPaste
                                << QStringList() << true;
    QTest::newRow("long paste without blanks")
        << "C" << false << QPageSize::Letter << portrait << match << 3 << longPasteNoBlanks << QStringList() << true;
    QTest::newRow("ar_EG") << "ar_EG" << false << QPageSize::A4 << portrait << match << 0 << QString() << QStringList()
                           << true;
    QTest::newRow("dark scheme") << "C" << true << QPageSize::A4 << portrait << match << 0 << QString() << QStringList()
                                 << true;

    // Every explicit line break starts one of a field's three lines; the
    // third ends in an ellipsis where more follows.
    const QStringList threeLines{"L001", "L002", "L003\u2026"};
    QTest::newRow("200 lines") << "C" << false << QPageSize::A4 << portrait << match << 6 << numberedLines(200, "\n")
                               << threeLines << true;
    QTest::newRow("600 lines") << "C" << false << QPageSize::A4 << portrait << match << 17 << numberedLines(600, "\n")
                               << threeLines << true;
    QTest::newRow("line separators") << "C" << false << QPageSize::A4 << portrait << match << 3
                                     << numberedLines(4, "\u2028") << threeLines << true;
    QTest::newRow("paragraph separators and returns") << "C" << false << QPageSize::A4 << portrait << match << 12
                                                      << "L001\u2029L002\r\nL003\rL004" << threeLines << true;
    QTest::newRow("a blank line counts") << "C" << false << QPageSize::A4 << portrait << match << 13
                                         << "L001\n\nL002\nL003" << QStringList{"L001", "L002\u2026"} << true;
    QTest::newRow("three lines, no more") << "C" << false << QPageSize::A4 << portrait << match << 8
                                          << numberedLines(3, "\n") << QStringList{"L001", "L002", "L003"} << true;

    // Sheets too small for the page at 8 points.
    QTest::newRow("A6") << "C" << false << QPageSize::A6 << portrait << match << 0 << QString() << QStringList()
                        << false;
    QTest::newRow("A7") << "C" << false << QPageSize::A7 << portrait << match << 0 << QString() << QStringList()
                        << false;
    QTest::newRow("A7 landscape, widest figures, long paste") << "C" << false << QPageSize::A7 << QPageLayout::Landscape
                                                              << widest << 17 << longPaste << QStringList() << false;
}

// The page is printed to PDF and read back with poppler: every text is
// there, none smaller than 8 points where the sheet has room for that, all
// of it dark on white, and the whole sits in the middle of the printable
// area, filling a good part of it.
void TestSummaryPrint::paperPage()
{
    QFETCH(QString, locale);
    QFETCH(bool, dark);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QList<int>, counts);
    QFETCH(int, edited);
    QFETCH(QString, typed);
    QFETCH(QStringList, typedLines);
    QFETCH(bool, fitsAt8pt);

    QLocale::setDefault(QLocale(locale));
    const QPalette before = QApplication::palette();
    const auto restorePalette = qScopeGuard([&before] { QApplication::setPalette(before); });
    if (dark)
        QApplication::setPalette(darkPalette());
    mainWindow()->show();
    Form2 *summary = summaryAfter(counts);
    QVERIFY(summary);
    if (edited)
        typeInto(summary->field(edited), typed);

    PdfPrint print(paper, orientation);
    QVERIFY(print.isValid());
    const PrintedPage page = summary->printedPage();
    QVERIFY(printPage(page, print.printer()));
    QList<Word> words;
    // Typed lines beyond three are left off, and checked here.
    readBackWhole(print, page, words, typedLines.isEmpty() ? QString() : typed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!words.isEmpty());
    const QImage sheet = renderedSheet(print.pdf(), print.dir());
    QVERIFY(!sheet.isNull());

    if (!typedLines.isEmpty()) {
        QStringList printed;
        for (const Word &word : words)
            printed << word.text;
        for (const QString &line : typedLines)
            QVERIFY2(printed.contains(line),
                     qPrintable(line + QStringLiteral(" not printed in: ") + printed.join(QLatin1Char('|'))));
        const QString next = QStringLiteral("L%1").arg(typedLines.size() + 1, 3, 10, QLatin1Char('0'));
        QVERIFY2(!printed.contains(next), qPrintable(next + QStringLiteral(" printed beyond three lines")));
    }

    // Nothing printed over anything else, as a grown field would if the
    // rows below it stayed where they were.
    for (qsizetype i = 0; i < words.size(); ++i) {
        for (qsizetype j = i + 1; j < words.size(); ++j)
            QVERIFY2(!words[i].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(words[j].box),
                     qPrintable(words[i].text + QStringLiteral(" overlaps ") + words[j].text));
    }
    for (const Word &word : words) {
        QVERIFY2(!fitsAt8pt || word.box.height() >= smallestPrint * heightPerPoint,
                 qPrintable(QStringLiteral("\"%1\" printed at about %2 pt")
                                .arg(word.text)
                                .arg(word.box.height() / heightPerPoint, 0, 'f', 1)));
        QVERIFY2(darkestIn(sheet, word.box) < 96, qPrintable(word.text + QStringLiteral(" is not dark on the paper")));
    }

    const QRectF area = print.printer().pageLayout().paintRectPoints();
    const QRectF ink = inkBounds(sheet);
    qInfo("printable area %.0f,%.0f %.0fx%.0f pt, ink %.0f,%.0f %.0fx%.0f pt", area.x(), area.y(), area.width(),
          area.height(), ink.x(), ink.y(), ink.width(), ink.height());
    QVERIFY2(area.contains(ink), "the page runs off the printable area");
    constexpr qreal offCentre = 12; // points; the title's line leaves room above its capitals
    QVERIFY2(std::abs(ink.center().x() - area.center().x()) <= offCentre, "not centred across");
    QVERIFY2(std::abs(ink.center().y() - area.center().y()) <= offCentre, "not centred down");
    QVERIFY2(ink.width() >= area.width() / 2 || ink.height() >= area.height() / 2, "printed too small");
    // Where 8 points do not fit, the page is as large as the sheet allows.
    QVERIFY2(fitsAt8pt || ink.width() >= area.width() * 0.9 || ink.height() >= area.height() * 0.9,
             "printed smaller than the sheet allows");
    QCOMPARE(sheet.pixel(sheet.rect().topLeft()), qRgb(255, 255, 255)); // white paper
}

void TestSummaryPrint::everyPaperSize_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto paper = QPageSize::PageSizeId(id);
        if (paper != QPageSize::Custom)
            QTest::newRow(qPrintable(QPageSize::key(paper))) << paper;
    }
}

// Whatever paper the print dialog offers, every figure and caption is on
// the one sheet, inside its edges.
void TestSummaryPrint::everyPaperSize()
{
    QFETCH(QPageSize::PageSizeId, paper);

    Form2 *summary = summaryAfter(workedMatch);
    QVERIFY(summary);

    PdfPrint print(paper);
    QVERIFY(print.isValid());
    const PrintedPage page = summary->printedPage();
    QVERIFY(printPage(page, print.printer()));
    QList<Word> words;
    readBackWhole(print, page, words);
}

void TestSummaryPrint::printWritesAFileUnasked_data()
{
    QTest::addColumn<bool>("documentsFolder"); // the home folder has one
    QTest::addColumn<int>("prints");
    QTest::newRow("into the documents folder") << true << 1;
    QTest::newRow("into the home folder without one") << false << 1;
    QTest::newRow("twice the same day") << true << 2;
    QTest::newRow("three times the same day") << true << 3;
}

// Print, and the print dialog's Print pressed without typing anything,
// writes the page to a PDF file of its own in the user's documents folder.
// The offscreen platform is one where Qt itself suggests no file name, as
// natively on Wayland.
void TestSummaryPrint::printWritesAFileUnasked()
{
    QFETCH(bool, documentsFolder);
    QFETCH(int, prints);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        qputenv("XDG_CONFIG_HOME", configBefore);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QDir expectedFolder(documentsFolder ? home.filePath(QStringLiteral("Documents")) : home.path());
    QVERIFY(expectedFolder.mkpath(QStringLiteral(".")));

    Form2 *summary = summaryAfter(workedMatch);
    QVERIFY(summary);

    DialogAnswers answers;
    QStringList written;
    for (int print = 1; print <= prints; ++print) {
        QVERIFY(trigger(summary, QStringLiteral("f")));
        QVERIFY2(answers.shown.size() == print, // the print dialog, no warning after it
                 qPrintable(answers.shown.last().text));
        if (answers.shown.last().printFile.isEmpty())
            QSKIP("A printer is set up here: the print dialog chose it rather than a file.");
        written << answers.shown.last().printFile;
    }

    const QStringList files = expectedFolder.entryList(QDir::Files);
    QCOMPARE(files.size(), prints); // no print over another
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The day's first file has the plain name, the next ones count on from 2.
    const QString first = QFileInfo(written.first()).fileName();
    for (int print = 2; print <= prints; ++print) {
        QCOMPARE(QFileInfo(written[print - 1]).fileName(), first.chopped(4) + QStringLiteral(" (%1).pdf").arg(print));
    }
    for (const QString &file : written) {
        const QFileInfo info(file);
        QCOMPARE(info.absolutePath(), expectedFolder.absolutePath());
        QVERIFY2(info.fileName().contains(QLatin1String("Pelorin")) && info.fileName().contains(today)
                     && info.fileName().endsWith(QLatin1String(".pdf")),
                 qPrintable(info.fileName()));
        int pages = 0;
        QStringList printed;
        for (const Word &word : printedWords(file, pages))
            printed << word.text;
        QCOMPARE(pages, 1);
        QVERIFY2(printed.contains(summary->field(1)->text()), qPrintable(printed.join(QLatin1Char(' '))));
    }
}

void TestSummaryPrint::marginsLargerThanTheSheet_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QMarginsF>("margins"); // inches: left, top, right, bottom
    QTest::newRow("7 in left and right, A4") << QPageSize::A4 << QMarginsF(7, 1, 7, 1);
    QTest::newRow("6 in top and bottom, A5") << QPageSize::A5 << QMarginsF(0.5, 6, 0.5, 6);
    QTest::newRow("a tenth of an inch left between, A4") << QPageSize::A4 << QMarginsF(4, 1, 4.17, 1);
    QTest::newRow("all four 5 in, Letter") << QPageSize::Letter << QMarginsF(5, 5, 5, 5);
}

// Margins that leave no room for the page, as the print dialog's page setup
// accepts them, give the page printed whole and upright within the sheet's
// own printable area, and a word on the console.
void TestSummaryPrint::marginsLargerThanTheSheet()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QMarginsF, margins);

    Form2 *summary = summaryAfter(workedMatch);
    QVERIFY(summary);

    PdfPrint print(paper);
    QVERIFY(print.isValid());
    QVERIFY(print.printer().setPageMargins(margins, QPageLayout::Inch));
    const QRectF left = print.printer().pageLayout().paintRectPoints();
    QVERIFY2(left.width() < 12 || left.height() < 12, "the margins leave room after all");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("margins leave no room")));
    const PrintedPage page = summary->printedPage();
    QVERIFY(printPage(page, print.printer()));
    QList<Word> words;
    readBackWhole(print, page, words);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(words.size() > 20, "printed too small to read back");

    // Upright: the program's name, at the foot of the right column, reads
    // left to right in the lower right quarter of what was printed.
    QRectF ink;
    for (const Word &word : words)
        ink |= word.box;
    const auto wordBox = [&words](const QString &text) {
        const auto found = std::find_if(words.begin(), words.end(), [&text](const Word &w) { return w.text == text; });
        return found == words.end() ? QRectF() : found->box;
    };
    const QRectF pelorin = wordBox(QStringLiteral("Pelorin"));
    const QRectF varnel = wordBox(QStringLiteral("Varnel"));
    QVERIFY(!pelorin.isNull() && !varnel.isNull());
    QVERIFY2(pelorin.right() <= varnel.left(), "the words of a caption read right to left");
    QVERIFY2(pelorin.top() > ink.center().y() && pelorin.left() > ink.center().x(),
             "the foot of the page is not at its lower right");
}

QTEST_MAIN(TestSummaryPrint)
#include "tst_summaryprint.moc"
