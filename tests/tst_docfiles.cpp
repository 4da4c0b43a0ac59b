/*
 * Checks how a VeDocument is written to a path or a buffer and read back, which message a failure
 * leaves, and how recovery copies are named, accepted and set aside. The executable is also its
 * own helper: main() looks at the first argument and either runs the tests or becomes a child
 * process that saves until killed, saves in rounds, or saves under a file size limit. Parent and
 * child talk through short marks on standard output. Every test row starts with a new temporary
 * folder and an emptied backup folder from init(), while environment variables and the statics of
 * VeItemText last for the whole process.
 */
#include "DrawingFixture.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "core/FileUtility.h"
#include "model/VeDocument.h"
#include "model/VeDocumentContainer.h"
#include "model/VePage.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

// First arguments that turn this executable into a child process. main() compares them together
// with the exact argument count, so a change to a child's parameters must be made in both places.
const char SAVE_LOOP[] = "--save-loop";
const char SAVE_ROUNDS[] = "--save-rounds";
const char SAVE_LIMITED[] = "--save-limited";

// The exact HTML that m_ErrorText is compared with. Both values go into one arg() call, which
// fills them in a single pass, so a percent sign in the path or a reason holding %1 is not
// substituted again.
QString loadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("<p>Beim Laden der Datei<br/><br/><b>%1</b><br/><br/>ist ein Fehler aufgetreten:"
                          "<br/><br/><b>%2</b></p>")
        .arg(path, reason);
}

// Carries the path alone. The cause of a failed save is kept apart in m_ErrorDetail, so tests
// compare the two separately.
QString saveMessage(const QString &path)
{
    return QStringLiteral("<p>Beim Speichern der Datei<br/><br/><b>%1</b><br/><br/>ist ein Fehler aufgetreten."
                          "<br/><br/><b>Für mehr Informationen siehe Details.</b></p>")
        .arg(path);
}

// Gives an empty array for an empty file and for one that cannot be opened alike. twoWriters()
// relies on this: a path with no file at that moment then counts as a torn sample.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, so a shorter text leaves no remains of a longer one. A write that
// accepts fewer bytes than given returns false.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// The plain document without formatting, as the memory path writes it.
QByteArray plainBytes(VeDocument &document)
{
    // The buffer goes in unopened, and saving to it leaves the version counter alone: plainFrame()
    // calls this after a save to a path and still expects m_Version 1 afterwards. That is why
    // these bytes can be compared with a file saved just before.
    QBuffer buffer;
    document.save(&buffer);
    return buffer.data();
}

// A failing QVERIFY in here marks the test as failed but returns from this helper alone; the
// calling test goes on.
void setFileTime(const QString &path, const QDateTime &time)
{
    // The time can be set on an open file only, and ReadWrite opens it without emptying it, which
    // WriteOnly would do.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Builds a container from its parts so that a test can pass a wrong marker or a bad block. The
// block goes in as it is: a caller who wants it to unpack must scramble its first 64 bytes
// beforehand.
QByteArray container(const QByteArray &marker, const QByteArray &block)
{
    // The length 41 is the header line with its CR, LF and 0x1a. The one-byte marker follows at
    // offset 41, so the block begins at offset 42.
    return QByteArray("EVLN Encrypted VE-LIN File Version 2.1\r\n\x1a", 41) + marker + block;
}

// The child of the kill test: saves the fixture drawing over the path, plain and protected in
// turn, until it is killed.
int saveLoop(const QString &path, int items)
{
    // The child is a process of its own and never runs initTestCase(), so it has to register the
    // test item kind itself.
    ModelFixtures::registerTestKind();
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, items);
    // Both protection states are prepared before "ready" is sent, which leaves the loop with
    // nothing but saves and marks. The parent's random delay then falls into the saving.
    VeEncryptProperties protection = document.m_EncryptProperties;
    protection.setPassword(QStringLiteral("geheim"));
    const VeEncryptProperties plain = document.m_EncryptProperties;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        // Round 0 saves plain, round 1 protected, and so on, so each save replaces a file of the
        // other form.
        document.m_EncryptProperties = i % 2 ? protection : plain;
        // Tells the parent whether a kill landed inside a save.
        std::fputs("s", stdout);
        // Output to a pipe is buffered, and a kill would throw the buffer away. Without the flush
        // the parent could not see that a save had begun.
        std::fflush(stdout);
        // A failed save ends the child normally with code 1. The parent expects a crash exit, so
        // it notices the difference.
        if (!document.save(path, true, nullptr)) {
            std::fprintf(stderr, "%s\n", qPrintable(document.m_ErrorDetail));
            return 1;
        }
        // Closes the pair of marks. Output ending in "sd" means the kill came between two saves,
        // output ending in "s" that it came before the save was reported as done.
        std::fputs("d", stdout);
        std::fflush(stdout);
    }
}

// A second writer: saves the drawing over the path a number of times, each save marked by its
// template name, and reports every result on a line of its own.
int saveRounds(const QString &path, int items, const QString &marker, int rounds)
{
    ModelFixtures::registerTestKind();
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, items);
    // Sent after the drawing is filled, so the parent's sampling starts about when the saves do.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int i = 0; i < rounds; ++i) {
        // With marker A and 25 rounds the saves carry the names A0 to A24. Each name is unique
        // across both writers, so a drawing read from the path can be traced to one save.
        document.m_Template = marker + QString::number(i);
        if (document.save(path, true, nullptr))
            std::printf("ok %s\n", qPrintable(document.m_Template));
        else
            std::printf("fail %s\n", qPrintable(document.m_ErrorDetail));
        std::fflush(stdout);
    }
    // Failed saves do not change the exit code. The parent learns of them from the "fail" lines.
    return 0;
}

// A full disk: no file of this process may grow beyond the limit. Reports the save's cause.
int saveLimited(const QString &path, int items, bool protect, rlim_t limit)
{
    // Everything that prepares the drawing comes before the limit is set, so that the limit bears
    // on the save.
    ModelFixtures::registerTestKind();
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, items);
    if (protect)
        document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    // A recognisable start value. The parent expects 7 back, which shows that a failed save does
    // not leave the version counter raised.
    document.m_Version = 7;
    // The limit reports EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The present limits are read first so that the hard limit is passed back unchanged; lowering
    // the soft limit needs no special rights.
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0)
        return 2;
    const bool saved = document.save(path, true, nullptr);
    // One line such as "failed|7|reason". The parent splits it at the bars and expects exactly
    // three parts. Standard output is a pipe there, and the file size limit does not apply to
    // pipes, so the report gets through even with a limit of 0.
    std::printf("%s|%d|%s\n", saved ? "saved" : "failed", document.m_Version, qPrintable(document.m_ErrorDetail));
    return 0;
}

// Everything in the folder but the names given.
QStringList othersIn(const QString &folder, const QStringList &known)
{
    // Tests compare the result with an empty list to prove that a save left no temporary file
    // behind.
    QStringList others;
    // Hidden and System are needed for a complete picture: a temporary file may begin with a dot,
    // and on Unix a link whose target is gone is listed only with System.
    for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!known.contains(entry))
            others << entry;
    }
    return others;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot ending in _data
// supplies the rows of the test of the same name, and init() runs again before every row, so rows
// cannot see each other's files.
class TestDocFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void plainFrame();
    void elementOrder();
    void containerBytes();
    void containerOnlyWithPassword();
    void storedProtectedFile();
    void damagedProtectionRecord();
    void saveLoadSaveIdentical_data();
    void saveLoadSaveIdentical();
    void scrambleByteFromInstallation();
    void loadFailures_data();
    void loadFailures();
    void failedLoadLeavesFreshDocument();
    void hostileContainers_data();
    void hostileContainers();
    void truncatedAnywhere();
    void hugeNumbers();
    void upperCaseSuffix();
    void stopAfterPage();
    void textDefaults();
    void saveFailures();
    void replaceFailureKeepsOldFile();
    void saveOverExisting();
    void saveKeepOpen();
    void bufferPaths();
    void killedWhileSaving();
    void plantedTemporaryLink();
    void twoWriters();
    void fullDisk_data();
    void fullDisk();

    void recoveryNames();
    void untitledCopies();
    void recoveryElement();
    void staleCopy_data();
    void staleCopy();
    void damagedCopy_data();
    void damagedCopy();
    void copyOutsideBackupFolder();
    void removeBackup();

