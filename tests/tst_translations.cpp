/*
 * Checks the English catalogue in its compiled and its source form, and one German toolkit text.
 * The compiled form is loaded once into a member translator; some tests query it directly, others
 * install it and look at the colours, reader errors and property names the program then produces.
 * The source form is parsed as XML into a list of entries, whose faults are gathered and reported
 * together. An installed translator and the colour table are process-wide, so cleanup resets both
 * after each test.
 */
#include <QtTest>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iterator>

#include "docprops/CustomProperty.h"
#include "docprops/DocumentProperties.h"
#include "TestEnvironment.h"
#include "core/VeColors.h"
#include "app/VeFolders.h"
#include "format/VeXmlStreamReader.h"

namespace {

// One message of the catalogue. hasTranslation tells a missing translation element from one that
// is present but empty, which the text alone could not.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;           // "unfinished", "obsolete", "vanished" or empty
    bool hasTranslation = false;
};

// Every message of the catalogue source, in file order.
QList<Entry> readCatalogueSource(QString *error)
{
    // VELIN_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time.
    // The test therefore needs the source tree where it stood during the build.
    QFile file(QStringLiteral(VELIN_SOURCE_DIR "/translations/ve-lin_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        // An empty list alone does not tell failure. The error string is left untouched on
        // success, so callers pass an empty one and check it before the entries.
        return {};
    }
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    // Entering TS with a plain continue makes the next round deliver its children. The other
    // branches must read their element to its end, or the nested loops would lose track of their
    // level.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // Kept for the messages that follow, so the name has to stand before them; a
                // context without a name would inherit the previous one.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                Entry entry;
                entry.context = context;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("source")) {
                        entry.source = xml.readElementText();
                    } else if (xml.name() == QLatin1String("translation")) {
                        entry.hasTranslation = true;
                        entry.type = xml.attributes().value(QLatin1String("type")).toString();
                        // Including child elements gathers the text of nested plural forms, where
                        // the default behaviour would raise a parse error.
                        entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                entries.append(entry);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // A parse error makes readNextStartElement return false, which ends all three loops. The
    // entries read so far are still returned, possibly with an incomplete last one.
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

QString describe(const Entry &entry)
{
    return entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\"");
}

// Sorted, so a translation may reorder its placeholders: "%2 of %1" and "%1 von %2" both give %1,
// %2. Repeats are kept, so a placeholder used twice must appear twice on the other side. Forms
// such as %n or %L1 are not matched.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Returns the characters and not their number, so a tab in place of a blank counts as a
// difference. A text of nothing but spaces comes back whole.
QString leadingSpace(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

QString trailingSpace(const QString &text)
{
    int n = 0;
    // The size test comes first and keeps the index from going below 0, for an empty text as well.
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

}

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void englishCatalogueLoads();
    void englishTexts_data();
    void englishTexts();
    void paletteInEnglish();
    void readerErrorInEnglish();
    void propertyNamesInEnglish();

    void catalogueSourceFinished();
    void catalogueKeepsPlaceholders();

    void toolkitGermanCatalogueLoads();

private:
    QTranslator english;
};

void TestTranslations::initTestCase()
{
    TestEnvironment::init();
    // Loaded the way the program loads it: by name from the translations folder.
    QVERIFY2(english.load(QStringLiteral("ve-lin_en"), Ve::translationsDir()),
             qPrintable(Ve::translationsDir()));
}

// Qt runs this after a failed test too, so English cannot leak into the next one. The translator
// has to go first: initDefaultColors stores names as they translate at that moment, and the
// reverse order would keep the English ones.
void TestTranslations::cleanup()
{
    QCoreApplication::removeTranslator(&english);
    Ve::initDefaultColors();
}

void TestTranslations::englishCatalogueLoads()
{
    QVERIFY(!english.isEmpty());
    QCOMPARE(english.language(), QStringLiteral("en"));
    QVERIFY(QFile::exists(Ve::translationsDir() + QStringLiteral("/ve-lin_en.qm")));
}

void TestTranslations::englishTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");

    QTest::newRow("colour") << "QObject" << "Weiß" << "White";
    // The two blanks before the 5 are part of the text and must survive translation.
    QTest::newRow("grey run keeps its padding") << "QObject" << "Grau  5%" << "Grey  5%";
    QTest::newRow("reader error") << "QObject"
                                  << "Die Datei wurde mit einer neueren Version (%1) von %2 gespeichert!"
                                  << "The file was saved with a newer version (%1) of %2!";
    QTest::newRow("undo text") << "QObject" << "Ebenenreihenfolge ändern" << "Change layer order";
    QTest::newRow("message box title") << "TaUpdateDialog" << "Fehler" << "Error";
    QTest::newRow("message box question") << "TaUpdateDialog" << "Datei ersetzen?" << "Replace file?";
    QTest::newRow("form label") << "TaUpdateDialog" << "Installierte Version:" << "Installed version:";
    QTest::newRow("padded button") << "TaUpdateDialog" << " Herunterladen " << " Download ";
    QTest::newRow("layer undo, trailing space") << "VeLayer" << "%1 unsichtbar " << "Hide %1 ";
    QTest::newRow("header field") << "VePage" << "Seite %1 von %2" << "Page %1 of %2";
    QTest::newRow("property name") << "DocumentPropertiesDialog" << "Geprüft am" << "Checked on";
    QTest::newRow("refused file") << "VeRegularFile" << "Dies ist keine gewöhnliche Datei; sie wird nicht gelesen."
                                  << "This is not a regular file; it is not read.";
}

