#include "logger/FileLogger.h"

#include "core/VeRegularFile.h"
#include "logger/CryptProcessInterface.h"
#include "logger/FileDataStream.h"
#include "logger/FileTextStream.h"
#include "logger/LoggerConfig.h"
#include "logger/OsInformationInterface.h"
#include "logger/OsInformationService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

FileLogger *FileLogger::m_LoggerInstance = nullptr;
AbstractLoggerConfig *FileLogger::m_ConfigFile = nullptr;
CryptService *FileLogger::m_CryptService = nullptr;
OsInformationInterface *FileLogger::m_OsInformation = nullptr;
QFile *FileLogger::m_OutputFile = nullptr;
StreamInterface *FileLogger::m_Stream = nullptr;
bool FileLogger::m_FirstRun = false;
QMap<int, QString> FileLogger::m_logTypeMap;

namespace {

const QDataStream::Version STREAM_VERSION = QDataStream::Qt_4_6;

// Threads that the toolkit starts may log too, and every record touches the shared file
// and writer; one record at a time.
QMutex &loggerMutex()
{
    static QMutex mutex;
    return mutex;
}

// Set while a thread works on the logger's state: a message that the logger's own file
// calls emit would otherwise re-enter the handler (and dead-lock on the mutex). Such a
// nested message is dropped.
thread_local bool loggerBusy = false;

class LoggerLock
{
public:
    LoggerLock()
        : m_Locker(&loggerMutex())
    {
        loggerBusy = true;
    }
    ~LoggerLock() { loggerBusy = false; }
    LoggerLock(const LoggerLock &) = delete;
    LoggerLock &operator=(const LoggerLock &) = delete;

private:
    QMutexLocker m_Locker;
};

} // namespace

FileLogger::FileLogger()
{
    m_ConfigFile = new LoggerConfig;
    m_CryptService = new CryptService;
    m_OsInformation = OsInformationService::osInformation();
}

FileLogger::~FileLogger()
{
    LoggerLock lock;
    delete m_OutputFile;
    m_OutputFile = nullptr;
    deleteStream();
    delete m_ConfigFile;
    m_ConfigFile = nullptr;
    delete m_OsInformation;
    m_OsInformation = nullptr;
    delete m_CryptService;
    m_CryptService = nullptr;
    m_FirstRun = false;
    if (m_LoggerInstance == this)
        m_LoggerInstance = nullptr;
}

FileLogger *FileLogger::instance()
{
    LoggerLock lock;
    if (!m_LoggerInstance)
        m_LoggerInstance = new FileLogger;
    return m_LoggerInstance;
}

void FileLogger::setCryptType(CryptService::CryptType type)
{
    LoggerLock lock;
    if (!m_CryptService)
        m_CryptService = new CryptService;
    m_CryptService->setCryptType(type);
}

void FileLogger::setPassword(const QString &password)
{
    LoggerLock lock;
    if (!m_ConfigFile)
        return;
    m_ConfigFile->setPassword(password);
    if (m_OutputFile && m_OutputFile->isOpen()) {
        m_OutputFile->close();
        m_FirstRun = false;
    }
}

void FileLogger::closeOutputFile()
{
    LoggerLock lock;
    if (m_OutputFile && m_OutputFile->isOpen()) {
        m_OutputFile->close();
        m_FirstRun = false;
    }
}

QString FileLogger::logType(QtMsgType type)
{
    if (m_logTypeMap.isEmpty())
        initalizeLogTypeMap();
    return m_logTypeMap.value(int(type)).leftJustified(10, QLatin1Char(' '));
}

void FileLogger::initalizeLogTypeMap()
{
    m_logTypeMap.insert(QtDebugMsg, QStringLiteral("DEBUG"));
    m_logTypeMap.insert(QtWarningMsg, QStringLiteral("WARNING"));
    m_logTypeMap.insert(QtCriticalMsg, QStringLiteral("CRITICAL"));
    m_logTypeMap.insert(QtFatalMsg, QStringLiteral("FATAL"));
    m_logTypeMap.insert(QtInfoMsg, QStringLiteral("UNKNOWN"));
}