private:
    // Needs m_Dir, which init() sets; it joins names and creates nothing.
    QString path(const QString &name) const { return m_Dir->filePath(name); }
    // A saved fixture drawing at the path.
    void saveDrawing(const QString &file, int items);

    // Replaced before each row. Dropping the old object deletes its folder with all the files in
    // it.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestDocFiles::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    ModelFixtures::registerTestKind();
    VeDxfStreamReader::registerReader();
    // init() and the recovery tests list and clear this folder without creating it, so the run
    // stops here if it does not exist.
    QVERIFY(QDir(Ve::backupDir()).exists());
}

void TestDocFiles::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    // Copies from an earlier row would spoil tests that count them: untitledCopies() expects
    // exactly one file here. The listing takes files alone, so the subfolder for unusable copies
    // is cleared separately below.
    for (const QFileInfo &copy : QDir(Ve::backupDir()).entryInfoList(QDir::Files))
        QFile::remove(copy.absoluteFilePath());
    QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).removeRecursively();
}

void TestDocFiles::saveDrawing(const QString &file, int items)
{
    // The document lives just for this call, and the file is not kept open, so a test can load,
    // damage or replace it right afterwards. The item count applies to the first page.
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, items);
    QVERIFY2(document.save(file, false, nullptr), qPrintable(document.m_ErrorDetail));
}

// ---- what is written ----

void TestDocFiles::plainFrame()
{
    VeDocument document(nullptr);
    QVERIFY(document.save(path("neu.vln"), false, nullptr));
    const QByteArray data = readFile(path("neu.vln"));
    // The exact beginning of a new drawing's file. The version is 1 because a save to a path
    // counts up from 0 before writing, and each level is indented by one blank.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE ve-lin>\n"
                            "<ve-lin version=\"2.0\" creater-version=\"2.1\">\n"
                            " <document version=\"1\" template=\"\"/>\n"
                            " <textMarginLeft mm=\"0.5\"/>\n"
                            " <textMarginTop mm=\"0\"/>\n"
                            " <textFontSizeUnit s=\"px\"/>\n"
                            " <page>\n"
                            "  <paperSize i=\"0\"/>\n";
    // On a failure the message shows 40 bytes more than the expected head, enough to see where the
    // text departs from it.
    QVERIFY2(data.startsWith(head), data.left(head.size() + 40).constData());
    QVERIFY(data.endsWith("  <items/>\n </page>\n</ve-lin>\n"));
    // The same document without formatting is the memory form.
    QByteArray unformatted = data;
    // Each of the first two replacements takes one blank off the start of every line, and the
    // third joins the lines. "\n  <items/>" becomes "\n <items/>", then "\n<items/>", then
    // "<items/>". Two rounds suffice because an empty drawing is nested no deeper than two levels.
    unformatted.replace("\n ", "\n").replace("\n ", "\n").replace("\n", "");
    QCOMPARE(QString::fromUtf8(unformatted),
             QString::fromUtf8(plainBytes(document)).remove(QStringLiteral("\n")));
    QCOMPARE(document.m_Version, 1);
}

void TestDocFiles::elementOrder()
{
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, 2);
    // The recovery element is written while this flag is set, and it comes first in the file, so a
    // copy cut off later still tells which drawing it belongs to. damagedCopy() depends on that
    // order.
    document.setRecovery(true);
    const QStringList names = ModelFixtures::rootChildren(plainBytes(document));
    QCOMPARE(names, QStringList({"recovery", "document", "textMarginLeft", "textMarginTop", "textFontSizeUnit",
                                 "properties", "encrypted", "header", "footer", "page", "page"}));
    // The same document without the flag begins with the document element again, so an ordinary
    // save carries no trace of recovery.
    document.setRecovery(false);
    QCOMPARE(ModelFixtures::rootChildren(plainBytes(document)).first(), QStringLiteral("document"));
}

void TestDocFiles::containerBytes()
{
    VeDocument document(nullptr);
    document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    document.m_EncryptProperties.prohibit = 1;
    QVERIFY(document.save(path("geschützt.vln"), false, nullptr));
    const QByteArray data = readFile(path("geschützt.vln"));

    // 41 bytes of header line plus the marker 0x01. The explicit length keeps the count visible,
    // since everything from offset 42 on is the block.
    const QByteArray header("EVLN Encrypted VE-LIN File Version 2.1\r\n\x1a\x01", 42);
    QVERIFY(data.startsWith(header));
    QByteArray block = data.mid(header.size());
    QVERIFY(block.size() >= 65);
    // Only the first 64 bytes of the block are scrambled. XOR with the same value undoes itself,
    // so this loop turns the stored bytes back into plain qCompress() output.
    for (int i = 0; i < 64; ++i)
        block[i] = char(quint8(block[i]) ^ Ve::CONTAINER_SCRAMBLE_BYTE);
    // The payload: the whole document without line breaks, compressed at the default level.
    const QByteArray payload = plainBytes(document);
    QVERIFY(!payload.trimmed().contains('\n'));
    // Comparing the compressed bytes, and not just the unpacked text, also pins the compression
    // level. The line after it checks the way back.
    QCOMPARE(block, qCompress(payload));
    QCOMPARE(qUncompress(block), payload);

    // The bytes being right does not prove that the reader accepts them, so the same file is also
    // loaded, and password and prohibit bits must come back.
    VeDocument back(nullptr);
    QVERIFY2(back.load(path("geschützt.vln"), true, nullptr), qPrintable(back.m_ErrorText));
    QVERIFY(back.isEncrypted());
    QVERIFY(back.m_EncryptProperties.checkPassword(QStringLiteral("geheim")));
    QCOMPARE(back.m_EncryptProperties.prohibit, 1);
}

void TestDocFiles::containerOnlyWithPassword()
{
    // Both saves go to one path. The form of the file follows the password at the time of each
    // save, not the form of the file being replaced.
    VeDocument document(nullptr);
    document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    QVERIFY(document.save(path("a.vln"), true, nullptr));
    QVERIFY(readFile(path("a.vln")).startsWith("EVLN"));
    // Prohibit bits alone are no protection to pack: plain, indented XML.
    document.m_EncryptProperties.setPassword(QString());
    // The bits are still written into the XML although they no longer lead to a container.
    document.m_EncryptProperties.prohibit = 2;
    QVERIFY(document.save(path("a.vln"), true, nullptr));
    const QByteArray plain = readFile(path("a.vln"));
    QVERIFY(plain.startsWith("<?xml"));
    QVERIFY(plain.contains("\n <encrypted password=\"\" prohibit=\"2\"/>\n"));
}

