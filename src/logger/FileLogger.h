#ifndef FILELOGGER_H
#define FILELOGGER_H

#include "logger/CryptService.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

class AbstractLoggerConfig;
class OsInformationInterface;
class QFile;
class StreamInterface;

// Writes every diagnostic message of the process into a rotating log file, optionally
// scrambled. The state is process-wide; the one instance only exists to be made and deleted.
// Start-up order: instance(), setCryptType(), setPassword(), then install messageHandler.
class FileLogger
{
public:
    static FileLogger *instance();
    ~FileLogger();
    FileLogger(const FileLogger &) = delete;
    FileLogger &operator=(const FileLogger &) = delete;

    static void setCryptType(CryptService::CryptType type);
    // Also closes an open log file, so that the next message reopens it.
    static void setPassword(const QString &password);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void closeOutputFile();

    // The message type's name, left-justified to 10 characters.
    static QString logType(QtMsgType type);

private:
    FileLogger();

    static void createOutputFile();
    static void openOutputFile();
    // 0: readable without a header record, 1: has one, 2: cannot be read, 3: does not divide
    // into whole records.
    static int fileHeaderStatus();
    // Renames a damaged log file, so that the next records begin a fresh one.
    static void putDamagedFileAside();
    static void writeFileHeader();
    static void writeSystemInformation();
    static void writeRecord(const QByteArray &record);
    static void appendRecord(const QByteArray &record);
    static void checkOutputFileSize();
    static void renameFile();
    static void removeOldestFile();
    static void initializeStream();
    static void deleteStream();
    static void initalizeLogTypeMap();
    static QString currentFilePath();

    static FileLogger *m_LoggerInstance;
    static AbstractLoggerConfig *m_ConfigFile;
    static CryptService *m_CryptService;
    static OsInformationInterface *m_OsInformation;
    static QFile *m_OutputFile;
    static StreamInterface *m_Stream;
    static bool m_FirstRun;
    static QMap<int, QString> m_logTypeMap;
};

#endif
