#ifndef VEFILESTAMP_H
#define VEFILESTAMP_H

#include <QDateTime>
#include <QString>

// What a file on the disk was at one moment: which file stood under the path, its size and
// its time. A drawing keeps the stamp of the file it read or wrote, so that a save notices a
// file that another program has changed or replaced meanwhile.
class VeFileStamp
{
public:
    VeFileStamp() = default;
    // Taken now; a path without a file gives a stamp that does not exist.
    explicit VeFileStamp(const QString &path);

    const QString &path() const { return m_Path; }
    bool exists() const { return m_Exists; }
    // The same file, unchanged: path, identity, size and time are equal.
    bool sameAs(const VeFileStamp &other) const;
    // The user may not write the file, or its owner took the right to write it away (which
    // an administrator could override, but should not).
    bool isWriteProtected() const { return m_WriteProtected; }

private:
    QString m_Path;
    bool m_Exists = false;
    bool m_WriteProtected = false;
    quint64 m_Device = 0;
    quint64 m_Inode = 0;
    qint64 m_Size = -1;
    QDateTime m_Modified;
};

#endif
