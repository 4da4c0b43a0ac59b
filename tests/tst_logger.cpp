/*
 * Exercises a Qt logger end to end by sending messages to its handler and reading back the log
 * files it leaves on disk. Small helpers set up the singleton logger, feed it a message, divide
 * the log into records, unscramble them and strip the process id and time stamp, so that tests
 * compare only the stable rest of a line. Other tests check the parts underneath: the scrambling
 * service, the two stream writers, the configuration and the system information. Tests share the
 * log folder, the logger singleton, the environment variables and the application's names, so the
 * folder is emptied before a test and the logger deleted after it. Where a test changes shared
 * settings, it puts them back before the final comparisons, because a failed comparison returns at
 * once.
 */
#include "logger/CryptProcessInterface.h"
#include "logger/CryptService.h"
#include "logger/FileDataStream.h"
#include "logger/FileLogger.h"
#include "logger/FileTextStream.h"
#include "logger/LogRecords.h"
#include "logger/LoggerConfig.h"
#include "logger/OsInformationInterface.h"
#include "logger/OsInformationLinux.h"
#include "logger/OsInformationMac.h"
#include "logger/OsInformationService.h"
#include "ChildRun.h"
#include "LocalFileTrap.h"
#include "TestEnvironment.h"
#include "app/VeInstallation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using LogRecords::Record;

