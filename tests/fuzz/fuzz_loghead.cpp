// The log file as found when the logger opens it: its records are searched for the header
// before the first message of the session is appended.

#include "FuzzHarness.h"

#include "logger/FileLogger.h"
#include "logger/LoggerConfig.h"

#include <QDir>
#include <QFile>

namespace {

QString logPath()
{
    LoggerConfig config;
    return config.outputFilePath() + config.outputFileName();
}

void startLogger()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    FileLogger::instance();
    FileLogger::setCryptType(CryptService::XorCrypt);
    FileLogger::setPassword(QStringLiteral("fuzz!"));
}

// Puts the data in place of the log file and logs one message, which reopens it.
void logInto(const QByteArray &data)
{
    startLogger();
    FileLogger::closeOutputFile();
    const QString path = logPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        VeFuzz::fail("log file cannot be written");
    file.write(data);
    file.close();
    const QMessageLogContext context("fuzz.cpp", 1, "void fuzz()", "default");
    FileLogger::messageHandler(QtWarningMsg, context, QStringLiteral("Ventil V-12 offen"));
}

QByteArray logContent()
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    logInto(data);
}

QList<QByteArray> seeds()
{
    // Written by the logger itself: a new file, then a second session on top of it.
    logInto(QByteArray());
    const QByteArray first = logContent();
    logInto(first);
    return {first, logContent()};
}

QStringList dictionary()
{
    return {QStringLiteral("<1><STREAMVERSION:12>"), QStringLiteral("<STREAMVERSION"), QStringLiteral("<0>"),
            QString::fromLatin1("\x00\x00\x00\x15", 4), QString::fromLatin1("\xff\xff\xff\xff", 4)};
}

}
