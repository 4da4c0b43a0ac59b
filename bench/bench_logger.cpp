// Messages per second through the file logger into a scrambled log, with nine old log files
// in the folder (the clean-up lists the folder before every record).
#include "logger/FileLogger.h"
#include "logger/LoggerConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Wipes the folder and fills it with nine files of 4096 bytes, so that a run never starts with the
// logs of the run before it.
void prepareFolder(const QString &dir)
{
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= 9; ++i) {
        QFile file(dir + QStringLiteral("/VE-LIN_old-%1.log").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(4096, 'x'));
        // Flushed before the time is set: bytes still in the buffer would be written at close and
        // stamp the file with the present time.
        file.flush();
        // File 1 is one hour old and file 9 nine hours (32400 s), so each file has its own age.
        file.setFileTime(now.addSecs(-3600 * i), QFileDevice::FileModificationTime);
    }
}

void run(CryptService::CryptType type, const char *label, int count)
{
    LoggerConfig config;
    const QString dir = config.outputFilePath();
    prepareFolder(dir);

    FileLogger::instance();
    FileLogger::setCryptType(type);
    FileLogger::setPassword(QStringLiteral("k3yZ!"));
    const QMessageLogContext context("src/VeDocument.cpp", 1234, "bool VeDocument::load(const QString &)", "default");
    const QString message = QStringLiteral("Seite 3 konnte nicht gelesen werden: unerwartetes Element \"pen\"");

    QElapsedTimer clock;
    clock.start();
    // Calls the handler directly, which keeps the cost of qWarning() and of Qt's message dispatch
    // out of the figure.
    for (int i = 0; i < count; ++i)
        FileLogger::messageHandler(QtWarningMsg, context, message);
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Deleted after the clock is read, so the teardown is not timed, and before the file size is
    // taken.
    delete FileLogger::instance();

    const qint64 bytes = QFileInfo(dir + QStringLiteral("/VE-LIN.log")).size();
    const int files = QDir(dir).entryList(QStringList{QStringLiteral("*.log")}, QDir::Files).size();
    std::printf("%-10s %8d messages in %7.3f s: %10.0f messages/s, %6.1f MB/s, %d log files left\n", label, count,
                seconds, count / seconds, bytes / seconds / 1e6, files);
}

} // namespace

int main(int argc, char *argv[])
{
    // Keep away from the user's own log folder.
    QTemporaryDir home;
    // Set before the application object and the first path lookup, since Qt derives its standard
    // data folders from these variables. The temporary folder goes away when main returns.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));

    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    run(CryptService::XorCrypt, "scrambled", count);
    run(CryptService::NoCrypt, "plain", count);
    return 0;
}