namespace {

// Five ASCII characters. The key check in firstMessageWritesThreeRecords counts modulo 5, so a
// password of another length needs a change there too.
const QString PASSWORD = QStringLiteral("k3yZ!");
// 21 characters, which is the 0x15 in the length prefixes expected below. The 12 is the numeric
// value of QDataStream::Qt_4_6, the version the configuration is expected to report.
const QByteArray HEADER_TEXT = "<1><STREAMVERSION:12>";

// Builds a new configuration on each call, so the path follows the organisation name in force at
// that moment. folderNameContainingLogSuffix relies on this.
QString logDir()
{
    LoggerConfig config;
    return config.outputFilePath();
}

QString logPath()
{
    return logDir() + QStringLiteral("/VE-LIN.log");
}

// Fetches the instance before the static setters, so that they meet an existing logger even when
// the previous one has just been deleted. Calling it again after a delete is how the tests imitate
// a new run of the program.
void startLogger(CryptService::CryptType type, const QString &password)
{
    FileLogger::instance();
    FileLogger::setCryptType(type);
    FileLogger::setPassword(password);
}

// The defaults for file, line and function reappear in expected texts as "view (L:120, M:void
// f())". The context only stores the two pointers, so the strings must outlive the call; a null
// pointer is allowed for either.
void logMessage(QtMsgType type, const QString &message, const char *file = "view", int line = 120,
                const char *function = "void f()")
{
    const QMessageLogContext context(file, line, function, "default");
    FileLogger::messageHandler(type, context, message);
}

// A file that does not divide evenly only causes a warning and still returns what was read; it is
// the callers' checks of size and content that fail the test.
QList<Record> records(const QString &path = logPath())
{
    bool ok = false;
    const QList<Record> result = LogRecords::readFile(path, &ok);
    if (!ok)
        qWarning("log file %s does not divide into records", qPrintable(path));
    return result;
}

// Latin-1 turns each byte into exactly one character, so the text is as long as the record and can
// be compared with it position by position.
QString decoded(const Record &record, const QString &password = PASSWORD)
{
    return QString::fromLatin1(LogRecords::unscramble(record.bytes, password));
}

// Splits a log line into process id, time stamp and the rest; false if it is malformed.
bool splitLine(const QString &line, QString *rest)
{
    // The dot must match newlines too: otherwise the closing $ would match just before a final
    // newline and the rest would lose it. Callers compare that newline for scrambled records.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+) \\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\] (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(line);
    // The line must carry this very process's id, so a line written by a child process would be
    // refused. On any failure the caller's rest stays unchanged.
    if (!match.hasMatch() || match.captured(1) != QString::number(QCoreApplication::applicationPid()))
        return false;
    // The stamp is read as local time and may differ from now by up to 60 seconds in either
    // direction, which leaves room for a slow test run.
    const QDateTime time = QDateTime::fromString(match.captured(2), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!time.isValid() || qAbs(time.secsTo(QDateTime::currentDateTime())) > 60)
        return false;
    *rest = match.captured(3);
    return true;
}

// Program name, version and user are fixed by initTestCase; the other values are asked from the
// machine the test runs on. The text stops before the session's start time, which differs from run
// to run.
QString expectedSystemInformationStart()
{
    OsInformationLinux os;
    return QStringLiteral("\nProgram-Name: VE-LIN\nVE-LIN-Version: 2.2.0\nOperating System: ") + os.operationSystem()
           + QStringLiteral("\nArchitecture type: ") + os.computerArchitecture()
           + QStringLiteral(" \nUsername: tester \nComputername: ") + os.computerName()
           + QStringLiteral(" \nVE-LIN-Session started: ");
}

// Eight newlines are the seven in the expected start, the leading one included, plus the one that
// ends the block. A log line glued to the block would raise the count and be noticed.
bool isSystemInformation(const QString &text)
{
    return text.startsWith(expectedSystemInformationStart()) && text.endsWith(QLatin1Char('\n'))
           && text.count(QLatin1Char('\n')) == 8;
}

// A failing check in here returns from this helper only. The test is marked as failed, but its
// caller carries on.
void makeOldFile(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    // Written before the time is set, or closing the file would renew it.
    file.flush();
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// The filter takes regular files only, so a folder named like a log is not counted, nor is a FIFO
// or a device. The tests for those need a filter of their own.
QStringList logFiles()
{
    return QDir(logDir()).entryList(QStringList{QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

// Rotated names carry the time down to the minute. The anchors keep out the current log and the
// files set aside with "_damaged_" in their names.
QStringList rotatedFiles()
{
    static const QRegularExpression rotated(QStringLiteral("^VE-LIN_\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.log$"));
    return logFiles().filter(rotated);
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data. The init and cleanup slots run around each single row, initTestCase once before them
// all.
class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newServiceIsPlain();
    void cryptTypeSelection_data();
    void cryptTypeSelection();
    void xorScrambling_data();
    void xorScrambling();
    void scrambleTwiceGivesDataBack();
    void dataStreamRecordLayout();
    void writersIgnoreClosedDevice();
    void textStreamWritesText();

    void loggerConfigDefaults();
    void loggerConfigPasswordFromInstallation();
    void loggerConfigSetterFirst();
    void macReleaseNames_data();
    void macReleaseNames();
    void osInformation();

    void logTypeNames_data();
    void logTypeNames();
    void lineFormat_data();
    void lineFormat();
    void firstMessageWritesThreeRecords();
    void reopenAfterCloseWritesNoSecondHeader();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void logThatIsNoFileSetAside_data();
    void logThatIsNoFileSetAside();
    void setPasswordReopensWithNewPassword();
    void rotation_data();
    void rotation();
    void rotationTwiceInOneMinute();
    void cleanupKeepsNineFiles();
    void folderNameContainingLogSuffix();
    void scrambledWithoutPasswordWritesNothing();
    void plainLog();
    void installedHandler();
    void nestedMessageDropped();
    void concurrentMessages();
    void messageAfterDestructionIgnored();
    void fullDiskLeavesWholeRecords_data();
    void fullDiskLeavesWholeRecords();
};

void TestLogger::initTestCase()
{
    TestEnvironment::init();
    // Without this, a variable inherited from the caller's environment could supply another
    // password, and loggerConfigDefaults would not see the built-in one.
    qunsetenv("VELIN_INSTALL_SETTINGS");
    // currentUser reports this variable, and the expected system block names this user. A test
    // that changes it must set it back.
    qputenv("USER", "tester");
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
}

// The logger appends to an existing log, so leftovers from an earlier row would upset the record
// counts. A missing folder does no harm here.
void TestLogger::init()
{
    QDir(logDir()).removeRecursively();
}

// Runs after a failed test as well, so an open log file does not carry over into the next row.
void TestLogger::cleanup()
{
    delete FileLogger::instance();
}

// A password is passed although no scrambling is chosen: the plain process must ignore it in both
// directions.
void TestLogger::newServiceIsPlain()
{
    CryptService service;
    QCOMPARE(service.cryptType(), CryptService::NoCrypt);
    QCOMPARE(service.cryptProcess()->encrypt("abc", PASSWORD), QByteArray("abc"));
    QCOMPARE(service.cryptProcess()->decrypt("abc", PASSWORD), QByteArray("abc"));
}

void TestLogger::cryptTypeSelection_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("type");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TestLogger::cryptTypeSelection()
{
    QFETCH(int, requested);
    QFETCH(int, type);
    CryptService service;
    // Starts from XOR so that falling back to plain can be told from ignoring the request: for 2
    // or -1 a setter that ignored the value would leave type 1, while the rows expect 0.
    service.setCryptType(CryptService::XorCrypt);
    service.setCryptType(CryptService::CryptType(requested));
    QCOMPARE(int(service.cryptType()), type);
    const QByteArray out = service.cryptProcess()->encrypt("data", QStringLiteral("p"));
    QCOMPARE(out == QByteArray("data"), type == 0);
}

void TestLogger::xorScrambling_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");

    // With the key 0x41, the bytes 00, 01 and ff become 41, 40 and be. The lengths are given
    // because the literal starts with a zero byte, where a length-less constructor would stop.
    QTest::newRow("one character") << QByteArray("\x00\x01\xff", 3) << QStringLiteral("A")
                                   << QByteArray("\x41\x40\xbe", 3);
    // Ten bytes, three characters: positions 0 1 2 0 1 2 0 1 2 0.
    QTest::newRow("key cycles") << QByteArray(10, '\0') << QStringLiteral("abc") << QByteArray("abcabcabca");
    // The key still cycles over two characters, but the second has no single-byte value, so its
    // positions pass unchanged: x (0x78) XOR a (0x61) gives 0x19, then comes a plain x, and so on.
    QTest::newRow("character above U+00FF leaves its bytes") << QByteArray("xxxx") << QString::fromUtf8("a€")
                                                             << QByteArray("\x19x\x19x", 4);
    // The last character that still fits one byte has the value 0xff and does take part: 0x01 XOR
    // 0xff is 0xfe.
    QTest::newRow("Latin-1 character") << QByteArray("\x01", 1) << QString::fromUtf8("ÿ") << QByteArray("\xfe", 1);
    // An empty password yields no output at all rather than the plain data, so unscrambled text
    // cannot slip out this way. scrambledWithoutPasswordWritesNothing checks the same rule on the
    // whole logger.
    QTest::newRow("empty password gives nothing") << QByteArray("abc") << QString() << QByteArray();
    QTest::newRow("empty data") << QByteArray() << QStringLiteral("abc") << QByteArray();
}

void TestLogger::xorScrambling()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    CryptService service;
    service.setCryptType(CryptService::XorCrypt);
    QCOMPARE(service.cryptProcess()->encrypt(data, password), expected);
}

void TestLogger::scrambleTwiceGivesDataBack()
{
    CryptService service;
    service.setCryptType(CryptService::XorCrypt);
    QByteArray data;
    // Because 7 and 256 have no common factor, the first 256 steps already produce all byte
    // values, zero and those above 0x7f included.
    for (int i = 0; i < 1000; ++i)
        data.append(char(i * 7));
    const QByteArray scrambled = service.cryptProcess()->encrypt(data, PASSWORD);
    QVERIFY(scrambled != data);
    QCOMPARE(scrambled.size(), data.size());
    QCOMPARE(service.cryptProcess()->decrypt(scrambled, PASSWORD), data);
}

// A record is a four-byte length, highest byte first, followed by the bytes themselves, which is
// how QDataStream stores a QByteArray. A text of 57 bytes has the length 0x39 and takes 61 bytes
// in all.
void TestLogger::dataStreamRecordLayout()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FileDataStream stream(QDataStream::Qt_4_6);
    QCOMPARE(stream.version(), QDataStream::Qt_4_6);
    stream.write(&buffer, HEADER_TEXT);
    QCOMPARE(buffer.data(), QByteArray("\x00\x00\x00\x15", 4) + HEADER_TEXT);

    // Clearing the byte array does not move the buffer's position, which still stands at 25 after
    // the first record. Without the seek the next record would land behind a gap.
    buffer.buffer().clear();
    buffer.seek(0);
    const QByteArray line(57, 'x');
    stream.write(&buffer, line);
    QCOMPARE(buffer.data().size(), 61);
    QCOMPARE(buffer.data().left(4), QByteArray("\x00\x00\x00\x39", 4));
    QCOMPARE(buffer.data().mid(4), line);
}

// The buffer is never opened, and the last call passes no device at all. Both writers must return
// quietly, since a logger has nowhere to report its own trouble.
void TestLogger::writersIgnoreClosedDevice()
{
    QBuffer buffer;
    FileDataStream data(QDataStream::Qt_4_6);
    data.write(&buffer, "record");
    FileTextStream text;
    text.write(&buffer, "record");
    data.write(nullptr, "record");
    QVERIFY(buffer.data().isEmpty());
}

// The text goes out exactly as given, with no length in front and no newline added, and the second
// write follows directly behind the first.
void TestLogger::textStreamWritesText()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FileTextStream stream;
    stream.write(&buffer, "first line\n");
    // Flushed by the writer: the text is on the device at once.
    QCOMPARE(buffer.data(), QByteArray("first line\n"));
    stream.write(&buffer, "second\n");
    QCOMPARE(buffer.data(), QByteArray("first line\nsecond\n"));
}

void TestLogger::loggerConfigDefaults()
{
    LoggerConfig config;
    QCOMPARE(config.outputFileName(), QStringLiteral("/VE-LIN.log"));
    QCOMPARE(config.outputFileSuffix(), QStringLiteral(".log"));
    // This location is built from the organisation and application names, which is why
    // initTestCase sets both before any test asks for the log folder.
    QCOMPARE(config.outputFilePath(),
             QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/logs"));
    // 10 * 1024 * 1024 bytes. The rotation tests use the same number as their limit, so changing
    // the default means changing them too.
    QCOMPARE(config.outputFileSize(), 10485760);
    QCOMPARE(config.maxOutputFiles(), 9);
    QCOMPARE(config.dataStreamVersion(), QDataStream::Qt_4_6);
    QCOMPARE(config.password(), QStringLiteral("w7q2m"));
}

void TestLogger::loggerConfigPasswordFromInstallation()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("install.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Logger]\nPassword=qwert\n");
    // Closing writes the buffered text to disk; the settings are read through the file's path, not
    // through this object.
    file.close();
    qputenv("VELIN_INSTALL_SETTINGS", ini.toLocal8Bit());
    LoggerConfig config;
    // The password is looked up when asked for, not when the configuration is built, so this call
    // has to come before the variable is removed. The comparison comes after the removal, so a
    // failure cannot leave the variable set for later tests.
    const QString password = config.password();
    qunsetenv("VELIN_INSTALL_SETTINGS");
    QCOMPARE(password, QStringLiteral("qwert"));
}

// The setter is used before the first read, so the later lookup of the default must not overwrite
// the value that was set.
void TestLogger::loggerConfigSetterFirst()
{
    LoggerConfig config;
    config.setPassword(QStringLiteral("other"));
    QCOMPARE(config.password(), QStringLiteral("other"));
}

// Numbers without a known name, here 0, 1 and 11, give the bare prefix with its trailing blank
// instead of an empty text. The function is static and only maps a number, so the test also runs
// on Linux.
void TestLogger::macReleaseNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << QStringLiteral("Mac OS X Cheetah");
    QTest::newRow("6") << 6 << QStringLiteral("Mac OS X Tiger");
    QTest::newRow("8") << 8 << QStringLiteral("Mac OS X Snowleopard");
    QTest::newRow("10") << 10 << QStringLiteral("Mac OS X Mountainlion");
    QTest::newRow("11") << 11 << QStringLiteral("Mac OS X ");
    QTest::newRow("1") << 1 << QStringLiteral("Mac OS X ");
    QTest::newRow("0") << 0 << QStringLiteral("Mac OS X ");
}

