/*
 * Records a file's identity, size, time and write protection on construction, and compares two
 * such stamps in sameAs, which leaves write protection out.
 */
#include "core/VeFileStamp.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

VeFileStamp::VeFileStamp(const QString &path)
    : m_Path(path)
{
    struct stat status {};
    // An empty path or a failed stat keeps the defaults, so two stamps of the same missing path
    // are equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return;
    m_Exists = true;
    m_Device = quint64(status.st_dev);
    m_Inode = quint64(status.st_ino);
    m_Size = qint64(status.st_size);
    const QFileInfo info(path);
    m_Modified = info.lastModified();
    // An administrator passes isWritable whatever the mode bits say, so the owner's bit is tested
    // separately.
    const bool ownerMayWrite = status.st_uid != ::geteuid() || (status.st_mode & S_IWUSR) != 0;
    m_WriteProtected = !info.isWritable() || !ownerMayWrite;
}

bool VeFileStamp::sameAs(const VeFileStamp &other) const
{
    return m_Path == other.m_Path && m_Exists == other.m_Exists && m_Device == other.m_Device
           && m_Inode == other.m_Inode && m_Size == other.m_Size && m_Modified == other.m_Modified;
}