void FileLogger::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (loggerBusy)
        return;
    LoggerLock lock;
    // After the logger has gone, messages are ignored.
    if (!m_ConfigFile || !m_CryptService)
        return;

    const QString password = m_ConfigFile->password();
    if (password.isEmpty() && m_CryptService->cryptType() != CryptService::NoCrypt)
        return;

    // The message goes through Latin-1 and is read back as UTF-8: ASCII passes, anything
    // else arrives as a question mark. Filled in last, so markers in it stay as written.
    QByteArray text = message.toLatin1();
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QString line = QStringLiteral("%1 [%2] %3 | %4")
                       .arg(QString::number(QCoreApplication::applicationPid()),
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                            logType(type), QString::fromUtf8(text));
    line += QStringLiteral(", %1 (L:%2, M:%3)")
                .arg(QString::fromUtf8(context.file), QString::number(context.line),
                     QString::fromUtf8(context.function));
    line += QLatin1Char('\n');

    const QByteArray record = m_CryptService->cryptProcess()->encrypt(line.toLatin1(), password);

    if (!m_FirstRun)
        createOutputFile();
    writeRecord(record);
}

QString FileLogger::currentFilePath()
{
    return m_ConfigFile->outputFilePath() + m_ConfigFile->outputFileName();
}

void FileLogger::createOutputFile()
{
    // A FIFO would block the first record for good, a link to a device swallow them all.
    if (VeRegularFile::isOther(currentFilePath()))
        putDamagedFileAside();
    // Records appended behind damage (a stray byte, a cut record) could never be read again,
    // nor could those of every later run: the damaged file is kept aside, a fresh one begun.
    if (m_CryptService->cryptType() != CryptService::NoCrypt && fileHeaderStatus() == 3)
        putDamagedFileAside();
    openOutputFile();
    m_FirstRun = true;
    if (m_CryptService->cryptType() != CryptService::NoCrypt && fileHeaderStatus() == 0)
        writeFileHeader();
    writeSystemInformation();
}