void TestLogger::macReleaseNames()
{
    QFETCH(int, version);
    QFETCH(QString, text);
    QCOMPARE(OsInformationMac::operationSystemName(version), text);
}

void TestLogger::osInformation()
{
    // The service hands out a plain pointer that the caller owns, so it goes into a unique_ptr at
    // once.
    std::unique_ptr<OsInformationInterface> os(OsInformationService::osInformation());
    QVERIFY(dynamic_cast<OsInformationLinux *>(os.get()));
    QCOMPARE(os->operationSystem(), QSysInfo::prettyProductName());
    QVERIFY(os->computerArchitecture().contains(QSysInfo::currentCpuArchitecture()));
    QCOMPARE(os->computerName(), QSysInfo::machineHostName());
    QCOMPARE(os->currentUser(), QStringLiteral("tester"));
    // The variable is restored before the result is compared: a failure in between would leave it
    // unset, and the system block expected by later tests names this user.
    qunsetenv("USER");
    const QString noUser = os->currentUser();
    qputenv("USER", "tester");
    QCOMPARE(noUser, QString());
}

// Names are padded with blanks to ten characters so that the column behind them lines up. Info
// messages are labelled UNKNOWN, and a value outside the enumeration, such as 5, gives ten blanks.
void TestLogger::logTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("DEBUG     ");
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("WARNING   ");
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("CRITICAL  ");
    QTest::newRow("fatal") << int(QtFatalMsg) << QStringLiteral("FATAL     ");
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral("UNKNOWN   ");
    QTest::newRow("5") << 5 << QStringLiteral("          ");
}