void TestDocFiles::storedProtectedFile()
{
    // Written by an earlier build: its digest opens with the same password, and it is kept.
    const QString stored = QStringLiteral(VELIN_TEST_DATA "/protected-before.vln");
    QByteArray payload;
    QCOMPARE(VeDocumentContainer::unpack(readFile(stored), payload, Ve::CONTAINER_SCRAMBLE_BYTE),
             VeDocumentContainer::Unpacked);
    // The 10 is the length of password=" so that the index lands on the first character of the
    // digest. The next line reads up to the closing quote.
    const int at = payload.indexOf("password=\"") + 10;
    const QByteArray digest = payload.mid(at, payload.indexOf('"', at) - at);
    QVERIFY2(digest.startsWith("$pbkdf2-sha256$i=100000$"), digest.constData());

    VeDocument document(nullptr);
    QVERIFY2(document.load(stored, false, nullptr), qPrintable(document.m_ErrorText));
    QVERIFY(document.isEncrypted());
    QCOMPARE(document.m_EncryptProperties.prohibit, 5);
    // The two bytes are the UTF-8 form of the capital U umlaut. The following checks change the
    // case of the first letter and then the umlaut to a plain U, and both must be refused.
    QVERIFY(document.m_EncryptProperties.checkPassword(QString::fromUtf8("Rohrleitung \xc3\x9c 7")));
    QVERIFY(!document.m_EncryptProperties.checkPassword(QString::fromUtf8("rohrleitung \xc3\x9c 7")));
    QVERIFY(!document.m_EncryptProperties.checkPassword(QStringLiteral("Rohrleitung U 7")));

    // The password is never set again here, so the digest from the file has to be carried through
    // load and save as text. A digest computed anew would not match the comparison below.
    QVERIFY(document.save(path("wieder.vln"), false, nullptr));
    QVERIFY(VeDocumentContainer::unpack(readFile(path("wieder.vln")), payload, Ve::CONTAINER_SCRAMBLE_BYTE)
            == VeDocumentContainer::Unpacked);
    QVERIFY(payload.contains("password=\"" + digest + "\""));
}

void TestDocFiles::damagedProtectionRecord()
{
    // A digest above the iteration bound: the drawing does not open, not even with the
    // digest's text as its password.
    const QByteArray digest = "$pbkdf2-sha256$i=400000$AAECAwQFBgcICQoLDA0ODw$SxFDmYeEH98qmZeB5Rdwoq89NtCdaTjMmb31C2VG6FU";
    VeDocument document(nullptr);
    QByteArray xml = plainBytes(document);
    // Puts the element directly before the page, where elementOrder() shows it belongs. A new
    // drawing has a single page, and "<page" does not match "<paperSize", so it is inserted once.
    xml.replace("<page", "<encrypted password=\"" + digest + "\" prohibit=\"1\"/><page");
    QVERIFY(writeFile(path("schutz.vln"), xml));
    VeDocument loaded(nullptr);
    QVERIFY(!loaded.load(path("schutz.vln"), false, nullptr));
    QVERIFY2(loaded.m_ErrorText.contains(QStringLiteral("Der Kennwortschutz der Zeichnung ist beschädigt.")),
             qPrintable(loaded.m_ErrorText));
    // After the refusal the document must not look protected, and the file on disk must be byte
    // for byte what it was.
    QVERIFY(!loaded.isEncrypted());
    QCOMPARE(readFile(path("schutz.vln")), xml);
}

void TestDocFiles::saveLoadSaveIdentical_data()
{
    QTest::addColumn<bool>("protect");
    QTest::newRow("plain") << false;
    QTest::newRow("protected container") << true;
}

void TestDocFiles::saveLoadSaveIdentical()
{
    // The protected row can give identical bytes only because the loaded digest is written back
    // unchanged.
    QFETCH(bool, protect);
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, 60);
    if (protect)
        document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    QVERIFY(document.save(path("eins.vln"), false, nullptr));

    VeDocument loaded(nullptr);
    QVERIFY2(loaded.load(path("eins.vln"), true, nullptr), qPrintable(loaded.m_ErrorText));
    // The fixture drawing has two pages, with the requested number of items on the first. The
    // version is 1 after the first save, so putting it to 0 makes the second save write 1 again.
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(loaded.at(0)->itemCount(), 60);
    QCOMPARE(loaded.m_Version, 1);
    // The counter goes one up with the next save; with it put back the bytes are the same.
    loaded.m_Version = 0;
    QVERIFY(loaded.save(path("zwei.vln"), false, nullptr));
    QCOMPARE(readFile(path("zwei.vln")), readFile(path("eins.vln")));
}

void TestDocFiles::scrambleByteFromInstallation()
{
    VeDocument document(nullptr);
    document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    QVERIFY(document.save(path("standard.vln"), false, nullptr));

    const QString ini = path("install.ini");
    QVERIFY(writeFile(ini, "[Document]\nScrambleByte=17\n"));
    // The variable names the settings file. The file is evaluated on each call and not remembered:
    // after it is rewritten further down, the next call already gives another value.
    qputenv("VELIN_INSTALL_SETTINGS", ini.toLocal8Bit());
    QCOMPARE(Ve::containerScrambleByte(), 17);
    // Puts the counter back so that both saves pack the same payload. The two files then differ by
    // the scrambling alone, which the comparison of sizes and of byte 42 depends on.
    document.m_Version = 0;
    QVERIFY(document.save(path("eigen.vln"), false, nullptr));
    const QByteArray own = readFile(path("eigen.vln"));
    const QByteArray standard = readFile(path("standard.vln"));
    QCOMPARE(own.size(), standard.size());
    // Byte 42 is the first of the block. One file holds p ^ 17 and the other p ^ standard; XOR of
    // the two cancels p and leaves 17 ^ standard, whatever p is.
    QCOMPARE(quint8(own.at(42)) ^ quint8(standard.at(42)), quint8(17 ^ Ve::CONTAINER_SCRAMBLE_BYTE));
    VeDocument other(nullptr);
    QVERIFY(other.load(path("eigen.vln"), false, nullptr));
    // A file of the other value does not open.
    QVERIFY(!other.load(path("standard.vln"), false, nullptr));
    QCOMPARE(other.m_ErrorText, loadMessage(path("standard.vln"), "Entpacken fehlgeschlagen."));

    // 300 does not fit into one byte, so the setting is ignored and the standard value applies.
    QVERIFY(writeFile(ini, "[Document]\nScrambleByte=300\n"));
    QCOMPARE(Ve::containerScrambleByte(), Ve::CONTAINER_SCRAMBLE_BYTE);
    // The variable belongs to the whole process. If it stayed, later tests would read their
    // containers by way of this settings file.
    qunsetenv("VELIN_INSTALL_SETTINGS");
}

// ---- loading ----

void TestDocFiles::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray root = "<?xml version=\"1.0\"?>\n<ve-lin version=\"2.0\">";
    QTest::newRow("header line without its end") << "a.vln" << QByteArray("EVLN Encrypted VE-LIN File")
                                                 << "Ungültige Datei.";
    // The block is long enough, so the marker alone causes the refusal.
    QTest::newRow("marker after the header wrong")
        << "a.vln" << container("\x02", QByteArray(100, 'x')) << "Ungültige Datei.";
    // The header line is complete, but the file ends where the marker byte should be.
    QTest::newRow("header line ending the file")
        << "a.vln" << QByteArray("EVLN x\r\n\x1a") << "Ungültige Datei.";
    // 63 bytes is one fewer than the scrambled part of a block. The next row is long enough to
    // pass this check and fails one step later, hence its different message.
    QTest::newRow("block too short") << "a.vln" << container("\x01", QByteArray(63, 'x')) << "Ungültige Datei.";
    QTest::newRow("block that does not decompress")
        << "a.vln" << container("\x01", QByteArray(100, 'x')) << "Entpacken fehlgeschlagen.";
    QTest::newRow("no page") << "a.vln" << root + "<document version=\"3\"/></ve-lin>" << "Ungültige Datei.";
    // The column counts the characters up to the end of the offending tag: "<svg/>" has 6.
    // Likewise the root tag of the next row ends at column 22.
    QTest::newRow("not the format") << "a.vln" << QByteArray("<?xml version=\"1.0\"?>\n<svg/>")
                                    << "Kein VE-LIN Format!\nZeile 2, Spalte 6.";
    QTest::newRow("newer version") << "a.vln"
                                   << QByteArray("<?xml version=\"1.0\"?>\n<ve-lin version=\"2.1\"><page/></ve-lin>")
                                   << "Die Datei wurde mit einer neueren Version (2.1) von VE-LIN gespeichert!\n"
                                      "Zeile 2, Spalte 22.";
    QTest::newRow("value that does not convert")
        << "a.vln" << root + "\n<page><paperSize i=\"A4\"/></page></ve-lin>"
        << "Fehler beim Konvertieren in eine Ganzzahl!\nZeile 3, Spalte 25.";
    // "<page><items>" is 13 characters, and the input ends there with its elements still open.
    QTest::newRow("cut off") << "a.vln" << root + "\n<page><items>"
                             << "Premature end of document.\nZeile 3, Spalte 13.";
    QTest::newRow("older format") << "alt.kds" << QByteArray("SVGF")
                                  << "Dateien im Format KDS können von dieser Version noch nicht gelesen werden.";
    // The upper-case suffix also checks that the format is chosen without regard to letter case.
    QTest::newRow("exchange format without a group") << "plan.DXF" << QByteArray("\n")
                                                     << "Datei %1 konnte nicht geöffnet werden!";
    QTest::newRow("unknown suffix") << "notiz.txt" << QByteArray("text") << "Unbekannter Fehler.";
}

