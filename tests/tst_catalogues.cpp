// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The catalogues in translations/ are the whole of what the program says:
// lupdate, run on today's sources as the build runs it, finds nothing to add
// or drop, and every message has a finished translation that keeps what the
// program relies on (placeholders, the mnemonic, outer blanks, paragraphs).
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void oneCataloguePerLanguage();
    void currentWithTheSources_data();
    void currentWithTheSources();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void noMenuItemChosenByACountingKey_data();
    void noMenuItemChosenByACountingKey();
};

namespace {

QString catalogue(const QString &language)
{
    return QStringLiteral(PELORIN_CATALOGUES "/pelorin_%1.ts").arg(language);
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(PELORIN_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // unfinished, vanished or obsolete; empty when finished
};

QList<Message> messages(const QByteArray &ts)
{
    QList<Message> found;
    QXmlStreamReader xml(ts);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            found.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            found.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            found.last().type = xml.attributes().value(QLatin1String("type")).toString();
            found.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qWarning("%s", qPrintable(xml.errorString()));
    return found;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The marks of a mnemonic; "&&" is a plain ampersand.
qsizetype mnemonics(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// The letter a mnemonic marks, or none.
QChar mnemonic(const QString &text)
{
    const QString marked = QString(text).remove(QStringLiteral("&&"));
    const qsizetype at = marked.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < marked.size() ? marked[at + 1].toUpper() : QChar();
}

} // namespace

void TestCatalogues::oneCataloguePerLanguage()
{
    QStringList expected;
    for (const QString &language : QStringLiteral(PELORIN_LANGUAGES).split(QLatin1Char(',')))
        expected << QStringLiteral("pelorin_%1.ts").arg(language);
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(PELORIN_CATALOGUES)).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name),
             expected);
}

void TestCatalogues::currentWithTheSources_data()
{
    addLanguageRows();
}

// A string added, changed or removed in the sources shows here until
// `cmake --build build --target update_translations` has been run and the
// catalogues translated.
void TestCatalogues::currentWithTheSources()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(catalogue(language)).fileName());
    QVERIFY(QFile::copy(catalogue(language), copy));

    QProcess lupdate;
    QStringList arguments = QStringLiteral(PELORIN_LUPDATE_OPTIONS).split(QLatin1Char(','));
    arguments << QStringLiteral("@" PELORIN_SOURCES_LIST) << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(PELORIN_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    const QByteArray before = contents(catalogue(language));
    QVERIFY(!before.isEmpty());
    const QByteArray after = contents(copy);
    if (after != before) {
        // Name what changed, so the failure says which strings to look at.
        QStringList changed;
        const QList<Message> old = messages(before);
        for (const Message &message : messages(after)) {
            const bool known = std::any_of(old.begin(), old.end(), [&](const Message &m) {
                return m.context == message.context && m.source == message.source && m.type == message.type;
            });
            if (!known)
                changed << message.context + QStringLiteral(": ") + message.source;
        }
        QFAIL(qPrintable(QStringLiteral("%1 is not current with the sources; run the update_translations target. "
                                        "New or changed: %2")
                             .arg(catalogue(language), changed.join(QStringLiteral(" | ")))));
    }
}

void TestCatalogues::everyMessageTranslated_data()
{
    addLanguageRows();
}

void TestCatalogues::everyMessageTranslated()
{
    QFETCH(QString, language);
    const QList<Message> all = messages(contents(catalogue(language)));
    QVERIFY(all.size() >= 50);
    for (const Message &message : all) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" ") + where));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(QStringLiteral("empty ") + where));
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(QStringLiteral("placeholders differ: ") + where));
        QVERIFY2(mnemonics(message.translation) == mnemonics(message.source),
                 qPrintable(QStringLiteral("mnemonic marks differ: ") + where));
        // The layout's own blanks, and the blank the About box starts with.
        QVERIFY2(message.translation.front().isSpace() == message.source.front().isSpace(),
                 qPrintable(QStringLiteral("leading blank differs: ") + where));
        QVERIFY2(message.translation.back().isSpace() == message.source.back().isSpace(),
                 qPrintable(QStringLiteral("trailing blank differs: ") + where));
        QVERIFY2(message.translation.count(QLatin1Char('\n')) == message.source.count(QLatin1Char('\n')),
                 qPrintable(QStringLiteral("paragraphs differ: ") + where));
        // A frame title's run of blanks: messages name the group by what
        // stands before it.
        QVERIFY2(message.translation.contains(QStringLiteral("  ")) == message.source.contains(QStringLiteral("  ")),
                 qPrintable(QStringLiteral("run of blanks differs: ") + where));
    }
}

void TestCatalogues::noMenuItemChosenByACountingKey_data()
{
    addLanguageRows();
    QTest::newRow("English") << QString();
}

// In an open menu a counting key counts; a menu item it marked could never
// be chosen by its letter. The menus' own titles open with Alt, which no
// counting key holds.
void TestCatalogues::noMenuItemChosenByACountingKey()
{
    QFETCH(QString, language);
    const QString countingLetters = QStringLiteral("SDFGXCVBUIOJKL");
    const QStringList menuTitles = {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&About")};
    const QList<Message> all = messages(contents(catalogue(language.isEmpty() ? QStringLiteral("de") : language)));
    int items = 0;
    for (const Message &message : all) {
        if (menuTitles.contains(message.source) || mnemonic(message.source).isNull())
            continue;
        ++items;
        const QString text = language.isEmpty() ? message.source : message.translation;
        QVERIFY2(!countingLetters.contains(mnemonic(text)),
                 qPrintable(QStringLiteral("%1 is a counting key: %2").arg(mnemonic(text)).arg(text)));
    }
    QVERIFY(items >= 6);
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
