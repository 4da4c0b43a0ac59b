#ifndef VEREGULARFILE_H
#define VEREGULARFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

// Opening the files the program reads, whose names outside hands may have pointed elsewhere:
// a FIFO blocks its reader for good, a device (a link to /dev/zero) feeds it without end.
// Such a file is opened without blocking and checked to be a regular file (links followed)
// of at most a size suited to its kind before anything reads it.
class VeRegularFile
{
public:
    VeRegularFile() = delete;

    // Size bounds by kind of file.
    static constexpr qint64 settingsBound = 16 * 1024 * 1024;
    static constexpr qint64 smallFileBound = 16 * 1024 * 1024;
    static constexpr qint64 drawingBound = qint64(1024) * 1024 * 1024;

    // Why the file is not read: something other than a regular file, or larger than the
    // bound. Empty when it may be read or cannot even be looked at (opening it says why).
    static QString refusal(const QString &path, qint64 bound);
    // Opens the named file in the mode (read only or read and write) once it is known to be a
    // regular file within the bound. Otherwise false with the reason, in German, in error.
    static bool open(QFile &file, QIODevice::OpenMode mode, qint64 bound, QString *error = nullptr);
    // Reads the whole file in the same way; never more than the bound, even from a file that
    // grows while it is read.
    static bool read(const QString &path, qint64 bound, QByteArray &data, QString *error = nullptr);
    // Reads what is left of an open file, never more than the bound: false once it would be.
    static bool readAll(QFileDevice &file, qint64 bound, QByteArray &data, QString *error = nullptr);
    // Whether the path names something that is not a regular file and not absent: a FIFO, a
    // device, a folder, a socket, a dangling link.
    static bool isOther(const QString &path);
};

#endif
