#ifndef ABSTRACTLOGGERCONFIG_H
#define ABSTRACTLOGGERCONFIG_H

#include "logger/AbstractConfig.h"

#include <QDataStream>
#include <QString>

// The file logger's settings. The application name must be set before one is made: the
// log file is named after it.
class AbstractLoggerConfig : public AbstractConfig
{
    Q_OBJECT

public:
    AbstractLoggerConfig();

    QDataStream::Version dataStreamVersion();
    // The most log files left in the log folder, the current one included.
    int maxOutputFiles();
    // "/" + application name + suffix, ready to be appended to outputFilePath().
    QString outputFileName();
    // The log folder, without a closing "/".
    QString outputFilePath();
    // Size in bytes at which the current file is rotated.
    int outputFileSize();
    QString outputFileSuffix();
    QString password();
    void setPassword(const QString &password);

protected:
    QDataStream::Version m_DataStreamVersion;
    int m_MaxOutputFiles;
    QString m_OutputFileSuffix;
    QString m_OutputFileName;
    QString m_OutputFilePath;
    int m_OutputFileSize;
    QString m_Password;
};

#endif