void TestLogger::logTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(FileLogger::logType(QtMsgType(type)), name);
}

void TestLogger::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("rest");

    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("no file") << QByteArray("view") << 120
                             << QByteArray("void f()")
                             << QStringLiteral("WARNING    | no file, view (L:120, M:void f())\n");
    // Message and file name contain markers that QString::arg would replace. Filling the line by
    // chained arg calls would put later values into them, so they must come through unchanged.
    QTest::newRow("place markers stay") << int(QtDebugMsg) << QStringLiteral("%1 and %2") << QByteArray("a%1.cpp")
                                        << 7 << QByteArray("g")
                                        << QStringLiteral("DEBUG      | %1 and %2, a%1.cpp (L:7, M:g)\n");
    // Characters outside ASCII become one question mark each, even those that Latin-1 could hold,
    // so the line keeps its number of characters.
    QTest::newRow("umlaut becomes question mark")
        << int(QtCriticalMsg) << QString::fromUtf8("Größe ok") << QByteArray("x.cpp") << 1 << QByteArray("h")
        << QStringLiteral("CRITICAL   | Gr??e ok, x.cpp (L:1, M:h)\n");
    QTest::newRow("beyond Latin-1") << int(QtInfoMsg) << QString::fromUtf8("5 €") << QByteArray("x") << 2
                                    << QByteArray("h") << QStringLiteral("UNKNOWN    | 5 ?, x (L:2, M:h)\n");
    // The explicit length 5 carries the zero character into the message. The line then ends the
    // message at that zero, so "cd" is missing while file, line and function still follow.
    QTest::newRow("cut at zero") << int(QtWarningMsg) << QString::fromLatin1("ab\0cd", 5) << QByteArray("x") << 3
                                 << QByteArray("h") << QStringLiteral("WARNING    | ab, x (L:3, M:h)\n");
    // The empty byte arrays are null and reach the handler as null pointers. A fatal message does
    // not end the test, because the handler is called directly and it is Qt's own fatal path that
    // aborts.
    QTest::newRow("empty context") << int(QtFatalMsg) << QStringLiteral("m") << QByteArray() << 0 << QByteArray()
                                   << QStringLiteral("FATAL      | m,  (L:0, M:)\n");
}

void TestLogger::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, function);
    QFETCH(QString, rest);

    startLogger(CryptService::XorCrypt, PASSWORD);
    // constData of a null byte array points to an empty string, not to null, so null has to be
    // tested for and passed on separately.
    logMessage(QtMsgType(type), message, file.isNull() ? nullptr : file.constData(), line,
               function.isNull() ? nullptr : function.constData());
    const QList<Record> all = records();
    // The first message of a new log leaves three records: the header, the system block and the
    // line itself.
    QCOMPARE(all.size(), 3);
    QString actualRest;
    QVERIFY2(splitLine(decoded(all.last()), &actualRest), qPrintable(decoded(all.last())));
    QCOMPARE(actualRest, rest);
}