void TestDocFiles::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(writeFile(path(name), content));
    VeDocument document(nullptr);
    QVERIFY(!document.load(path(name), true, nullptr));
    // %1 stands for the file's path, which only exists once the test runs.
    QCOMPARE(document.m_ErrorText, loadMessage(path(name), reason.replace(QLatin1String("%1"), path(name))));
    // A failed load does not leave the document without pages: one is there, so code that takes
    // the first page still works.
    QCOMPARE(document.count(), 1);
}

void TestDocFiles::failedLoadLeavesFreshDocument()
{
    // The same document object goes through three failed loads, so leftovers of one attempt would
    // show in the next.
    VeDocument document(nullptr);
    QVERIFY(!document.load(path("fehlt.vln"), true, nullptr));
    QCOMPARE(document.m_ErrorText, loadMessage(path("fehlt.vln"), "Datei nicht gefunden."));

    // A folder cannot be read as a drawing.
    QVERIFY(QDir(m_Dir->path()).mkdir("ordner.vln"));
    QVERIFY(!document.load(path("ordner.vln"), false, nullptr));
    // Compares the first 60 characters: 36 of fixed text, then the beginning of the path. The
    // reason is left open because it depends on the system.
    QVERIFY(document.m_ErrorText.startsWith(loadMessage(path("ordner.vln"), QString()).left(60)));

    // Records and items read before the fault do not stay.
    saveDrawing(path("ganz.vln"), 5);
    QByteArray data = readFile(path("ganz.vln"));
    // The drawing is intact up to this value, so much of it has been read when the conversion
    // fails. Should the text not occur in the file, the load would succeed and the test would fail
    // at once.
    data.replace("<snapPoints i=\"192\"/>", "<snapPoints i=\"viele\"/>");
    QVERIFY(writeFile(path("kaputt.vln"), data));
    QVERIFY(!document.load(path("kaputt.vln"), true, nullptr));
    // Checks each kind of data that could remain from the part already read: pages, items,
    // properties, prohibit bits and template name.
    QCOMPARE(document.count(), 1);
    QCOMPARE(document.at(0)->itemCount(), 0);
    QVERIFY(document.m_Properties.isEmpty());
    QCOMPARE(document.m_EncryptProperties.prohibit, 0);
    QVERIFY(document.m_Template.isEmpty());
}

void TestDocFiles::hostileContainers_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("reason");

    // Random bytes hardly compress, so the blocks stay long enough to be containers.
    const auto noise = [](int size) {
        // Fills all 256 byte values at random. Repeated bytes would shrink to a few dozen and fall
        // under the 64 that hostileContainers() needs.
        QByteArray bytes(size, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    };
    // The length in front of the stream says far more than the stream holds.
    QByteArray claimsMuch = qCompress(noise(200));
    // qCompress() puts the unpacked length in front as four bytes, highest first. 200 is 00 00 00
    // c8; with 7f in the first byte it reads 2130706632, about two thousand million bytes.
    claimsMuch[0] = char(0x7f);
    QTest::newRow("declared length beyond the limit") << claimsMuch << "Entpacken fehlgeschlagen.";
    // A stream that unpacks beyond the length it declares.
    QByteArray bomb = qCompress(QByteArray(4 * 1024 * 1024, '\0'));
    // The four length bytes become 0, 0, 0, 100, so 100 bytes are declared while the stream
    // unpacks to 4194304.
    bomb[0] = bomb[1] = bomb[2] = 0;
    bomb[3] = char(100);
    QTest::newRow("more data than declared") << bomb << "Entpacken fehlgeschlagen.";
    QByteArray cut = qCompress(noise(5000));
    // The length in front stays correct; the end of the stream with its checksum is gone.
    cut.chop(10);
    QTest::newRow("stream cut off") << cut << "Entpacken fehlgeschlagen.";
    // This block unpacks without fault and is refused by the XML reader. The random bytes sit in a
    // comment to keep the block long, as hex digits so that they cannot form "--" or end the
    // comment early.
    QTest::newRow("a document that is not the format")
        << qCompress(QByteArray("<?xml version=\"1.0\"?>\n<svg/><!--") + noise(200).toHex() + "-->")
        << "Kein VE-LIN Format!\nZeile 2, Spalte 6.";
}

void TestDocFiles::hostileContainers()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, reason);
    QVERIFY(block.size() >= 64);
    // The reader will undo this, so the unpacking meets the block exactly as the row built it.
    // Left unscrambled, every row would fail for the same unrelated reason.
    for (int i = 0; i < 64; ++i)
        block[i] = char(quint8(block[i]) ^ Ve::CONTAINER_SCRAMBLE_BYTE);
    QVERIFY(writeFile(path("h.vln"), container("\x01", block)));
    VeDocument document(nullptr);
    QVERIFY(!document.load(path("h.vln"), false, nullptr));
    QCOMPARE(document.m_ErrorText, loadMessage(path("h.vln"), reason));
}

void TestDocFiles::truncatedAnywhere()
{
    VeDocument source(nullptr);
    DrawingFixture::fill(&source, 4);
    QVERIFY(source.save(path("voll.vln"), false, nullptr));
    source.m_EncryptProperties.setPassword(QStringLiteral("x"));
    QVERIFY(source.save(path("voll-geschützt.vln"), false, nullptr));
    for (const QString &name : {QStringLiteral("voll.vln"), QStringLiteral("voll-geschützt.vln")}) {
        const QByteArray data = readFile(path(name));
        // Gives about 150 cuts per file: 6000 bytes lead to a step of 40. The qMax keeps the step
        // at 1 for files under 150 bytes, where the division gives 0 and the loop would not
        // advance.
        const int step = qMax(1, data.size() / 150);
        // Begins with an empty file and stops short of the full length.
        for (int size = 0; size < data.size(); size += step) {
            QVERIFY(writeFile(path("kurz.vln"), data.left(size)));
            VeDocument document(nullptr);
            // Every cut fails with a message, or (cut within the last closing tags) still loads.
            if (!document.load(path("kurz.vln"), false, nullptr))
                QVERIFY(document.m_ErrorText.endsWith(QLatin1String(".</b></p>")));
            // Holds for a failed load as well as for one that succeeded.
            QCOMPARE(document.count() >= 1, true);
        }
    }
}

