/*
 * Fills the log settings with defaults in the constructor; each accessor first lets init() run
 * once, so a subclass can replace the defaults before a value is read.
 */
#include "logger/AbstractLoggerConfig.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
const QString DIR_SEPARATOR = QStringLiteral("/");
const QString DEFAULT_LOG_DIRECTORY = QStringLiteral("/logs");
}

AbstractLoggerConfig::AbstractLoggerConfig()
{
    // A fixed stream version keeps the format the same under newer Qt versions.
    m_DataStreamVersion = QDataStream::Qt_4_6;
    m_MaxOutputFiles = 9;
    m_OutputFileSuffix = QStringLiteral(".log");
    // An application named demo gives "/demo.log"; a suffix changed later does not alter this
    // name.
    m_OutputFileName = DIR_SEPARATOR + QCoreApplication::applicationName() + m_OutputFileSuffix;
    m_OutputFilePath = QStandardPaths::writableLocation(QStandardPaths::DataLocation) + DEFAULT_LOG_DIRECTORY;
    // 10 MiB, that is 10485760 bytes.
    m_OutputFileSize = 10 * 1024 * 1024;
    m_Password = QString();
}

QDataStream::Version AbstractLoggerConfig::dataStreamVersion()
{
    checkInitialized();
    return m_DataStreamVersion;
}

int AbstractLoggerConfig::maxOutputFiles()
{
    checkInitialized();
    return m_MaxOutputFiles;
}

QString AbstractLoggerConfig::outputFileName()
{
    checkInitialized();
    return m_OutputFileName;
}

QString AbstractLoggerConfig::outputFilePath()
{
    checkInitialized();
    return m_OutputFilePath;
}

int AbstractLoggerConfig::outputFileSize()
{
    checkInitialized();
    return m_OutputFileSize;
}

QString AbstractLoggerConfig::outputFileSuffix()
{
    checkInitialized();
    return m_OutputFileSuffix;
}

QString AbstractLoggerConfig::password()
{
    checkInitialized();
    return m_Password;
}

void AbstractLoggerConfig::setPassword(const QString &password)
{
    // init() runs first, as it could otherwise overwrite the new password at the first read.
    checkInitialized();
    m_Password = password;
}