void TestLogger::firstMessageWritesThreeRecords()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtWarningMsg, QStringLiteral("no file"));

    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Header record: length 0x15 and the text, unscrambled.
    QCOMPARE(bytes.left(25), QByteArray("\x00\x00\x00\x15", 4) + HEADER_TEXT);

    bool ok = false;
    // The flag confirms that the lengths divide the whole file, with no bytes left over behind the
    // last record.
    const QList<Record> all = LogRecords::split(bytes, &ok);
    QVERIFY(ok);
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).bytes, HEADER_TEXT);
    QVERIFY2(isSystemInformation(decoded(all.at(1))), qPrintable(decoded(all.at(1))));
    // Scrambled, not plain.
    QVERIFY(!all.at(1).bytes.contains("Program-Name"));

    const QString line = decoded(all.at(2));
    // Scrambling keeps the length, so the stored length equals the number of characters in the
    // line, newline included.
    QCOMPARE(int(all.at(2).length), line.size());
    QString rest;
    QVERIFY(splitLine(line, &rest));
    QCOMPARE(rest, QStringLiteral("WARNING    | no file, view (L:120, M:void f())\n"));
    // Byte i of the record is XORed with password character i mod 5.
    const QByteArray plain = line.toLatin1();
    for (int i = 0; i < plain.size(); ++i)
        QCOMPARE(char(all.at(2).bytes.at(i) ^ plain.at(i)), char(PASSWORD.at(i % 5).unicode()));
    QVERIFY(!bytes.contains(PASSWORD.toLatin1()));
}

// Closing twice must be harmless, and the next message opens the file again. The reopened log gets
// a second system block but no second header, which makes five records: header, block, one, block,
// two.
void TestLogger::reopenAfterCloseWritesNoSecondHeader()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("one"));
    FileLogger::closeOutputFile();
    FileLogger::closeOutputFile();
    logMessage(QtDebugMsg, QStringLiteral("two"));

    const QList<Record> all = records();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.at(0).bytes, HEADER_TEXT);
    QVERIFY(isSystemInformation(decoded(all.at(1))));
    QVERIFY(decoded(all.at(2)).contains(QStringLiteral("| one,")));
    QVERIFY(isSystemInformation(decoded(all.at(3))));
    QVERIFY(decoded(all.at(4)).contains(QStringLiteral("| two,")));
}

// Three ways to break the division into records. A stray x in front turns the first length into
// 0x78000000, far beyond the file; cutting three bytes leaves the last record shorter than its
// length says; one extra byte at the end is too short to be a length.
void TestLogger::damagedFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("cut");
    QTest::newRow("stray byte before the header") << QByteArray("x") << QByteArray() << 0;
    QTest::newRow("record cut short") << QByteArray() << QByteArray() << 3;
    QTest::newRow("stray byte at the end") << QByteArray() << QByteArray("\x01", 1) << 0;
}

// A log whose records no longer divide the file would hide every record appended behind the
// damage, this run's and every later one's: the next run keeps it aside and begins afresh.
void TestLogger::damagedFileKeptAside()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, cut);
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("earlier run"));
    // Deleting the logger ends the first run and releases the file before it is read and rewritten
    // here.
    delete FileLogger::instance();
    QByteArray damaged;
    {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        damaged = before + file.readAll() + after;
        damaged.chop(cut);
    }
    {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }

    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("this run"));
    const QList<Record> all = records();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).bytes, HEADER_TEXT);
    QVERIFY(decoded(all.at(2)).contains(QStringLiteral("| this run,")));

    // The file set aside keeps the .log suffix, otherwise this listing would not show it. Its
    // content must be the damaged bytes unchanged, so nothing that could still be recovered is
    // lost.
    const QStringList aside = logFiles().filter(QStringLiteral("_damaged_"));
    QCOMPARE(aside.size(), 1);
    QFile kept(logDir() + QLatin1Char('/') + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
}

void TestLogger::logThatIsNoFileSetAside_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<int>("type");
    QTest::newRow("FIFO, scrambled") << true << int(CryptService::XorCrypt);
    QTest::newRow("FIFO, plain") << true << int(CryptService::NoCrypt);
    QTest::newRow("link to /dev/zero, scrambled") << false << int(CryptService::XorCrypt);
    QTest::newRow("link to /dev/zero, plain") << false << int(CryptService::NoCrypt);
}

// A FIFO in the log's place would block the first message for good, a device would be read
// without end; the logger moves it aside and begins a file of its own. In a child process,
// which such a logger would hang.
void TestLogger::logThatIsNoFileSetAside()
{
    QFETCH(bool, fifo);
    QFETCH(int, type);
    // init has removed the folder and no logger has run yet, so nothing else would have created it
    // for the FIFO or the link.
    QVERIFY(QDir().mkpath(logDir()));
    // Declared outside the branch so that the object lives until the child run is over.
    std::unique_ptr<LocalFileTrap> trap;
    if (fifo) {
        trap = std::make_unique<LocalFileTrap>(logPath());
        QVERIFY(trap->isValid());
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), logPath()));
    }
    ChildRun::Options options;
    options.seconds = 60;
    const ChildRun::Outcome outcome = ChildRun::run(
        [&] {
            startLogger(CryptService::CryptType(type), PASSWORD);
            logMessage(QtDebugMsg, QStringLiteral("this run"));
            // Deleting the logger first closes the log, so the size is taken from the finished
            // file.
            delete FileLogger::instance();
            const QFileInfo log(logPath());
            // QDir::System is needed because a FIFO or a device is not a regular file, so logFiles
            // would miss it.
            const QStringList aside = QDir(logDir()).entryList({QStringLiteral("*_damaged_*")}, QDir::Files | QDir::System);
            // isFile follows links, hence the separate test for a link: the log must now be a
            // regular file of its own with something in it.
            return log.isFile() && !log.isSymLink() && log.size() > 0 && aside.size() == 1;
        },
        options);
    // Comparing the descriptions instead of the bare values makes a failure readable in the test
    // output.
    QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
}