void TestDocFiles::hugeNumbers()
{
    const QByteArray huge = "1e300";
    // Puts the largest int, a coordinate near the upper end of double, a transform with a zero
    // scale, flags with all bits set and a negative radius into one file. None of them is a reason
    // to refuse it.
    QVERIFY(writeFile(path("riesig.vln"),
                      "<?xml version=\"1.0\"?><ve-lin version=\"2.0\"><document version=\"2147483647\"/><page>"
                      "<paperSize i=\"2147483647\"/><items>"
                      "<rectangle><layer i=\"2147483647\"/><pos x=\"" + huge + "\" y=\"-" + huge + "\"/>"
                      "<transform m11=\"" + huge + "\" m22=\"0\" m31=\"" + huge + "\"/><flags i=\"-1\"/>"
                      "<size w=\"" + huge + "\" h=\"" + huge + "\"/><radius f=\"" + huge + "\"/></rectangle>"
                      "<rectangle><size w=\"1\" h=\"1\"/><radius f=\"-5\"/></rectangle>"
                      "</items></page></ve-lin>"));
    VeDocument document(nullptr);
    QVERIFY2(document.load(path("riesig.vln"), true, nullptr), qPrintable(document.m_ErrorText));
    QCOMPARE(document.at(0)->itemCount(), 2);
    QCOMPARE(document.m_Version, 2147483647);
    // It can be written and read again as it is.
    QVERIFY(document.save(path("riesig.vln"), true, nullptr));
    VeDocument again(nullptr);
    QVERIFY2(again.load(path("riesig.vln"), false, nullptr), qPrintable(again.m_ErrorText));
    // The two documents write the same bytes, so whatever the first load makes of the extreme
    // values stays the same through another save and load.
    QCOMPARE(plainBytes(again), plainBytes(document));
}

void TestDocFiles::upperCaseSuffix()
{
    saveDrawing(path("GROSS.VLN"), 3);
    VeDocument document(nullptr);
    QVERIFY2(document.load(path("GROSS.VLN"), true, nullptr), qPrintable(document.m_ErrorText));
    QCOMPARE(document.at(0)->itemCount(), 3);
    // The name is kept as it was given, while hasFile() finds it in another letter case too.
    QCOMPARE(document.m_FileName, path("GROSS.VLN"));
    QVERIFY(document.hasFile(path("gross.vln")));
    // Loaded with the file kept open, so the document can write it; stopAfterPage() shows the
    // opposite with false.
    QVERIFY(!document.isReadOnly());
    QVERIFY(!document.m_Modified);
}

void TestDocFiles::stopAfterPage()
{
    VeDocument source(nullptr);
    DrawingFixture::fill(&source, 2);
    source.add(0);
    QCOMPARE(source.count(), 3);
    QVERIFY(source.save(path("drei.vln"), false, nullptr));
    VeDocument document(nullptr);
    // The last argument ends the reading after the second page. Properties and footer are complete
    // all the same, because they stand before the pages in the file.
    QVERIFY(document.load(path("drei.vln"), false, nullptr, 2));
    QCOMPARE(document.count(), 2);
    QCOMPARE(document.m_Properties.title, source.m_Properties.title);
    QCOMPARE(document.m_Footer, source.m_Footer);
    // Read-only: the file is not held.
    QVERIFY(document.isReadOnly());
}

void TestDocFiles::textDefaults()
{
    QVERIFY(writeFile(path("t.vln"), "<?xml version=\"1.0\"?><ve-lin version=\"1.0\"><page/></ve-lin>"));
    VeDocument document(nullptr);
    QVERIFY(document.load(path("t.vln"), false, nullptr));
    // Files of the older layout keep the conventions of document files.
    QCOMPARE(VeItemText::sm_FileMarginLeft, 0.0);
    QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("pt"));
    // The file names no creator version, and 2.0 is reported for it.
    QCOMPARE(document.m_CreatorVersion, QStringLiteral("2.0"));
    saveDrawing(path("n.vln"), 1);
    // These values are static and follow the file loaded last. The same document now reads a
    // current file, and the older file's 0.0 and pt give way to 2.0 and px.
    QVERIFY(document.load(path("n.vln"), false, nullptr));
    QCOMPARE(VeItemText::sm_FileMarginLeft, 2.0);
    QCOMPARE(VeItemText::sm_FileMarginTop, 0.0);
    QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("px"));
    QCOMPARE(document.m_CreatorVersion, QStringLiteral("2.1"));
}

// ---- saving ----

void TestDocFiles::saveFailures()
{
    VeDocument document(nullptr);
    document.m_Version = 4;
    // The folder does not exist, so nothing can be created beside the target.
    const QString target = path("fehlt/neu.vln");
    QVERIFY(!document.save(target, true, nullptr));
    QCOMPARE(document.m_ErrorText, saveMessage(target));
    // The cause is the system's, from the temporary file that could not be made, in the
    // interface language.
    QFile temporary(target + ".tmp");
    // Confirms that creating a file there really fails on this system, since the expected detail
    // in the next line is the text for ENOENT.
    QVERIFY(!temporary.open(QIODevice::ReadWrite));
    QCOMPARE(document.m_ErrorDetail, FileUtility::systemErrorText(ENOENT));
    // A failed save must not use up a version number, must not create the target and must not
    // leave a file held.
    QCOMPARE(document.m_Version, 4);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!document.m_File);
}

void TestDocFiles::replaceFailureKeepsOldFile()
{
    // A path that cannot be replaced by a file: a folder with something in it.
    QVERIFY(QDir(m_Dir->path()).mkpath("belegt.vln/inhalt"));
    VeDocument document(nullptr);
    QFile *file = new QFile(path("belegt.vln"));
    // This form of save() takes an open choice of file object from the caller, who still owns it
    // and deletes it below.
    QVERIFY(!document.save(file));
    // The system's reason, and nothing left beside the folder.
    QVERIFY(!document.m_ErrorDetail.isEmpty());
    // The new content has to be written somewhere before the replacement fails; this proves that
    // it is cleared away again.
    QCOMPARE(othersIn(m_Dir->path(), {"belegt.vln"}), QStringList());
    QVERIFY(QFileInfo(path("belegt.vln/inhalt")).isDir());
    delete file;

    // Through the path: the folder cannot even be opened as the file to replace.
    QVERIFY(!document.save(path("belegt.vln"), true, nullptr));
    QCOMPARE(document.m_ErrorText, saveMessage(path("belegt.vln")));
    QVERIFY(!document.m_ErrorDetail.isEmpty());
}

void TestDocFiles::saveOverExisting()
{
    const QString target = path("alt.vln");
    saveDrawing(target, 30);
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    // A file under the name that earlier builds used for their temporary file is not ours.
    QVERIFY(writeFile(target + ".tmp", QByteArray(1 << 20, 'x')));

    // An empty document replaces one with 30 items. The new file is much shorter, so any remains
    // of the old content would show.
    VeDocument document(nullptr);
    QVERIFY(document.save(target, false, nullptr));
    QCOMPARE(othersIn(m_Dir->path(), {"alt.vln", "alt.vln.tmp"}), QStringList());
    QCOMPARE(readFile(target + ".tmp"), QByteArray(1 << 20, 'x'));
    // The drawing keeps who may read it.
    QCOMPARE(QFile::permissions(target) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    VeDocument back(nullptr);
    QVERIFY2(back.load(target, false, nullptr), qPrintable(back.m_ErrorText));
    QCOMPARE(back.at(0)->itemCount(), 0);
}

void TestDocFiles::saveKeepOpen()
{
    VeDocument document(nullptr);
    // openFile() and closeFile() take no path, so the document needs its name before they can be
    // used.
    document.m_FileName = path("offen.vln");
    QVERIFY(document.save(document.m_FileName, true, nullptr));
    QVERIFY(document.m_File && document.m_File->isOpen());
    // The mode is masked because further flags may be set; what counts is that reading and writing
    // are both possible.
    QCOMPARE(document.m_File->openMode() & QIODevice::ReadWrite, QIODevice::ReadWrite);
    QVERIFY(!document.isReadOnly());
    // Saved again over the file held open: the new file is held afterwards.
    QVERIFY(document.save(document.m_FileName, true, nullptr));
    QVERIFY(document.m_File->isOpen());
    // A handle left on the replaced file would still show the earlier content, with version 1
    // instead of 2. Equal bytes prove that the held file is the one now at the path.
    QCOMPARE(document.m_File->readAll(), readFile(document.m_FileName));
    QVERIFY(document.closeFile());
    // With nothing held the second call returns false, which tells the caller that there was no
    // file to close.
    QVERIFY(!document.closeFile());
    QVERIFY(document.isReadOnly());
    QVERIFY(document.openFile(true));
    QVERIFY(!document.isReadOnly());
}

void TestDocFiles::bufferPaths()
{
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, 3);
    document.m_Modified = true;
    QBuffer buffer;
    QVERIFY(document.save(&buffer));
    QVERIFY(!document.m_Modified);
    QVERIFY(buffer.data().startsWith("<?xml"));

    VeDocument back(nullptr);
    // A name left from earlier use. Loading from a buffer has no path, so the name must be
    // cleared, or a later save could go to the wrong file.
    back.m_FileName = QStringLiteral("vorher.vln");
    QVERIFY2(back.load(&buffer), qPrintable(back.m_ErrorText));
    QCOMPARE(back.count(), 2);
    QVERIFY(back.m_FileName.isEmpty());
    QCOMPARE(plainBytes(back), plainBytes(document));

    QBuffer older;
    // There is no suffix to go by here, so the older format is recognised from its first bytes.
    // The message comes without the frame around path and reason, which loadMessage() adds for
    // files.
    older.setData("SVGF\x01\x02");
    QVERIFY(!back.load(&older));
    QCOMPARE(back.m_ErrorText,
             QStringLiteral("Dateien im Format KDS können von dieser Version noch nicht gelesen werden."));
    QCOMPARE(back.count(), 1);
}

