/*
 * Tests the document properties record: how type names map to and from text, which names it starts
 * with, what counts as equal or empty, and how it is written to and read from XML. Most tests
 * build a record, turn it into bytes with one helper, compare those bytes exactly or in part, and
 * read them into a fresh record with the other. The default names and the type names pass through
 * the installed translator, and the user data comes from global settings, so tests that change
 * either put the state back at their end.
 */
#include "TestEnvironment.h"
#include "docprops/VeDocumentProperties.h"
#include "app/VeSettingsVariables.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QTranslator>
#include <QtTest>

namespace {

// The writer is still alive when the bytes are taken, so the tests rely on save() having passed
// everything on to the buffer by the time it returns. Only what save() writes appears here, which
// lets callers compare whole byte strings.
QByteArray saved(const VeDocumentProperties &record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    record.save(writer);
    return buffer.data();
}

// Reads a "properties" element (given as its bytes) into the record; returns the reader's
// error text, empty on success. The reader must stand on the element's end afterwards.
QString loaded(VeDocumentProperties &record, const QByteArray &xml)
{
    QBuffer buffer;
    // The surrounding root places the element inside a larger document, and the sibling after it
    // gives a load() that reads too far something to run into.
    buffer.setData("<root>" + xml + "<after/></root>");
    buffer.open(QIODevice::ReadOnly);
    VeXmlStreamReader reader(&buffer, QStringLiteral("test.vln"));
    // The first step enters the root and the second reaches the properties start tag, so load() is
    // called with that tag already read.
    if (!reader.readNextToken() || !reader.readNextToken() || reader.token() != VeXmlTokens::Properties)
        return QStringLiteral("no properties element");
    const bool ok = record.load(reader);
    // Checked before the error text is returned, so tests that expect an error also prove that
    // load() returned false.
    if (ok != !reader.hasError())
        return QStringLiteral("load result disagrees with the reader");
    if (reader.hasError())
        return reader.errorString();
    if (!reader.isEndElement() || reader.name() != QLatin1String("properties"))
        return QStringLiteral("reader not left at the end of properties");
    return QString();
}

// Replaces one default name, as an English catalogue would.
class EnglishNames : public QTranslator
{
public:
    // A translator without a loaded catalogue counts as empty in Qt; this one answers from code,
    // so it has to report content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Both the context and the source text must match. This entry changes a default property
        // name, the next one a type name.
        if (qstrcmp(context, "DocumentPropertiesDialog") == 0 && qstrcmp(sourceText, "Bearbeiter") == 0)
            return QStringLiteral("Editor");
        if (qstrcmp(context, "DocumentPropertiesDialog") == 0 && qstrcmp(sourceText, "Zahl") == 0)
            return QStringLiteral("Number");
        // A null string tells Qt that there is no translation here, so all other texts keep their
        // German source form.
        return QString();
    }
};

}

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name.
class TestDocProps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::init(); }

    void typeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // The expected numbers are the enum values that are also written to the file as the type
        // attribute: 0 means no type, 1 to 5 the known ones. German and English words are both
        // accepted in any letter case.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("Text") << "Text" << 1;
        QTest::newRow("text small") << "tEXT" << 1;
        QTest::newRow("Zahl") << "Zahl" << 2;
        QTest::newRow("Number") << "nUmBeR" << 2;
        QTest::newRow("Ja/Nein") << "ja/nein" << 3;
        QTest::newRow("Yes/No") << "YES/NO" << 3;
        QTest::newRow("Datum") << "DATUM" << 4;
        QTest::newRow("Date") << "date" << 4;
        QTest::newRow("Termin") << "termin" << 5;
        QTest::newRow("Date time in capitals") << "DATE TIME" << 5;
        // The whole text has to match; it is not trimmed, so one trailing space already gives 0.
        QTest::newRow("trailing space") << "Zahl " << 0;
        QTest::newRow("other word") << "Farbe" << 0;
    }

    void typeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(int(CustomProperty::typeFromName(name)), type);
    }

    void namesFromTypes()
    {
        QCOMPARE(CustomProperty::nameFromType(CustomProperty::NoType), QString());
        // 6 lies just past the last known type and yields an empty name, like NoType.
        QCOMPARE(CustomProperty::nameFromType(CustomProperty::Type(6)), QString());
        const QStringList names{"Text", "Zahl", "Ja/Nein", "Datum", "Termin"};
        // Types start at 1 and the list at 0, so type 3 is compared with names.at(2), "Ja/Nein",
        // and must map back to 3.
        for (int type = 1; type <= 5; ++type) {
            const QString name = CustomProperty::nameFromType(CustomProperty::Type(type));
            QCOMPARE(name, names.at(type - 1));
            QCOMPARE(int(CustomProperty::typeFromName(name)), type);
        }
        // A name given under the English interface maps back as well.
        EnglishNames english;
        QCoreApplication::installTranslator(&english);
        const QString number = CustomProperty::nameFromType(CustomProperty::Number);
        // With the translator gone, the last comparison shows that typeFromName() knows the
        // English word without any translation installed.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(number, QStringLiteral("Number"));
        QCOMPARE(CustomProperty::typeFromName(number), CustomProperty::Number);
    }

    void defaultsAndEquality()
    {
        const VeDocumentProperties record;
        QVERIFY(record.isEmpty());
        QCOMPARE(record.nameTypes.size(), 16);
        QCOMPARE(record.nameTypes, record.defaultNameTypes());
        QCOMPARE(record.nameTypes.value(QStringLiteral("Erstellt am")), CustomProperty::DateTime);
        QCOMPARE(record.nameTypes.value(QString::fromUtf8("Geprüft am")), CustomProperty::DateTime);
        QCOMPARE(record.nameTypes.value(QString::fromUtf8("Eigentümer")), CustomProperty::Text);
        QCOMPARE(record.nameTypes.value(QStringLiteral("Url")), CustomProperty::Text);
        QCOMPARE(record.fileSize, 0);
        QCOMPARE(record.docVersion, 0);
        QVERIFY(record.created.isNull());

        // The display-only fields take no part in comparing or emptiness.
        VeDocumentProperties shown = record;
        shown.fileName = QStringLiteral("Plan.vln");
        shown.fileSize = 4711;
        shown.statistics = QStringLiteral("<b>3</b> Seiten");
        shown.docVersion = -1;
        QVERIFY(shown == record);
        QVERIFY(shown.isEmpty());
        // Building a record from its base part keeps the file size. It is compared directly
        // because operator== would not notice its loss.
        QCOMPARE(VeDocumentProperties(static_cast<const DocumentProperties &>(shown)).fileSize, 4711);

        VeDocumentProperties other = record;
        other.customProperties << CustomProperty(QStringLiteral("Kunde"), CustomProperty::Text, QStringLiteral("A"));
        QVERIFY(other != record);
        VeDocumentProperties caseDiffers = other;
        // Values are compared with letter case, so "A" and "a" make different records.
        caseDiffers.customProperties[0].value = QStringLiteral("a");
        QVERIFY(caseDiffers != other);
    }

    // Emptiness is judged against the default names of the language in force at the time of the
    // call, not at construction. The record holds "Editor"; once the translator is removed the
    // defaults hold "Bearbeiter" again, so the same unchanged record stops being empty.
    void translatedDefaults()
    {
        EnglishNames english;
        QCoreApplication::installTranslator(&english);
        const VeDocumentProperties englishRecord;
        QVERIFY(englishRecord.isEmpty());
        QVERIFY(englishRecord.nameTypes.contains(QStringLiteral("Editor")));
        QCoreApplication::removeTranslator(&english);
        QVERIFY(!englishRecord.isEmpty());
    }

    // Qt Test would run a slot named init() before each test, so the underscore keeps this an
    // ordinary test. It shows that init() fills the five user fields from the settings and leaves
    // the rest alone.
    void init_()
    {
        Ve::userName = QStringLiteral("Erika Muster");
        Ve::userInitials = QStringLiteral("EM");
        Ve::userAddress = QStringLiteral("Weg 2");
        Ve::userEMail = QStringLiteral("em@example.com");
        Ve::userCompany = QStringLiteral("Labor");
        VeDocumentProperties record;
        record.title = QStringLiteral("Anlage");
        record.comment = QStringLiteral("Notiz");
        // One of the 16 default names is taken out, and the count of 15 afterwards proves that
        // init() does not restore the defaults.
        record.nameTypes.remove(QStringLiteral("Url"));
        record.init();
        QCOMPARE(record.author, QStringLiteral("Erika Muster"));
        QCOMPARE(record.initials, QStringLiteral("EM"));
        QCOMPARE(record.address, QStringLiteral("Weg 2"));
        QCOMPARE(record.eMail, QStringLiteral("em@example.com"));
        QCOMPARE(record.company, QStringLiteral("Labor"));
        QCOMPARE(record.title, QStringLiteral("Anlage"));
        QCOMPARE(record.comment, QStringLiteral("Notiz"));
        QCOMPARE(record.nameTypes.size(), 15);
        // These settings are global to the process, so they are cleared to keep the values out of
        // later tests.
        Ve::userName.clear();
        Ve::userInitials.clear();
        Ve::userAddress.clear();
        Ve::userEMail.clear();
        Ve::userCompany.clear();
    }

    void emptyRecordWritesNothing()
    {
        // Not even an empty properties element is written.
        QCOMPARE(saved(VeDocumentProperties()), QByteArray());
    }

    void textsOnly()
    {
        VeDocumentProperties record;
        record.title = QStringLiteral("R&I Anlage <1>");
        record.eMail = QStringLiteral("a@b.example");
        record.comment = QString::fromUtf8("Zeile 1\nZeile \"2\" – Maß");
        const QByteArray bytes = saved(record);
        // The line break must be written as a character reference, since an XML parser turns a raw
        // one inside an attribute into a space and the round trip would lose it. Characters
        // outside ASCII stay as plain UTF-8 bytes. No names are written, because the map still
        // equals the defaults.
        QCOMPARE(bytes, QByteArray("<properties><title s=\"R&amp;I Anlage &lt;1&gt;\"/><eMail s=\"a@b.example\"/>"
                                   "<comment s=\"Zeile 1&#10;Zeile &quot;2&quot; \xe2\x80\x93 Ma\xc3\x9f\"/></properties>"));
        VeDocumentProperties back;
        QCOMPARE(loaded(back, bytes), QString());
        QVERIFY(back == record);
    }

    // Drawing number and revision go after the comment, each only when set, and take part in
    // comparing and in emptiness.
    void titleBlockTexts()
    {
        VeDocumentProperties record;
        record.revision = QStringLiteral("B");
        QVERIFY(!record.isEmpty());
        QVERIFY(record != VeDocumentProperties());
        QCOMPARE(saved(record), QByteArray("<properties><revision s=\"B\"/></properties>"));
        // Set after the revision but expected before it in the bytes: the order comes from save(),
        // not from the order of assignment.
        record.drawingNumber = QStringLiteral("ZN-4711/ä");
        record.comment = QStringLiteral("k");
        const QByteArray bytes = saved(record);
        QCOMPARE(bytes, QByteArray("<properties><comment s=\"k\"/><drawingNumber s=\"ZN-4711/\xc3\xa4\"/>"
                                   "<revision s=\"B\"/></properties>"));
        VeDocumentProperties back;
        QCOMPARE(loaded(back, bytes), QString());
        QVERIFY(back == record);
        back.drawingNumber.clear();
        QVERIFY(back != record);
    }

    // A single change to the default names writes the full remaining set rather than the
    // difference, here 16 - 1 = 15 entries sorted by name.
    void removedDefaultNameWritesOnlyTheNames()
    {
        VeDocumentProperties record;
        record.nameTypes.remove(QStringLiteral("Status"));
        const QByteArray bytes = saved(record);
        QVERIFY(bytes.startsWith("<properties><customNames><customName name=\"Abteilung\" type=\"1\"/>"));
        QVERIFY(bytes.endsWith("<customName name=\"Zweck\" type=\"1\"/></customNames></properties>"));
        // The space after the tag name keeps the enclosing customNames element out of the count.
        QCOMPARE(bytes.count("<customName "), 15);
        QVERIFY(!bytes.contains("Status"));
        QVERIFY(!bytes.contains("customProperties"));
        VeDocumentProperties back;
        QCOMPARE(loaded(back, bytes), QString());
        QVERIFY(back == record);
        // The names read replace the defaults of the fresh record; merging them would bring
        // "Status" back.
        QVERIFY(!back.nameTypes.contains(QStringLiteral("Status")));
    }

    // One custom property is enough to have all 16 names written along, although the name map
    // itself is unchanged.
    void customPropertyCarriesAllNames()
    {
        VeDocumentProperties record;
        record.customProperties << CustomProperty(QStringLiteral("Kunde"), CustomProperty::Text, QStringLiteral("Werk 3"))
                                << CustomProperty(QString(), CustomProperty::Type(7), QStringLiteral("frei"))
                                << CustomProperty(QStringLiteral("Erstellt am"), CustomProperty::DateTime,
                                                  QStringLiteral("2026-12-21T10:00:00"));
        const QByteArray bytes = saved(record);
        QVERIFY(bytes.startsWith("<properties><customProperties>"
                                 "<customProperty name=\"Kunde\" type=\"1\" value=\"Werk 3\"/>"
                                 "<customProperty name=\"\" type=\"7\" value=\"frei\"/>"
                                 "<customProperty name=\"Erstellt am\" type=\"5\" value=\"2026-12-21T10:00:00\"/>"
                                 "</customProperties><customNames>"));
        QCOMPARE(bytes.count("<customName "), 16);
        VeDocumentProperties back;
        QCOMPARE(loaded(back, bytes), QString());
        QVERIFY(back == record);
        QCOMPARE(back.customProperties.at(1).type, CustomProperty::Type(7));
    }

    // Names are filtered at two points: an entry with an empty name is left out when writing, and
    // one with type 0 is written but dropped when reading. So three entries become two in the
    // bytes and one in the record read back, which therefore differs from the original.
    void specialNameEntries()
    {
        VeDocumentProperties record;
        record.nameTypes.clear();
        record.nameTypes.insert(QString(), CustomProperty::Text);
        record.nameTypes.insert(QStringLiteral("Leer"), CustomProperty::NoType);
        record.nameTypes.insert(QStringLiteral("Menge"), CustomProperty::Number);
        const QByteArray bytes = saved(record);
        QCOMPARE(bytes, QByteArray("<properties><customNames><customName name=\"Leer\" type=\"0\"/>"
                                   "<customName name=\"Menge\" type=\"2\"/></customNames></properties>"));
        VeDocumentProperties back;
        QCOMPARE(loaded(back, bytes), QString());
        QVERIFY(back != record);
        QCOMPARE(back.nameTypes, (DocumentProperties::NameTypeMap{{QStringLiteral("Menge"), CustomProperty::Number}}));

        VeDocumentProperties emptied;
        emptied.nameTypes.clear();
        const QByteArray none = saved(emptied);
        // An empty map differs from the defaults, so it needs an empty element of its own; without
        // it, reading would leave the 16 default names in place.
        QCOMPARE(none, QByteArray("<properties><customNames/></properties>"));
        VeDocumentProperties emptyBack;
        QCOMPARE(loaded(emptyBack, none), QString());
        QVERIFY(emptyBack.nameTypes.isEmpty());
        QVERIFY(emptyBack == emptied);
    }

    void readingRules()
    {
        VeDocumentProperties record;
        // No keywords element follows in the XML, so the value set beforehand has to stay.
        record.keywords = QStringLiteral("bleibt");
        // Covers repeated, unknown and misplaced elements. A later title wins, an unknown element
        // is skipped together with its children, so the title "nie" is not taken, and a
        // customProperty counts only inside its list element.
        const QByteArray xml =
            "<properties>"
            "<title s=\"erst\"/><title s=\"zweit\" extra=\"x\"/>"
            "<unknown><title s=\"nie\"/></unknown>"
            "<customProperty name=\"direkt\" type=\"1\" value=\"x\"/>"
            "<customProperties>"
            "<customProperty/>"
            "<customProperty value=\"v\" name=\"a\" other=\"1\" type=\"3\"><child/></customProperty>"
            "<other name=\"z\"/>"
            "</customProperties>"
            "<customNames>"
            "<customName name=\"Ohne Typ\"/>"
            "<customName name=\"Doppelt\" type=\"2\"/><customName name=\"Doppelt\" type=\"4\"/>"
            "<customName type=\"1\"/>"
            "</customNames>"
            "</properties>";
        QCOMPARE(loaded(record, xml), QString());
        QCOMPARE(record.title, QStringLiteral("zweit"));
        QCOMPARE(record.keywords, QStringLiteral("bleibt"));
        QCOMPARE(record.customProperties.size(), 2);
        // Missing attributes give an empty name and value and the type Text, not NoType.
        QCOMPARE(record.customProperties.at(0), CustomProperty(QString(), CustomProperty::Text, QString()));
        // Attributes may come in any order, and unknown attributes and child elements are ignored;
        // type 3 becomes YesNo.
        QCOMPARE(record.customProperties.at(1), CustomProperty(QStringLiteral("a"), CustomProperty::YesNo, QStringLiteral("v")));
        // A missing type again means Text, the later of two equal names wins (2, then 4, gives
        // Date), and an entry without a name is dropped. The defaults are gone too, as the map
        // holds just these two.
        const DocumentProperties::NameTypeMap names{{QStringLiteral("Ohne Typ"), CustomProperty::Text},
                                                    {QStringLiteral("Doppelt"), CustomProperty::Date}};
        QCOMPARE(record.nameTypes, names);
    }

    // A list element replaces its own list even when it has no entries. The names stay at 16
    // because no customNames element is present.
    void emptyListsReplace()
    {
        VeDocumentProperties record;
        record.customProperties << CustomProperty(QStringLiteral("alt"), CustomProperty::Text, QStringLiteral("1"));
        QCOMPARE(loaded(record, "<properties><customProperties/></properties>"), QString());
        QVERIFY(record.customProperties.isEmpty());
        QCOMPARE(record.nameTypes.size(), 16);
    }

    void readErrors()
    {
        VeDocumentProperties record;
        // A text element without its s attribute is an error, and reading stops there, so the
        // company that follows is not taken.
        QCOMPARE(loaded(record, "<properties><title/><company s=\"nie\"/></properties>"),
                 QString::fromUtf8("Index außerhalb des zulässigen Bereiches!"));
        QVERIFY(record.title.isEmpty());
        QVERIFY(record.company.isEmpty());

        VeDocumentProperties typed;
        QCOMPARE(loaded(typed, "<properties><customProperties>"
                               "<customProperty name=\"a\" type=\"eins\" value=\"v\"/>"
                               "<customProperty name=\"b\" type=\"1\"/>"
                               "</customProperties><title s=\"nie\"/></properties>"),
                 QStringLiteral("Fehler beim Konvertieren in eine Ganzzahl!"));
        // The property whose type is not a number is still added, with NoType and its value, but
        // nothing after it is read: neither "b" nor the title.
        QCOMPARE(typed.customProperties.size(), 1);
        QCOMPARE(typed.customProperties.at(0), CustomProperty(QStringLiteral("a"), CustomProperty::NoType, QStringLiteral("v")));
        QVERIFY(typed.title.isEmpty());

        VeDocumentProperties named;
        QCOMPARE(loaded(named, "<properties><customNames><customName name=\"a\" type=\"x\"/>"
                               "<customName name=\"b\" type=\"1\"/></customNames></properties>"),
                 QStringLiteral("Fehler beim Konvertieren in eine Ganzzahl!"));
        // Unlike in the property list, the faulty entry itself is not kept here.
        QVERIFY(!named.nameTypes.contains(QStringLiteral("a")));
        QVERIFY(!named.nameTypes.contains(QStringLiteral("b")));
    }
};

// Creates a QCoreApplication without a GUI, which installing the translators needs. The moc output
// is included afterwards because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDocProps)
#include "tst_docprops.moc"