// A new password takes effect with a newly opened file. The old records stay under the old
// password, and the next message adds a system block under the new one, with no second header, so
// the log then needs two passwords to be read.
void TestLogger::setPasswordReopensWithNewPassword()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("one"));
    FileLogger::setPassword(QStringLiteral("zz"));
    logMessage(QtDebugMsg, QStringLiteral("two"));

    const QList<Record> all = records();
    QCOMPARE(all.size(), 5);
    QVERIFY(decoded(all.at(2)).contains(QStringLiteral("| one,")));
    QVERIFY(isSystemInformation(decoded(all.at(3), QStringLiteral("zz"))));
    QVERIFY(decoded(all.at(4), QStringLiteral("zz")).contains(QStringLiteral("| two,")));
}

// The size is compared before the record is written, and reaching the limit is enough. A file one
// byte short still takes the next record and so ends up above the limit.
void TestLogger::rotation_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("one byte below the limit") << qint64(10485759) << false;
    QTest::newRow("exactly the limit") << qint64(10485760) << true;
    QTest::newRow("above the limit") << qint64(10485761) << true;
}

void TestLogger::rotation()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);

    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("first"));
    // Grows the file behind the logger's back while the logger has it open. The added bytes are
    // zeros, so a large log need not be written message by message.
    QVERIFY(QFile::resize(logPath(), size));
    logMessage(QtDebugMsg, QStringLiteral("second"));

    const QStringList rotatedNames = rotatedFiles();
    if (!rotated) {
        QVERIFY(rotatedNames.isEmpty());
        QVERIFY(QFileInfo(logPath()).size() > size);
        return;
    }
    QCOMPARE(rotatedNames.size(), 1);
    // The rotated file has kept its exact size, which shows that the second record did not go into
    // it.
    QCOMPARE(QFileInfo(logDir() + QLatin1Char('/') + rotatedNames.first()).size(), size);
    // The new file begins with the record that caused the rotation: no header, no system block.
    const QList<Record> all = records();
    QCOMPARE(all.size(), 1);
    QVERIFY(decoded(all.first()).contains(QStringLiteral("| second,")));

    logMessage(QtDebugMsg, QStringLiteral("third"));
    QCOMPARE(records().size(), 2);
}

void TestLogger::rotationTwiceInOneMinute()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("first"));
    QVERIFY(QFile::resize(logPath(), 10485760));
    logMessage(QtDebugMsg, QStringLiteral("second"));
    QCOMPARE(rotatedFiles().size(), 1);

    // Make sure the next rotation's name is taken, whichever minute it falls into.
    const QDateTime now = QDateTime::currentDateTime();
    // Two names are enough: the rotation follows within moments, so it falls into this minute or
    // the next. The name of the current minute may already belong to the first rotation's file,
    // and that one is left as it is.
    for (const QDateTime &time : {now, now.addSecs(60)}) {
        QFile taken(logDir() + QStringLiteral("/VE-LIN_") + time.toString(QStringLiteral("yyyy-MM-dd-hh-mm"))
                    + QStringLiteral(".log"));
        if (!taken.exists()) {
            QVERIFY(taken.open(QIODevice::WriteOnly));
            taken.write("taken");
        }
    }
    const QStringList before = logFiles();
    QVERIFY(QFile::resize(logPath(), 10485760));
    logMessage(QtDebugMsg, QStringLiteral("third"));
    logMessage(QtDebugMsg, QStringLiteral("fourth"));
    // The renames failed; writing went on in the over-size file.
    QCOMPARE(logFiles(), before);
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 10485760);
    QVERIFY(file.seek(10485760));
    // The file was resized to exactly this offset, so the records appended afterwards begin here
    // and can be divided without the padding in front of them.
    const QList<Record> tail = LogRecords::split(file.readAll());
    QCOMPARE(tail.size(), 2);
    QVERIFY(decoded(tail.at(0)).contains(QStringLiteral("| third,")));
    QVERIFY(decoded(tail.at(1)).contains(QStringLiteral("| fourth,")));
}

void TestLogger::cleanupKeepsNineFiles()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    // Opens the log before the old files exist, so that the count below starts at twelve: the
    // current log and eleven old ones.
    logMessage(QtDebugMsg, QStringLiteral("open"));

    const QDateTime now = QDateTime::currentDateTime();
    // The higher the number, the older the file: old-01 is one hour old, old-11 eleven hours. So
    // old-11, old-10 and old-09 must go first.
    for (int i = 1; i <= 11; ++i)
        makeOldFile(logDir() + QStringLiteral("/old-%1.log").arg(i, 2, 10, QLatin1Char('0')), now.addSecs(-3600 * i));
    // Neither a folder nor another suffix counts.
    QVERIFY(QDir(logDir()).mkdir(QStringLiteral("folder.log")));
    // With its thirty days this is the oldest file in the folder, so a cleanup that ignored the
    // suffix would delete it before the others.
    makeOldFile(logDir() + QStringLiteral("/notes.txt"), now.addDays(-30));
    QCOMPARE(logFiles().size(), 12);

    // Each message removes at most one file, the oldest. Three messages bring the count from
    // twelve to 11, 10 and 9, and the fourth message below must then leave it at nine.
    for (int i = 0; i < 3; ++i) {
        logMessage(QtDebugMsg, QStringLiteral("record"));
        QCOMPARE(logFiles().size(), 11 - i);
    }
    const QStringList left = logFiles();
    QVERIFY(left.contains(QStringLiteral("VE-LIN.log")));
    QVERIFY(!left.contains(QStringLiteral("old-11.log")));
    QVERIFY(!left.contains(QStringLiteral("old-10.log")));
    QVERIFY(!left.contains(QStringLiteral("old-09.log")));
    QVERIFY(left.contains(QStringLiteral("old-08.log")));

    logMessage(QtDebugMsg, QStringLiteral("record"));
    QCOMPARE(logFiles().size(), 9);
    QVERIFY(QFileInfo(logDir() + QStringLiteral("/folder.log")).isDir());
    QVERIFY(QFileInfo::exists(logDir() + QStringLiteral("/notes.txt")));
}