void TestDocFiles::killedWhileSaving()
{
    const QString target = path("gross.vln");
    // Many items make each save last long enough for a random kill to land in the middle of one.
    const int items = 1500;
    saveDrawing(target, items);
    VeDocument reference(nullptr);
    // Child and parent fill their drawings separately, so the comparison below needs the fixture
    // to give the same content each time.
    DrawingFixture::fill(&reference, items);

    int interrupted = 0;
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {SAVE_LOOP, target, QString::number(items)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        // Taking this line off leaves only the letters s and d in the output, whose last one is
        // examined after the kill.
        QCOMPARE(child.readLine(), QByteArray("ready\n"));
        // Waits between 20 and 249 ms, so that the rounds stop the child at different points.
        QTest::qWait(QRandomGenerator::global()->bounded(20, 250));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        // Tells a killed child from one that gave up because a save failed; the latter exits
        // normally.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        if (child.readAllStandardOutput().endsWith('s'))
            ++interrupted;

        // Whenever it was killed, the file is one complete version of the drawing.
        VeDocument loaded(nullptr);
        QVERIFY2(loaded.load(target, false, nullptr), qPrintable(loaded.m_ErrorText));
        // Version and protection differ from one save to the next, so they are taken over from the
        // loaded file. Everything else must match the reference exactly.
        reference.m_Version = loaded.m_Version;
        reference.m_EncryptProperties = loaded.m_EncryptProperties;
        QCOMPARE(plainBytes(loaded), plainBytes(reference));
    }
    // The kills landed in the middle of saves, not only between them.
    QVERIFY(interrupted > 0);
}

void TestDocFiles::plantedTemporaryLink()
{
    // Someone who may write the folder plants links under the names a temporary file could
    // take; none of them is followed, and the drawing stays a file of its own.
    QVERIFY(QDir(m_Dir->path()).mkdir("fremd"));
    const QString victim = path("fremd/opfer.txt");
    QVERIFY(writeFile(victim, "Opfer"));
    const QString target = path("anlage.vln");
    const QStringList planted = {"anlage.vln.tmp", "anlage.vln.new", "anlage.vln~"};
    for (const QString &name : planted)
        QVERIFY(QFile::link(victim, path(name)));

    // The flag is used for the message alone. The second round does save over a drawing, because
    // the first round has left one at the target.
    for (bool existing : {false, true}) {
        VeDocument document(nullptr);
        DrawingFixture::fill(&document, 5);
        QVERIFY2(document.save(target, true, nullptr), qPrintable(document.m_ErrorDetail));
        QCOMPARE(readFile(victim), QByteArray("Opfer"));
        QVERIFY2(!QFileInfo(target).isSymLink(), existing ? "over the drawing" : "new drawing");
        VeDocument back(nullptr);
        QVERIFY2(back.load(target, false, nullptr), qPrintable(back.m_ErrorText));
        QCOMPARE(back.at(0)->itemCount(), 5);
        // The links must also survive: a save that removed or replaced one would leave the victim
        // unharmed and still be caught here.
        for (const QString &name : planted)
            QCOMPARE(QFileInfo(path(name)).symLinkTarget(), victim);
        QCOMPARE(othersIn(m_Dir->path(), QStringList(planted) << "fremd" << "anlage.vln"), QStringList());
    }
}

void TestDocFiles::twoWriters()
{
    // Two programs save one drawing at the same time: each save is whole, none fails, and
    // the path always holds a drawing that one of them reported as saved.
    const QString target = path("gemeinsam.vln");
    const int items = 300;
    const int rounds = 25;
    saveDrawing(target, items);
    // Loaded for its template name. A sample taken before either writer has finished its first
    // save shows this name and neither an A nor a B.
    VeDocument first(nullptr);
    QVERIFY(first.load(target, false, nullptr));
    QProcess writers[2];
    const char *markers[2] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        writers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writers[i].start(QCoreApplication::applicationFilePath(),
                         {SAVE_ROUNDS, target, QString::number(items), markers[i], QString::number(rounds)});
        QVERIFY(writers[i].waitForStarted());
    }
    // Waits until each writer has its drawing ready. The writers do not wait for each other, so
    // the overlap comes from the number of rounds.
    for (QProcess &writer : writers) {
        QVERIFY(writer.waitForReadyRead(20000));
        QCOMPARE(writer.readLine(), QByteArray("ready\n"));
    }

    QStringList samples;
    int torn = 0;
    while (writers[0].state() != QProcess::NotRunning || writers[1].state() != QProcess::NotRunning) {
        // The bytes are fetched in one go and parsed from memory, so a sample shows what the path
        // held at that moment. An empty result is counted as torn, which also covers a moment with
        // no file at the path.
        QByteArray data = readFile(target);
        QBuffer buffer(&data);
        VeDocument sample(nullptr);
        if (sample.load(&buffer) && sample.at(0)->itemCount() == items)
            samples << sample.m_Template;
        else
            ++torn;
        // Handles pending events and then waits at most 1 ms, so that the process states in the
        // loop condition are brought up to date without slowing the sampling.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        writers[0].waitForFinished(1);
    }
    QStringList saved;
    QString lastOk[2];
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(writers[i].exitStatus(), QProcess::NormalExit);
        QCOMPARE(writers[i].exitCode(), 0);
        for (const QByteArray &line : writers[i].readAllStandardOutput().split('\n')) {
            // The output ends with a line break, so the split gives one empty piece at its end.
            if (line.isEmpty())
                continue;
            QVERIFY2(line.startsWith("ok "), line.constData());
            // Drops "ok " from the line: "ok A7" gives A7. After the loop lastOk holds the final
            // save of each writer.
            lastOk[i] = QString::fromLatin1(line.mid(3));
            saved << lastOk[i];
        }
    }
    QCOMPARE(saved.size(), 2 * rounds);
    QCOMPARE(torn, 0);
    QVERIFY(samples.size() > 5);
    // Checked after both writers have ended, because a drawing can be seen at the path before its
    // writer has reported it.
    for (const QString &marker : samples)
        QVERIFY2(saved.contains(marker) || marker == first.m_Template, qPrintable(marker));
    // What stays is the last save of one of them.
    QByteArray data = readFile(target);
    QBuffer buffer(&data);
    VeDocument last(nullptr);
    QVERIFY(last.load(&buffer));
    QVERIFY2(last.m_Template == lastOk[0] || last.m_Template == lastOk[1], qPrintable(last.m_Template));
    QCOMPARE(othersIn(m_Dir->path(), {"gemeinsam.vln"}), QStringList());
}