void FileLogger::openOutputFile()
{
    if (!QDir().mkpath(m_ConfigFile->outputFilePath()))
        return;
    delete m_OutputFile;
    m_OutputFile = new QFile(currentFilePath());
    // Unbuffered: a record that does not fit must not linger in a buffer and come out later.
    m_OutputFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

int FileLogger::fileHeaderStatus()
{
    QFile file(currentFilePath());
    if (!file.exists())
        return 2;
    // A file far beyond its rotation size is not the logger's own.
    const qint64 bound = qMax<qint64>(VeRegularFile::smallFileBound, 4 * qint64(m_ConfigFile->outputFileSize()));
    if (!VeRegularFile::open(file, QIODevice::ReadOnly, bound))
        return VeRegularFile::refusal(file.fileName(), bound).isEmpty() ? 2 : 3;
    QDataStream stream(&file);
    stream.setVersion(STREAM_VERSION);
    bool header = false;
    while (!stream.atEnd()) {
        QByteArray record;
        stream >> record;
        if (stream.status() != QDataStream::Ok)
            return 3;
        header = header || record.contains("<STREAMVERSION");
    }
    return header ? 1 : 0;
}

void FileLogger::putDamagedFileAside()
{
    const QString suffix = m_ConfigFile->outputFileSuffix();
    QString base = currentFilePath();
    if (base.endsWith(suffix))
        base.chop(suffix.size());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    QString target = base + QStringLiteral("_damaged_") + stamp + suffix;
    for (int n = 2; QFile::exists(target) && n < 100; ++n)
        target = base + QStringLiteral("_damaged_") + stamp + QLatin1Char('_') + QString::number(n) + suffix;
    if (!QFile::rename(currentFilePath(), target))
        QFile::remove(currentFilePath());
}

void FileLogger::writeFileHeader()
{
    deleteStream();
    auto *stream = new FileDataStream(STREAM_VERSION);
    m_Stream = stream;
    const QString header = QStringLiteral("<%1><STREAMVERSION:%2>")
                               .arg(int(m_CryptService->cryptType()))
                               .arg(int(stream->version()));
    appendRecord(header.toLatin1());
}

void FileLogger::writeSystemInformation()
{
    const QString name = QCoreApplication::applicationName();
    // Joined, not filled in with arg(): user and host names may hold place markers.
    const QString block = QStringLiteral("\nProgram-Name: ") + name + QStringLiteral("\n") + name
                          + QStringLiteral("-Version: ") + QCoreApplication::applicationVersion()
                          + QStringLiteral("\nOperating System: ") + m_OsInformation->operationSystem()
                          + QStringLiteral("\nArchitecture type: ") + m_OsInformation->computerArchitecture()
                          + QStringLiteral(" \nUsername: ") + m_OsInformation->currentUser()
                          + QStringLiteral(" \nComputername: ") + m_OsInformation->computerName()
                          + QStringLiteral(" \n") + name + QStringLiteral("-Session started: ")
                          + QDateTime::currentDateTime().toString(Qt::TextDate) + QStringLiteral("\n");
    writeRecord(m_CryptService->cryptProcess()->encrypt(block.toLatin1(), m_ConfigFile->password()));
}

void FileLogger::writeRecord(const QByteArray &record)
{
    checkOutputFileSize();
    initializeStream();
    appendRecord(record);
}

void FileLogger::appendRecord(const QByteArray &record)
{
    if (!m_OutputFile || !m_OutputFile->isOpen())
        return;
    // The record is framed in memory and goes out in one write. A short write (a full disk)
    // is cut off again, so that the file ends with the last whole record and the records
    // written once there is space again can still be read.
    QByteArray framed;
    QBuffer buffer(&framed);
    buffer.open(QIODevice::WriteOnly);
    m_Stream->write(&buffer, record);
    const qint64 size = m_OutputFile->size();
    if (m_OutputFile->write(framed) != framed.size()) {
        m_OutputFile->resize(size);
        m_OutputFile->unsetError();
    }
}

void FileLogger::checkOutputFileSize()
{
    if (!m_OutputFile)
        return;
    if (m_OutputFile->size() >= m_ConfigFile->outputFileSize()) {
        renameFile();
        openOutputFile();
    }
    removeOldestFile();
}

void FileLogger::renameFile()
{
    // Only the file name's own suffix goes: a folder such as "my.logs" must stay intact.
    const QString suffix = m_ConfigFile->outputFileSuffix();
    QString base = m_OutputFile->fileName();
    if (base.endsWith(suffix))
        base.chop(suffix.size());
    const QString target = base + QLatin1Char('_')
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm")) + suffix;
    m_OutputFile->rename(target);
    m_OutputFile->close();
}

void FileLogger::removeOldestFile()
{
    QDir dir(m_ConfigFile->outputFilePath());
    const QStringList filter{QLatin1Char('*') + m_ConfigFile->outputFileSuffix()};
    const QDir::Filters kinds = QDir::Files | QDir::CaseSensitive;
    // This runs before every record: count first, and only sort by time (a stat and a
    // local-time conversion per file) when there is something to remove.
    if (dir.entryList(filter, kinds, QDir::Unsorted).size() <= m_ConfigFile->maxOutputFiles())
        return;
    const QFileInfoList files = dir.entryInfoList(filter, kinds, QDir::Time);
    if (files.size() > m_ConfigFile->maxOutputFiles() && files.last().isFile())
        QFile::remove(files.last().absoluteFilePath());
}

void FileLogger::initializeStream()
{
    deleteStream();
    if (m_CryptService->cryptType() != CryptService::NoCrypt)
        m_Stream = new FileDataStream(STREAM_VERSION);
    else
        m_Stream = new FileTextStream;
}

void FileLogger::deleteStream()
{
    delete m_Stream;
    m_Stream = nullptr;
}