void TestLogger::folderNameContainingLogSuffix()
{
    // The organisation name becomes part of the log folder's path.
    QCoreApplication::setOrganizationName(QStringLiteral("tarvo.logbook"));
    // Kept in a variable because the folder must still be removed further down, after the logger
    // is gone; once the old name is back, logDir gives another path.
    const QString dir = logDir();
    QVERIFY(dir.contains(QStringLiteral(".log")));
    QDir(dir).removeRecursively();

    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("first"));
    // A rotated name made by replacing ".log" throughout the path would also change the folder's
    // name, and the rename would then fail. The rotation has to touch the suffix at the end only.
    QVERIFY(QFile::resize(logPath(), 10485760));
    logMessage(QtDebugMsg, QStringLiteral("second"));
    const QStringList rotatedNames = rotatedFiles();
    const qint64 currentSize = QFileInfo(logPath()).size();
    // Results are collected before this point, and everything is put back before they are
    // compared, since a failing comparison would otherwise leave the changed name to later tests.
    delete FileLogger::instance();
    QDir(dir).removeRecursively();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));

    QCOMPARE(rotatedNames.size(), 1);
    // The new log holds only one short record. Had the rename failed, the file would still be over
    // ten million bytes long.
    QVERIFY(currentSize < 1000);
}

// An empty password that was set on purpose is not replaced by the default one. Messages are
// dropped before the log or even its folder is created, rather than written in plain text.
void TestLogger::scrambledWithoutPasswordWritesNothing()
{
    startLogger(CryptService::XorCrypt, QString());
    logMessage(QtWarningMsg, QStringLiteral("dropped"));
    logMessage(QtCriticalMsg, QStringLiteral("dropped"));
    QVERIFY(!QFileInfo::exists(logPath()));
    QVERIFY(!QFileInfo::exists(logDir()));
}

void TestLogger::plainLog()
{
    startLogger(CryptService::NoCrypt, QString());
    logMessage(QtWarningMsg, QStringLiteral("no file"));
    logMessage(QtDebugMsg, QStringLiteral("next"));

    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith(expectedSystemInformationStart()), qPrintable(text));
    // Without the leading newline, the system block takes entries 0 to 6, the two messages 7 and
    // 8, and the text behind the last newline is the empty entry 9. That makes ten, and shows that
    // a plain log has no header.
    QStringList lines = text.mid(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.last(), QString());
    QString rest;
    QVERIFY(splitLine(lines.at(7), &rest));
    QCOMPARE(rest, QStringLiteral("WARNING    | no file, view (L:120, M:void f())"));
    QVERIFY(splitLine(lines.at(8), &rest));
    QCOMPARE(rest, QStringLiteral("DEBUG      | next, view (L:120, M:void f())"));
    QVERIFY(!text.contains(QStringLiteral("w7q2m")));
}

void TestLogger::installedHandler()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    const QtMessageHandler previous = qInstallMessageHandler(FileLogger::messageHandler);
    qWarning("installed %d", 7);
    qDebug() << "streamed";
    // Restored before the checks, so that warnings from the test itself do not end up in the log
    // being examined.
    qInstallMessageHandler(previous);

    const QList<Record> all = records();
    QCOMPARE(all.size(), 4);
    // The comparison stops behind the message, because whether Qt fills in file and function
    // depends on how the program is built.
    QVERIFY(decoded(all.at(2)).contains(QStringLiteral("WARNING    | installed 7, ")));
    QVERIFY(decoded(all.at(3)).contains(QStringLiteral("DEBUG      | streamed, ")));
}