void TestDocFiles::fullDisk_data()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<int>("limit");
    // The limits are bytes per file. The protected row has a far lower one because a container is
    // compressed and might fit into 20000 bytes.
    QTest::newRow("nothing fits") << false << 0;
    QTest::newRow("part fits") << false << 20000;
    QTest::newRow("protected, part fits") << true << 2000;
}

void TestDocFiles::fullDisk()
{
    QFETCH(bool, protect);
    QFETCH(int, limit);
    const QString target = path("voll.vln");
    // The old drawing has 2 items and the child tries to save 400, so any part of the new content
    // at the path would be noticed.
    saveDrawing(target, 2);
    const QByteArray before = readFile(target);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {SAVE_LIMITED, target, QStringLiteral("400"), protect ? "1" : "0", QString::number(limit)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The child returns 2 when it cannot set the limit, which is kept apart from a save that
    // fails.
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> result = child.readAllStandardOutput().trimmed().split('|');
    QCOMPARE(result.size(), 3);
    QCOMPARE(result.at(0), QByteArray("failed"));
    // The value the child set before saving; a counter raised by the failed save would read 8.
    QCOMPARE(result.at(1), QByteArray("7"));
    // The system's reason, and the drawing as it was with nothing beside it.
    QCOMPARE(QString::fromLocal8Bit(result.at(2)), FileUtility::systemErrorText(EFBIG));
    QCOMPARE(readFile(target), before);
    QCOMPARE(othersIn(m_Dir->path(), {"voll.vln"}), QStringList());
}

// ---- recovery copies ----

void TestDocFiles::recoveryNames()
{
    const QString name = VeDocument::backupFileName(QStringLiteral("/data/Plant/Pump.vln"));
    // The folder enters the name as a hash of its lower-case form, so drawings of the same name in
    // different folders get different copies. The file's own name keeps its letter case.
    QCOMPARE(name, Ve::backupDir() + QStringLiteral("/Recovery_%1_Pump.vln").arg(qHash(QStringLiteral("/data/plant"))));
    // Letter case of the folder and the last suffix do not count.
    QCOMPARE(VeDocument::backupFileName(QStringLiteral("/DATA/plant/Pump.bak.vln")),
             Ve::backupDir() + QStringLiteral("/Recovery_%1_Pump.bak.vln").arg(qHash(QStringLiteral("/data/plant"))));
    // The last suffix is replaced by .vln, so Pump.kds and Pump.vln in one folder share a copy
    // name.
    QCOMPARE(VeDocument::backupFileName(QStringLiteral("/data/Plant/Pump.kds")), name);
    QVERIFY(VeDocument::backupFileName(QString()).endsWith(QLatin1String("_NONAME.vln")));
    // The part between the prefix and NONAME is left open by both checks.
    QVERIFY(VeDocument::backupFileName(QString()).startsWith(Ve::backupDir() + QStringLiteral("/Recovery_")));
}

void TestDocFiles::untitledCopies()
{
    VeDocument document(nullptr);
    QVERIFY(!document.hasBackup());
    QVERIFY(document.saveBackup());
    QVERIFY(document.hasBackup());
    const QString copy = document.backupFileName();
    QVERIFY(copy.endsWith(QLatin1String("_NONAME.vln")));
    // If the name held the time of the copy, the second one would now go to another file. It must
    // replace the first, as the folder listing confirms.
    QTest::qWait(5);
    QVERIFY(document.saveBackup());
    QCOMPARE(document.backupFileName(), copy);
    QCOMPARE(QDir(Ve::backupDir()).entryList(QDir::Files), QStringList(QFileInfo(copy).fileName()));
    // The recovery element is in the copy although the document does not count as recovered: the
    // mark is set for the writing of the copy alone.
    QVERIFY(!document.isRecovery());
    QVERIFY(readFile(copy).contains("<recovery fileName=\"NONAME\" fileTime=\"\"/>"));

    // Opened again after a crash: untitled, modified, the copy held.
    VeDocument recovered(nullptr);
    QVERIFY2(recovered.load(copy, true, nullptr), qPrintable(recovered.m_ErrorText));
    QVERIFY(recovered.isRecovery());
    QVERIFY(recovered.hasBackup());
    QVERIFY(recovered.m_FileName.isEmpty());
    QVERIFY(recovered.m_Modified);
    QVERIFY(!recovered.m_File);
    QCOMPARE(recovered.backupFileName(), copy);
}

void TestDocFiles::recoveryElement()
{
    const QString drawing = path("Anlage.vln");
    saveDrawing(drawing, 2);
    VeDocument document(nullptr);
    QVERIFY(document.load(drawing, true, nullptr));
    // The password is set in the open document and not yet saved, so the drawing on disk is plain
    // while its copy is packed.
    document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    QVERIFY(document.saveBackup());
    QCOMPARE(document.backupFileName(), VeDocument::backupFileName(drawing));
    QVERIFY(document.m_RecoveryName.isEmpty());
    // A protected drawing's copy is protected too.
    QByteArray copy = readFile(document.backupFileName());
    QVERIFY(copy.startsWith("EVLN"));
    QByteArray payload;
    QCOMPARE(VeDocumentContainer::unpack(copy, payload, Ve::CONTAINER_SCRAMBLE_BYTE), VeDocumentContainer::Unpacked);
    // The element records the full path and the drawing's file time to the second. On opening,
    // this time is compared with the drawing's, which is what staleCopy() varies.
    const QString element = QStringLiteral("<recovery fileName=\"%1\" fileTime=\"%2\"/>")
                                .arg(drawing, QFileInfo(drawing).lastModified().toString(Qt::ISODate));
    QVERIFY2(payload.contains(element.toUtf8()), payload.left(300).constData());
    // The drawing file itself is untouched by the copy.
    QVERIFY(!readFile(drawing).contains("<recovery"));
}

void TestDocFiles::staleCopy_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("drawingExists");
    QTest::addColumn<bool>("accepted");
    // Rows 5 and -3 are refused and 1 is accepted, so a difference counts in both directions and a
    // small one is tolerated. With the drawing gone there is no time to compare, and the copy is
    // accepted.
    QTest::newRow("saved again later") << 5 << true << false;
    QTest::newRow("saved three seconds earlier") << -3 << true << false;
    QTest::newRow("one second apart") << 1 << true << true;
    QTest::newRow("drawing gone") << 0 << false << true;
}