void TestTranslations::englishTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // The fetched column hides the member of the same name, hence this->. Asking the translator
    // directly returns a null string for a missing text, where tr() would quietly fall back to the
    // German source. Both keys go in as UTF-8, which sources such as "Weiß" need.
    QCOMPARE(this->english.translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
}

void TestTranslations::paletteInEnglish()
{
    QCoreApplication::installTranslator(&english);
    // The table holds finished strings, so installing a translator changes nothing until it is
    // filled again.
    Ve::initDefaultColors();
    QCOMPARE(Ve::DEFAULT_COLORS[0].name, QStringLiteral("Black"));
    QCOMPARE(Ve::DEFAULT_COLORS[1].name, QStringLiteral("White"));
    QCOMPARE(Ve::DEFAULT_COLORS[std::size(Ve::DEFAULT_COLORS) - 1].name, QStringLiteral("Sea Blue"));

    // Pickers show the names side by side: each must be English and tell its colour apart.
    QSet<QString> names;
    for (const Ve::VeColorName &entry : Ve::DEFAULT_COLORS) {
        QVERIFY2(!entry.name.contains(QRegularExpression(QStringLiteral("[äöüßÄÖÜ]"))),
                 qPrintable(entry.name));
        names.insert(entry.name);
    }
    // A set drops repeats, so two colours sharing one translation make it smaller than the table.
    QCOMPARE(names.size(), int(std::size(Ve::DEFAULT_COLORS)));
}

void TestTranslations::readerErrorInEnglish()
{
    QCoreApplication::installTranslator(&english);
    // Version 3.0 counts as newer than the reader accepts, which is what produces the error under
    // test.
    QByteArray data("<ve-lin version=\"3.0\"/>");
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    VeXmlStreamReader reader(&buffer, QStringLiteral("newer.vln"));
    QVERIFY(!reader.readStartVeLIN(true));
    // The source text takes the version as %1 and the program name as %2. Here the version is
    // already written out, so the name is the one placeholder left.
    QCOMPARE(reader.errorString(), QStringLiteral("The file was saved with a newer version (3.0) of %1!")
                                       .arg(QCoreApplication::applicationName()));
}

void TestTranslations::propertyNamesInEnglish()
{
    QCoreApplication::installTranslator(&english);
    // A type name written under the English interface must read back as its type.
    for (int type = CustomProperty::Text; type <= CustomProperty::DateTime; ++type) {
        const QString name = CustomProperty::nameFromType(CustomProperty::Type(type));
        QVERIFY2(CustomProperty::typeFromName(name) == type, qPrintable(name));
    }
    // The loop above would pass with German names as well; this line shows that English ones were
    // in use.
    QCOMPARE(CustomProperty::nameFromType(CustomProperty::DateTime), QStringLiteral("Date time"));

    // The default names are the keys of a map: two equal translations would lose one.
    const DocumentProperties::NameTypeMap names = DocumentProperties().defaultNameTypes();
    // Adding or removing a default property changes this number.
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.value(QStringLiteral("Editor")), CustomProperty::Text);
    QCOMPARE(names.value(QStringLiteral("Created on")), CustomProperty::DateTime);
}

void TestTranslations::catalogueSourceFinished()
{
    QString error;
    const QList<Entry> entries = readCatalogueSource(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without a lower bound an empty list would pass, because the loop below would find no faults
    // in it.
    QVERIFY(entries.size() > 100);

    QStringList faults;
    QSet<QString> seen;
    for (const Entry &entry : entries) {
        if (!entry.hasTranslation || entry.translation.isEmpty())
            faults << describe(entry) + QStringLiteral(": no translation");
        if (!entry.type.isEmpty())
            faults << describe(entry) + QStringLiteral(": ") + entry.type;
        // The line break keeps the two parts apart: context "A" with source "BC" and context "AB"
        // with source "C" would otherwise share a key. Messages that differ in nothing but their
        // comment element count as duplicates, since the parser skips it.
        const QString key = entry.context + QLatin1Char('\n') + entry.source;
        if (seen.contains(key))
            faults << describe(entry) + QStringLiteral(": listed twice");
        seen.insert(key);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::catalogueKeepsPlaceholders()
{
    QString error;
    const QList<Entry> entries = readCatalogueSource(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The code fills in %N, joins texts at their edges and lays out multi-line ones.
    QStringList faults;
    for (const Entry &entry : entries) {
        if (placeholders(entry.source) != placeholders(entry.translation))
            faults << describe(entry) + QStringLiteral(": placeholders differ");
        if (entry.source.count(QLatin1Char('\n')) != entry.translation.count(QLatin1Char('\n')))
            faults << describe(entry) + QStringLiteral(": line breaks differ");
        // For example "%1 unsichtbar " and "Hide %1 " both end in one blank; losing it would run
        // the text into whatever is appended.
        if (leadingSpace(entry.source) != leadingSpace(entry.translation)
            || trailingSpace(entry.source) != trailingSpace(entry.translation))
            faults << describe(entry) + QStringLiteral(": spaces at the edges differ");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::toolkitGermanCatalogueLoads()
{
    // Queried without being installed, so the other tests see no German toolkit texts from it.
    QTranslator german;
    QVERIFY2(german.load(QStringLiteral("qt_de"), Ve::translationsDir()), qPrintable(Ve::translationsDir()));
    // qt_de holds no texts itself; this one comes from the module catalogue it names.
    QCOMPARE(german.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
