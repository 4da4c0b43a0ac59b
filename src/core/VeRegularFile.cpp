#include "core/VeRegularFile.h"

#include "core/FileUtility.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString notRegularText()
{
    return QCoreApplication::translate("VeRegularFile", "Dies ist keine gewöhnliche Datei; sie wird nicht gelesen.");
}

QString tooLargeText(qint64 bound)
{
    return QCoreApplication::translate("VeRegularFile", "Die Datei ist größer als %1 MB; sie wird nicht gelesen.")
        .arg(bound / (1024 * 1024));
}

QString typeRefusal(const struct stat &info, qint64 bound)
{
    if (!S_ISREG(info.st_mode))
        return notRegularText();
    if (info.st_size > bound)
        return tooLargeText(bound);
    return QString();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// What the name points at now, seen through a descriptor of its own: only a name that the
// system calls a regular file is opened at all (opening a device may do something), and then
// without blocking, so that a FIFO put in its place meanwhile cannot hang the caller either.
bool checkedStat(const QString &path, qint64 bound, struct stat &info, QString *error)
{
    const QString refusal = VeRegularFile::refusal(path, bound);
    if (!refusal.isEmpty()) {
        setError(error, refusal);
        return false;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, FileUtility::systemErrorText(errno));
        return false;
    }
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    const QString now = known ? typeRefusal(info, bound) : notRegularText();
    setError(error, now);
    return now.isEmpty();
}

}

QString VeRegularFile::refusal(const QString &path, qint64 bound)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return typeRefusal(info, bound);
}

bool VeRegularFile::open(QFile &file, QIODevice::OpenMode mode, qint64 bound, QString *error)
{
    struct stat checked;
    if (!checkedStat(file.fileName(), bound, checked, error))
        return false;
    // The toolkit opens the file by its name again; had the name been pointed elsewhere in
    // between, the file opened would not be the one checked.
    if (!file.open(mode)) {
        setError(error, FileUtility::systemErrorText(errno));
        return false;
    }
    struct stat opened;
    if (::fstat(file.handle(), &opened) != 0 || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino) {
        file.close();
        setError(error, notRegularText());
        return false;
    }
    return true;
}

bool VeRegularFile::read(const QString &path, qint64 bound, QByteArray &data, QString *error)
{
    QFile file(path);
    return open(file, QIODevice::ReadOnly, bound, error) && readAll(file, bound, data, error);
}

bool VeRegularFile::readAll(QFileDevice &file, qint64 bound, QByteArray &data, QString *error)
{
    data.clear();
    // In pieces: a read of the bound at once would take all of it in memory first.
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0 || file.error() != QFileDevice::NoError) {
            setError(error, FileUtility::systemErrorText(errno));
            data.clear();
            return false;
        }
        if (got == 0)
            return true;
        if (data.size() + got > bound) {
            setError(error, tooLargeText(bound));
            data.clear();
            return false;
        }
        data.append(piece.constData(), int(got));
    }
}

bool VeRegularFile::isOther(const QString &path)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &info) == 0)
        return !S_ISREG(info.st_mode);
    // A dangling link is something, though it leads nowhere.
    return ::lstat(name.constData(), &info) == 0;
}
