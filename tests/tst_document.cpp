/*
 * Tests of the document model: a document's pages, its protection and read-only states, its
 * properties, the undoable commands that change them, and the header and footer record. The
 * document tests build a fresh VeDocument, change it through its setters, public fields or
 * commands, and check what it then answers. Commands are made by the document, the change is
 * applied, and the command is then pushed so that undo and redo can be tried. The header and
 * footer tests send a record through the XML writer and reader and turn its numeric kinds into
 * text. User name, company, language and application name are process-wide, so the tests that set
 * them affect the ones that run later.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "model/VeDocument.h"
#include "model/commands/VeDocumentPropertiesCommand.h"
#include "core/VeFont.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"
#include "model/commands/VePagesOrderCommand.h"
#include "app/VeSettingsVariables.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ModelFixtures::FragmentReader;
using ModelFixtures::written;

// Qt Test runs the private slots in the order of their declaration; a slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first test.
    void initTestCase();

    void newDocument();
    void protection_data();
    void protection();
    void readOnly();
    void pagesAreTheOnlyChildren();
    void initFromSettings();
    void propertiesCommand();
    void propertiesCommandsMerge();
    void orderCommand();

    void headerFooterDefaults();
    void headerFooterXml();
    void headerFooterLoad();
    void headerFooterEquality();
    void toString_data();
    void toString();
    void toStringFileNames();
};

void TestDocument::initTestCase()
{
    TestEnvironment::init();
    // Name and version must agree with the product row of toString_data, which expects them joined
    // by a space, and the organization name with the text that toStringFileNames looks for in the
    // maker notice.
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
}

void TestDocument::newDocument()
{
    VeDocument document(nullptr);
    // A new document already has one page. The tests below rely on this when they take at(0)
    // without adding anything.
    QCOMPARE(document.count(), 1);
    QCOMPARE(document.current(), document.at(0));
    QCOMPARE(document.at(0)->document(), &document);
    QVERIFY(!document.m_Modified);
    QCOMPARE(document.m_ModifyId, 0);
    QCOMPARE(document.m_Version, 0);
    QVERIFY(document.m_FileName.isEmpty());
    QVERIFY(document.m_ErrorText.isEmpty());
    QVERIFY(!document.isReadOnly());
    QVERIFY(document.isEditable());
    QVERIFY(!document.isEncrypted());
    QVERIFY(document.m_Properties.isEmpty());
    QVERIFY(document.m_EncryptProperties.isEmpty());
    // Header and footer are the same type, told apart by this flag alone.
    QVERIFY(!document.m_Header.footer);
    QVERIFY(document.m_Footer.footer);
    QVERIFY(document.m_Header.isEmpty());
    // No undo stack exists yet, and canUndo() has to answer false without one.
    QVERIFY(!document.m_UndoStack);
    QVERIFY(!document.canUndo());
    QVERIFY(document.isEmpty());

    // The new page goes in front: it takes index 0, and the count rises to 2.
    VePage *second = document.insert(0, 0);
    QCOMPARE(document.at(0), second);
    QCOMPARE(document.count(), 2);
}

// The column prohibit is a bit mask: 1 forbids editing, 2 display, 4 printing and 8 export. "edit"
// is the answer of canBeEdited(), "editable" that of isEditable(), which depends on more than the
// edit bit.
void TestDocument::protection_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<int>("prohibit");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("exportable");
    QTest::addColumn<bool>("editable");

    // The bits count only while encryption is on, so 15 forbids nothing here.
    QTest::newRow("off, all bits") << false << 15 << true << true << true << true << true;
    QTest::newRow("on, none") << true << 0 << true << true << true << true << true;
    // Forbidding display alone also ends isEditable(), though canBeEdited() stays true. Printing
    // and export, bits 4 and 8, leave both true.
    QTest::newRow("on, display") << true << 2 << true << false << true << true << false;
    QTest::newRow("on, edit") << true << 1 << false << true << true << true << false;
    QTest::newRow("on, print") << true << 4 << true << true << false << true << true;
    QTest::newRow("on, export") << true << 8 << true << true << true << false << true;
    QTest::newRow("on, all") << true << 15 << false << false << false << false << false;
}

void TestDocument::protection()
{
    QFETCH(bool, encrypted);
    QFETCH(int, prohibit);

    VeDocument document(nullptr);
    VeEncryptProperties protection;
    protection.encrypted = encrypted;
    protection.prohibit = prohibit;
    document.setEncryptProperties(protection);
    QCOMPARE(document.isEncrypted(), encrypted);
    QTEST(document.canBeEdited(), "edit");
    QTEST(document.canBeDisplayed(), "display");
    QTEST(document.canBePrinted(), "print");
    QTEST(document.canBeExported(), "exportable");
    QTEST(document.isEditable(), "editable");
}

void TestDocument::readOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Pumpe.vln"));
    {
        // The inner scope creates an empty file and closes it again before the document gets a
        // file object of its own on the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    VeDocument document(nullptr);
    document.m_FileName = path;
    // A file name without an open file: the drawing was opened read-only.
    QVERIFY(document.isReadOnly());
    QVERIFY(!document.isEditable());

    // A file object that is not open still counts as read-only; only the successful open below
    // turns both answers around.
    document.m_File = new QFile(path);
    QVERIFY(document.isReadOnly());
    QVERIFY(document.m_File->open(QIODevice::ReadWrite));
    QVERIFY(!document.isReadOnly());
    QVERIFY(document.isEditable());
    // The destructor closes and deletes the file object.
}

void TestDocument::pagesAreTheOnlyChildren()
{
    VeDocument document(nullptr);
    // The stack is created first so that, were it a child object of the document, the count would
    // be 3 and the cast below would fail.
    document.createUndoStack();
    document.add(0);
    QCOMPARE(document.children().size(), 2);
    for (QObject *child : document.children())
        QVERIFY(qobject_cast<VePage *>(child));
}

void TestDocument::initFromSettings()
{
    // The old user name is kept and put back at the end, so that the name set here does not reach
    // later tests.
    const QString name = Ve::userName;
    Ve::userName = QStringLiteral("Erika Muster");
    Ve::userCompany = QStringLiteral("Anlagenbau");
    VeDocument document(nullptr);
    // init() takes author and company from the user settings; the constructor alone leaves the
    // properties empty, as newDocument checks.
    document.init();
    QCOMPARE(document.m_Properties.author, QStringLiteral("Erika Muster"));
    QCOMPARE(document.m_Properties.company, QStringLiteral("Anlagenbau"));
    Ve::userName = name;
    Ve::userCompany.clear();
}

void TestDocument::propertiesCommand()
{
    VeDocument document(nullptr);
    // A command remembers the properties as they are when it is made, and changed() compares them
    // with the document's present ones. It must therefore be created before the change; here
    // nothing has changed in between.
    std::unique_ptr<VeDocumentPropertiesCommand> unchanged(document.documentPropertiesCommand());
    QVERIFY(!unchanged->changed());
    QCOMPARE(unchanged->id(), 30);
    // The command concerns the document as a whole, so it names no page.
    QVERIFY(!unchanged->page());

    VeDocumentPropertiesCommand *command = document.documentPropertiesCommand();
    QCOMPARE(command->text(), QStringLiteral("Dokumenteneigenschaften ändern"));
    VeDocumentProperties changed = document.m_Properties;
    changed.title = QStringLiteral("Kläranlage");
    document.setDocumentProperties(changed);
    QVERIFY(command->changed());
    document.pushCommand(command, true);
    QCOMPARE(document.undoText(), QStringLiteral("Dokumenteneigenschaften ändern"));

    // Undo brings back the empty title remembered at creation, redo the new one.
    QVERIFY(document.undoCommand());
    QVERIFY(document.m_Properties.title.isEmpty());
    QVERIFY(document.redoCommand());
    QCOMPARE(document.m_Properties.title, QStringLiteral("Kläranlage"));

    // Without its document the command changes nothing.
    auto *other = new VeDocument(nullptr);
    std::unique_ptr<VeDocumentPropertiesCommand> orphan(other->documentPropertiesCommand());
    // The command outlives its document here, so it has to notice the deletion instead of
    // following its old pointer.
    delete other;
    QVERIFY(!orphan->changed());
    QVERIFY(!orphan->swap());
}

void TestDocument::propertiesCommandsMerge()
{
    VeDocument document(nullptr);
    // The counter is raised once before both commands and not between them, so they belong to one
    // step, apart from commands of earlier tests.
    ++VeCommand::sm_CmdId;
    VeDocumentPropertiesCommand *first = document.documentPropertiesCommand();
    document.m_Properties.author = QStringLiteral("A");
    document.pushCommand(first, true);
    VeDocumentPropertiesCommand *second = document.documentPropertiesCommand();
    document.m_Properties.author = QStringLiteral("B");
    document.pushCommand(second, true);
    // The author went from empty to "A" to "B". One undo leads straight back to empty, not to "A",
    // and leaves nothing to undo: the second command was merged into the first.
    QVERIFY(document.undoCommand());
    QVERIFY(document.m_Properties.author.isEmpty());
    QVERIFY(!document.canUndo());
}

void TestDocument::orderCommand()
{
    VeDocument document(nullptr);
    VePage *first = document.at(0);
    VePage *second = qobject_cast<VePage *>(document.add(0));
    VePagesOrderCommand *command = document.orderCommand();
    QCOMPARE(command->text(), QStringLiteral("Seitenreihenfolge ändern"));
    QCOMPARE(command->id(), 23);
    // A list that is not exactly the pages changes nothing.
    command->init({second});
    QCOMPARE(document.at(0), first);
    // A complete list takes effect at once, so the pages are already reordered when the command is
    // pushed.
    command->init({second, first});
    QCOMPARE(document.at(0), second);
    document.pushCommand(command, false);
    QVERIFY(document.undoCommand());
    QCOMPARE(document.at(0), first);
    QVERIFY(document.redoCommand());
    QCOMPARE(document.at(0), second);
}

void TestDocument::headerFooterDefaults()
{
    const QString language = Ve::language;
    // The constructor picks the colour name by language, so German need only be set around it. The
    // old language returns before the first check, because a failing check leaves the function at
    // once.
    Ve::language = QStringLiteral("de");
    VeHeaderFooterProps header(false);
    Ve::language = language;
    QVERIFY(!header.footer);
    QVERIFY(header.isEmpty());
    QCOMPARE(header.fontName, VeFont::defaultFamily());
    QCOMPARE(header.fontSize, 8.0);
    QCOMPARE(header.fontColor, QColor(160, 160, 164));
    QCOMPARE(header.fontColorName, QStringLiteral("Grau"));
    QVERIFY(VeHeaderFooterProps(true).footer);
}

void TestDocument::headerFooterXml()
{
    VeHeaderFooterProps header(false);
    // A record with nothing to show writes no element at all, whatever its font settings.
    QCOMPARE(written([&](VeXmlStreamWriter &w) { header.save(w); }), QString());

    header.center = VeHeaderFooterProps::PageNumber;
    header.fontName = QStringLiteral("Serif");
    header.fontSize = 9.5;
    // The whole text is compared, so the order of the attributes matters too. PageNumber is
    // written as its number 4, and the colour with alpha first: 160, 160, 164 becomes ff, a0, a0,
    // a4.
    const QString expected = QStringLiteral("<header entireLeft=\"0\" left=\"0\" center=\"4\" right=\"0\" entireRight=\"0\" "
                                            "fontName=\"Serif\" fontSize=\"9.5\" fontColor=\"#ffa0a0a4\"/>");
    QCOMPARE(written([&](VeXmlStreamWriter &w) { header.save(w); }), expected);

    VeHeaderFooterProps footer(true);
    footer.entireRight = VeHeaderFooterProps::Title;
    footer.fontColor = QColor(1, 2, 3);
    const QString xml = written([&](VeXmlStreamWriter &w) { footer.save(w); });
    QVERIFY2(xml.startsWith(QStringLiteral("<footer entireLeft=\"0\"")), qPrintable(xml));

    VeHeaderFooterProps read(true);
    FragmentReader fragment(xml);
    read.load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QVERIFY(read == footer);
    // Checked singly as well, since the comparison above would also pass if it overlooked one of
    // these fields.
    QCOMPARE(read.entireRight, int(VeHeaderFooterProps::Title));
    QCOMPARE(read.fontColor, QColor(1, 2, 3));
}

void TestDocument::headerFooterLoad()
{
    VeHeaderFooterProps record(false);
    // Set beforehand and absent from the element below: load() must leave such fields as they are.
    record.left = VeHeaderFooterProps::Date;
    record.fontName = QStringLiteral("Mono");
    // The kind 77 is unlisted, "other" is an unknown attribute and the child element is
    // unexpected. None of them is an error; load() keeps 77 as read and must pass over the child
    // and the header's end to leave the reader ready for the next element.
    FragmentReader fragment(QStringLiteral("<header center=\"77\" other=\"x\" fontSize=\"12\"><child/></header><next/>"));
    record.load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(record.center, 77);
    QCOMPARE(record.left, int(VeHeaderFooterProps::Date));
    QCOMPARE(record.fontName, QStringLiteral("Mono"));
    QCOMPARE(record.fontSize, 12.0);
    // An unlisted kind shows nothing.
    VeDocument document(nullptr);
    QVERIFY(VeHeaderFooterProps::toString(document.at(0), VeHeaderFooterProps::Type(record.center)).isEmpty());
    // The reader continues behind the element.
    QVERIFY(fragment.reader().readNextToken());
    QCOMPARE(fragment.reader().name().toString(), QStringLiteral("next"));

    // Sizes beyond what the page dialog takes are brought within its range.
    for (const auto &[text, expected] : {std::pair<const char *, double>{"1e75", 998.0}, {"998", 998.0},
                                         {"-3", 0.0}, {"0", 0.0}}) {
        // 1e75 is a valid number and comes down to 998, and -3 rises to 0, while 998 and 0 lie on
        // the bounds and stay. The reader reports no error for any of them.
        FragmentReader sized(QStringLiteral("<header fontSize=\"%1\"/>").arg(QLatin1String(text)));
        VeHeaderFooterProps bounded(false);
        bounded.load(sized.reader());
        QVERIFY(!sized.reader().hasError());
        QCOMPARE(bounded.fontSize, expected);
    }
}

void TestDocument::headerFooterEquality()
{
    VeHeaderFooterProps a(false);
    VeHeaderFooterProps b(true);
    // Sizes are compared with a tolerance: a difference of 1e-13 counts as equal, 0.001 does not.
    // The footer flag and the colour's name differ here as well and play no part in equality.
    b.fontSize = 8.0000000000001;
    b.fontColorName = QStringLiteral("Silber");
    QVERIFY(a == b);
    b.fontSize = 8.001;
    QVERIFY(a != b);
    // Starting again from a copy leaves a single difference for the next check.
    b = a;
    b.right = VeHeaderFooterProps::Author;
    QVERIFY(a != b);
    b = a;
    b.fontColor = Qt::black;
    QVERIFY(a != b);
}

// Kinds are given as plain numbers so that values without a meaning, such as 15 and -1, can be
// tried too; they give an empty text. Dates and the maker notice have no row here and are checked
// in toStringFileNames.
void TestDocument::toString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << 0 << QString();
    QTest::newRow("product") << 1 << "VE-LIN 2.2.0";
    QTest::newRow("page") << 4 << "Seite 2 von 3";
    QTest::newRow("untitled name") << 5 << "Unbenannt";
    QTest::newRow("untitled path") << 6 << "Unbenannt";
    QTest::newRow("author") << 9 << "Erika Muster";
    QTest::newRow("initials") << 10 << "EM";
    QTest::newRow("address") << 11 << "Hauptstraße 1";
    QTest::newRow("email") << 12 << "em@example.org";
    QTest::newRow("company") << 13 << "Anlagenbau";
    QTest::newRow("title") << 14 << "Kläranlage";
    QTest::newRow("unused 3") << 3 << QString();
    QTest::newRow("unknown") << 15 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestDocument::toString()
{
    QFETCH(int, type);
    VeDocument document(nullptr);
    // Two more pages make three; the page asked about below has index 1, and page numbers count
    // from 1, hence "Seite 2 von 3".
    document.add(0);
    document.add(0);
    document.m_Properties.author = QStringLiteral("Erika Muster");
    document.m_Properties.initials = QStringLiteral("EM");
    document.m_Properties.address = QStringLiteral("Hauptstraße 1");
    document.m_Properties.eMail = QStringLiteral("em@example.org");
    document.m_Properties.company = QStringLiteral("Anlagenbau");
    document.m_Properties.title = QStringLiteral("Kläranlage");
    // The file name was never set, so both the name and the path rows expect "Unbenannt".
    QTEST(VeHeaderFooterProps::toString(document.at(1), VeHeaderFooterProps::Type(type)), "text");
}

void TestDocument::toStringFileNames()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Only the text of the path matters: the name is its last part, and no such file has to exist.
    document.m_FileName = QStringLiteral("/data/plant/Pump.vln");
    QCOMPARE(VeHeaderFooterProps::toString(page, VeHeaderFooterProps::FileName), QStringLiteral("Pump.vln"));
    QCOMPARE(VeHeaderFooterProps::toString(page, VeHeaderFooterProps::FilePath),
             QStringLiteral("/data/plant/Pump.vln"));
    QCOMPARE(VeHeaderFooterProps::toString(page, VeHeaderFooterProps::PageNumber), QStringLiteral("Seite 1 von 1"));

    // Date and time come from the clock, so only their form is checked: year-month-day, and with a
    // T and the time to the second for DateTime.
    const QString date = VeHeaderFooterProps::toString(page, VeHeaderFooterProps::Date);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(date).hasMatch(), qPrintable(date));
    const QString dateTime = VeHeaderFooterProps::toString(page, VeHeaderFooterProps::DateTime);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$")).match(dateTime).hasMatch(),
             qPrintable(dateTime));
    QVERIFY(VeHeaderFooterProps::toString(page, VeHeaderFooterProps::MakerNotice).contains(QStringLiteral("Tarvo Brek")));
    // No page: nothing that needs a document.
    QVERIFY(VeHeaderFooterProps::toString(nullptr, VeHeaderFooterProps::PageNumber).isEmpty());
}

// The test class is declared in this source file, so the code that moc generates for it has to be
// included after it.
QTEST_MAIN(TestDocument)
#include "tst_document.moc"