void TestDocFiles::staleCopy()
{
    QFETCH(int, seconds);
    QFETCH(bool, drawingExists);
    QFETCH(bool, accepted);

    const QString drawing = path("Pumpe.vln");
    saveDrawing(drawing, 2);
    // The time recorded in the copy. The row's seconds are added to it later, which moves the
    // drawing away from the copy by a known amount.
    const QDateTime saved = QFileInfo(drawing).lastModified();
    QString copy;
    {
        // The block ends this document before the drawing's time is changed or the drawing
        // removed, so nothing holds it by then.
        VeDocument document(nullptr);
        QVERIFY(document.load(drawing, true, nullptr));
        // A third item that is never saved to the drawing. The number of items later tells whether
        // the copy (3) or the drawing (2) was read.
        document.at(0)->insertItem(new ModelFixtures::TestItem, nullptr, 0, 0.0, QPointF(), true, false);
        copy = ModelFixtures::crashedCopy(document);
        QVERIFY(!copy.isEmpty());
    }
    if (drawingExists)
        setFileTime(drawing, saved.addSecs(seconds));
    else
        QVERIFY(QFile::remove(drawing));

    {
        // A look at the copy, as a preview takes, leaves it where it is.
        VeDocument preview(nullptr);
        // Loaded without holding the file and for one page. Even a stale copy must stay in its
        // place then, or a look at it would decide about it before the user opens it.
        QVERIFY2(preview.load(copy, false, nullptr, 1), qPrintable(preview.m_ErrorText));
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(preview.m_UnusableCopy.isEmpty());
    }
    VeDocument document(nullptr);
    QVERIFY2(document.load(copy, true, nullptr), qPrintable(document.m_ErrorText));
    // A drawing that is gone keeps its name but is not created again before it is saved.
    QCOMPARE(document.m_FileName, drawing);
    QCOMPARE(QFileInfo::exists(drawing), drawingExists);
    QVERIFY(document.isEditable());
    QCOMPARE(document.isRecovery(), accepted);
    QCOMPARE(document.hasBackup(), accepted);
    QCOMPARE(document.m_Modified, accepted);
    QCOMPARE(QFileInfo::exists(copy), accepted);
    // A stale copy is not deleted: it is kept aside, and the document says where.
    QCOMPARE(document.m_UnusableCopy.isEmpty(), accepted);
    if (!accepted) {
        QVERIFY2(document.m_UnusableCopy.startsWith(Ve::backupDir() + QStringLiteral("/Unbrauchbar/Recovery_")),
                 qPrintable(document.m_UnusableCopy));
        QVERIFY(document.m_UnusableCopy.contains(QLatin1String("_unbrauchbar_")));
        // The copy set aside is still a whole drawing with the unsaved item, so the work in it can
        // be recovered by hand.
        VeDocument aside(nullptr);
        QVERIFY(aside.load(document.m_UnusableCopy, false, nullptr));
        QCOMPARE(aside.at(0)->itemCount(), 3);
        QVERIFY(document.m_UnusableReason.contains(QLatin1String("Invalid Backup file")));
    }
    // The copy holds the item added after the last save; the drawing does not.
    QCOMPARE(document.at(0)->itemCount(), accepted ? 3 : 2);
    // With the drawing gone there is no file to hold, yet the document stays editable.
    QCOMPARE(document.m_File && document.m_File->isOpen(), drawingExists);
    QCOMPARE(QFileInfo::exists(drawing), drawingExists);
    QVERIFY(document.isEditable());
}

void TestDocFiles::damagedCopy_data()
{
    QTest::addColumn<bool>("afterRecovery");
    QTest::addColumn<bool>("drawingExists");
    QTest::newRow("cut behind the recovery element") << true << true;
    QTest::newRow("cut behind the recovery element, drawing gone") << true << false;
    QTest::newRow("cut inside the recovery element") << false << true;
}

void TestDocFiles::damagedCopy()
{
    QFETCH(bool, afterRecovery);
    QFETCH(bool, drawingExists);

    const QString drawing = path("Kessel.vln");
    saveDrawing(drawing, 2);
    QString copy;
    {
        VeDocument document(nullptr);
        QVERIFY(document.load(drawing, true, nullptr));
        copy = ModelFixtures::crashedCopy(document);
        QVERIFY(!copy.isEmpty());
    }
    QByteArray data = readFile(copy);
    const int recovery = data.indexOf("<recovery");
    QVERIFY(recovery > 0);
    // The first cut keeps the recovery element and 20 bytes from the start of the first page. The
    // second keeps 15 bytes from its start, "<recovery fileN", so the drawing's name is lost.
    data.truncate(afterRecovery ? data.indexOf("<page") + 20 : recovery + 15);
    QVERIFY(writeFile(copy, data));
    if (!drawingExists)
        QVERIFY(QFile::remove(drawing));

    VeDocument document(nullptr);
    const bool loaded = document.load(copy, true, nullptr);
    // One row loads: the drawing is named in the copy and still exists. Without either there is
    // nothing to fall back on.
    QCOMPARE(loaded, afterRecovery && drawingExists);
    if (afterRecovery) {
        // The drawing was known: the copy goes aside, whole, and the drawing is read.
        QVERIFY(!QFileInfo::exists(copy));
        // Compared with the cut bytes, so setting the copy aside must not alter it.
        QCOMPARE(readFile(document.m_UnusableCopy), data);
        QVERIFY(!document.m_UnusableReason.isEmpty());
        if (loaded) {
            QCOMPARE(document.m_FileName, drawing);
            QVERIFY(!document.isRecovery());
            QCOMPARE(document.at(0)->itemCount(), 2);
        } else {
            QVERIFY(document.m_ErrorText.contains(QStringLiteral("Datei nicht gefunden.")));
        }
    } else {
        // Not even the drawing is known: the copy stays for the caller to ask about.
        QCOMPARE(readFile(copy), data);
        QVERIFY(document.m_UnusableCopy.isEmpty());
    }
}

void TestDocFiles::copyOutsideBackupFolder()
{
    const QString drawing = path("Ventil.vln");
    saveDrawing(drawing, 1);
    VeDocument document(nullptr);
    QVERIFY(document.load(drawing, true, nullptr));
    QVERIFY(document.saveBackup());
    const QString moved = path("kopie.vln");
    // A byte-for-byte copy including the recovery element, so the folder is all that sets it apart
    // from a real recovery copy.
    QVERIFY(QFile::copy(document.backupFileName(), moved));
    // Even a stale element means nothing outside the backup folder.
    setFileTime(drawing, QDateTime::currentDateTime().addDays(-3));

    VeDocument opened(nullptr);
    QVERIFY2(opened.load(moved, true, nullptr), qPrintable(opened.m_ErrorText));
    QVERIFY(!opened.isRecovery());
    QVERIFY(!opened.hasBackup());
    // Opened as a drawing of its own: it keeps its own path and does not take the name from the
    // recovery element.
    QCOMPARE(opened.m_FileName, moved);
    QVERIFY(!opened.m_Modified);
    QVERIFY(QFileInfo::exists(moved));
}

void TestDocFiles::removeBackup()
{
    const QString drawing = path("Rohr.vln");
    saveDrawing(drawing, 1);
    VeDocument document(nullptr);
    QVERIFY(document.load(drawing, true, nullptr));
    // With no copy to remove the result is false.
    QVERIFY(!document.removeBackup());
    QVERIFY(document.saveBackup());
    const QString copy = document.backupFileName();
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(document.removeBackup());
    QVERIFY(!document.hasBackup());
    QVERIFY(!QFileInfo::exists(copy));

    // A copy left by another run is found by its name.
    QVERIFY(writeFile(copy, "x"));
    // hasBackup() is false by now, so the file is found through the name computed from the
    // drawing's path. Its content is no drawing, which does not matter for the removal.
    QVERIFY(document.removeBackup());
    QVERIFY(!QFileInfo::exists(copy));
}

int main(int argc, char *argv[])
{
    // The child modes are settled before Qt Test sees the arguments, which it would not
    // understand. The count 6 covers the program, the mode, path, items, marker and rounds, so the
    // indexes below are in range.
    if (argc == 6 && qstrcmp(argv[1], SAVE_ROUNDS) == 0) {
        QApplication app(argc, argv);
        return saveRounds(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLatin1(argv[4]),
                          QByteArray(argv[5]).toInt());
    }
    if (argc == 6 && qstrcmp(argv[1], SAVE_LIMITED) == 0) {
        QApplication app(argc, argv);
        // The text "1" turns protection on, and the limit is read as a 64-bit number before it
        // becomes an rlim_t.
        return saveLimited(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), qstrcmp(argv[4], "1") == 0,
                           rlim_t(QByteArray(argv[5]).toLongLong()));
    }
    // Program, mode, path and items. This call returns only if a save fails; otherwise the child
    // runs until the parent kills it.
    if (argc == 4 && qstrcmp(argv[1], SAVE_LOOP) == 0) {
        QApplication app(argc, argv);
        return saveLoop(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QApplication app(argc, argv);
    TestDocFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_docfiles.moc"