void TestLogger::nestedMessageDropped()
{
    // The default password is read lazily, inside the handler's first record. A stored value
    // of a type the program does not know makes that read emit a warning of its own, which
    // comes back into the installed handler while it is at work.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("install.ini"));
    const QString probeIni = dir.filePath(QStringLiteral("probe.ini"));
    for (const QString &path : {ini, probeIni}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Logger]\nPassword=\"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6Zombie\\0)\"\n");
    }
    // A copy shows that the read warns (the settings cache their files, so not the same one).
    const QByteArray nested = "QVariant::load: unknown user type with name Zombie.";
    qputenv("VELIN_INSTALL_SETTINGS", probeIni.toLocal8Bit());
    // Qt Test fails the test if this announced warning does not come, which proves that reading
    // such a value really emits it.
    QTest::ignoreMessage(QtWarningMsg, nested.constData());
    const QString probe = Ve::logPassword();
    qputenv("VELIN_INSTALL_SETTINGS", ini.toLocal8Bit());

    // startLogger is not used here: it sets a password, and then the default would never be read
    // and no nested warning would arise.
    FileLogger::instance();
    FileLogger::setCryptType(CryptService::NoCrypt);
    // The nested warning reaches the logger only through the installed handler, while the two
    // messages below go to it directly.
    const QtMessageHandler previous = qInstallMessageHandler(FileLogger::messageHandler);
    // Called directly, as a forwarding handler would: the toolkit's own recursion guard is
    // not in the way, so only the logger's can keep it from locking itself out.
    logMessage(QtWarningMsg, QStringLiteral("outer"));
    logMessage(QtDebugMsg, QStringLiteral("after"));
    qInstallMessageHandler(previous);
    qunsetenv("VELIN_INSTALL_SETTINGS");
    QVERIFY(probe.isEmpty());

    QFile log(logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The nested warning is lost on purpose, while the outer message and the one after it are
    // written whole. A logger that waited for its own lock would hang here instead of failing.
    QVERIFY2(!text.contains(QString::fromLatin1(nested)), qPrintable(text));
    QVERIFY(text.startsWith(expectedSystemInformationStart()));
    const QStringList lines = text.mid(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    QString rest;
    QVERIFY(splitLine(lines.at(7), &rest));
    QCOMPARE(rest, QStringLiteral("WARNING    | outer, view (L:120, M:void f())"));
    QVERIFY(splitLine(lines.at(8), &rest));
    QCOMPARE(rest, QStringLiteral("DEBUG      | after, view (L:120, M:void f())"));
}

void TestLogger::concurrentMessages()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    const int threads = 4;
    const int perThread = 200;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop changes t while the workers
        // still need theirs. perThread is a constant and needs no capture.
        workers.append(QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                logMessage(QtDebugMsg, QStringLiteral("thread %1 message %2").arg(t).arg(i));
        }));
    }
    for (QThread *worker : workers)
        worker->start();
    for (QThread *worker : workers) {
        worker->wait();
        delete worker;
    }

    const QList<Record> all = records();
    // 4 * 200 messages plus one header and one system block make 802 records. Fewer would mean
    // lost messages, more would mean that several threads had each opened the log anew.
    QCOMPARE(all.size(), 2 + threads * perThread);
    QSet<QString> seen;
    static const QRegularExpression pattern(QStringLiteral("^DEBUG      \\| (thread \\d+ message \\d+), view"));
    // The order between threads is left open. Matching each whole line shows that no two were
    // mixed, and 800 different texts show that none was written twice in place of another.
    for (int i = 2; i < all.size(); ++i) {
        QString rest;
        QVERIFY(splitLine(decoded(all.at(i)), &rest));
        const QRegularExpressionMatch match = pattern.match(rest);
        QVERIFY2(match.hasMatch(), qPrintable(rest));
        seen.insert(match.captured(1));
    }
    QCOMPARE(seen.size(), threads * perThread);
}

// After the delete, neither a message nor a close may bring a logger back to life: the size would
// grow if the message were written. Messages can still arrive this late while a program shuts
// down.
void TestLogger::messageAfterDestructionIgnored()
{
    startLogger(CryptService::XorCrypt, PASSWORD);
    logMessage(QtDebugMsg, QStringLiteral("before"));
    delete FileLogger::instance();
    const qint64 size = QFileInfo(logPath()).size();
    logMessage(QtDebugMsg, QStringLiteral("after"));
    FileLogger::closeOutputFile();
    QCOMPARE(QFileInfo(logPath()).size(), size);
}

void TestLogger::fullDiskLeavesWholeRecords_data()
{
    QTest::addColumn<int>("cryptType");
    QTest::newRow("scrambled") << int(CryptService::XorCrypt);
    QTest::newRow("plain") << int(CryptService::NoCrypt);
}

void TestLogger::fullDiskLeavesWholeRecords()
{
    QFETCH(int, cryptType);
    startLogger(CryptService::CryptType(cryptType), PASSWORD);
    logMessage(QtWarningMsg, QStringLiteral("before"));
    const qint64 before = QFileInfo(logPath()).size();
    QVERIFY(before > 0);

    // A file size limit stands in for the full disk: the next record fits only in part.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Leaves room for 40 bytes while the record needs more than 300. Only the soft limit is
    // lowered, so it can be raised again without special rights.
    limited.rlim_cur = rlim_t(before + 40);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    logMessage(QtWarningMsg, QStringLiteral("torn ") + QString(300, QLatin1Char('x')));
    // Measured right after the torn write, then limit and signal handler are restored before any
    // comparison. The size must be back at its old value, so the part that did fit has been
    // removed again.
    const qint64 during = QFileInfo(logPath()).size();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(during, before);
    logMessage(QtWarningMsg, QStringLiteral("after"));
    // Only the last record and the absence of the torn one are checked, not the number of records,
    // so the logger is free to reopen the file and add another system block after the failure.
    if (cryptType == CryptService::XorCrypt) {
        const QList<Record> all = records();
        QVERIFY(!all.isEmpty());
        QVERIFY2(decoded(all.last()).contains(QStringLiteral("| after, view")), qPrintable(decoded(all.last())));
        for (const Record &record : all)
            QVERIFY(!decoded(record).contains(QStringLiteral("torn")));
    } else {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().contains(QStringLiteral("| after, view")), qPrintable(lines.last()));
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("torn")));
    }
}

// Creates a QCoreApplication only, so the tests run without a display. The include behind it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
