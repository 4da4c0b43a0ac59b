// Recovery copies: the copy that the main window writes while the user works, and the check
// that a copy read back is not older than its drawing.
#include "model/VeDocument.h"

#include "app/VeFolders.h"
#include "core/FileUtility.h"
#include "format/VeXmlStreamReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <limits.h>

namespace {

const QString &noName()
{
    static const QString name = QStringLiteral("NONAME");
    return name;
}

// A copy further than this from its drawing's time belongs to an older state of the drawing.
constexpr qint64 STALE_SECONDS = 2;

// A copy's name leaves room for the lock beside it, which tells that a program holds it, and
// for the toolkit's ".rmlock" beside that while it removes the lock of a crashed program.
constexpr int COPY_NAME_MAX = NAME_MAX - 12;

QString fittingName(const QString &stem, const QString &suffix)
{
    return FileUtility::fittingFileName(stem, suffix, COPY_NAME_MAX);
}

} // namespace

QString VeDocument::backupFileName(const QString &path)
{
    if (path.isEmpty()) {
        const uint hash = qHash(quint64(QDateTime::currentMSecsSinceEpoch()));
        return Ve::backupDir() + QStringLiteral("/Recovery_%1_NONAME.vln").arg(hash);
    }
    const QFileInfo info(path);
    const uint hash = qHash(info.absolutePath().toLower());
    // A drawing's name may be as long as the system allows: its copy's name is longer still.
    return Ve::backupDir() + QLatin1Char('/')
           + fittingName(QStringLiteral("Recovery_%1_%2").arg(QString::number(hash), info.completeBaseName()),
                         QStringLiteral(".vln"));
}

QString VeDocument::backupFileName() const
{
    if (m_FileName.isEmpty() && m_BackupFile)
        return m_BackupFile->fileName();
    return backupFileName(m_FileName);
}

void VeDocument::setRecovery(bool on)
{
    if (on && !m_FileName.isEmpty()) {
        m_RecoveryName = m_FileName;
        m_RecoveryTime = QFileInfo(m_FileName).lastModified();
    } else if (on) {
        m_RecoveryName = noName();
        m_RecoveryTime = QDateTime();
    } else {
        m_RecoveryName.clear();
        m_RecoveryTime = QDateTime();
    }
}

bool VeDocument::saveBackup()
{
    m_ErrorText.clear();
    setRecovery(true);
    // An untitled drawing's copy name changes with the time: it keeps the copy it holds.
    const QString path =
        !m_FileName.isEmpty() || !m_BackupFile ? backupFileName(m_FileName) : m_BackupFile->fileName();
    const bool ok = openTarget(m_BackupFile, path) && save(m_BackupFile);
    if (ok && !m_BackupFile->isOpen())
        m_BackupFile->open(QIODevice::ReadWrite);
    setRecovery(false);
    return ok;
}

bool VeDocument::removeBackup()
{
    setRecovery(false);
    if (m_BackupFile) {
        m_BackupFile->remove();
        delete m_BackupFile;
        m_BackupFile = nullptr;
        return true;
    }
    return QFile::remove(backupFileName(m_FileName));
}

QString VeDocument::unusableCopyName(const QString &copy)
{
    const QString folder = Ve::backupDir() + QStringLiteral("/Unbrauchbar/");
    const QString stem = QFileInfo(copy).completeBaseName() + QStringLiteral("_unbrauchbar_")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = folder + fittingName(stem, QStringLiteral(".vln"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = folder + fittingName(stem + QStringLiteral("-%1").arg(n), QStringLiteral(".vln"));
    return name;
}

bool VeDocument::setCopyAside(const QString &copy, const QString &aside)
{
    // Never over an earlier one: that may hold work too.
    return QDir().mkpath(QFileInfo(aside).absolutePath()) && !QFileInfo::exists(aside) && QFile::rename(copy, aside);
}

void VeDocument::readRecovery(VeXmlStreamReader &reader)
{
    m_RecoveryName.clear();
    m_RecoveryTime = QDateTime();
    reader.readRecovery(m_RecoveryName, m_RecoveryTime);
    // Only copies in the backup folder are copies; elsewhere the element means nothing.
    const QString folder = QFileInfo(reader.fileName()).absolutePath();
    if (reader.fileName().isEmpty()
        || QDir::cleanPath(folder) != QDir::cleanPath(QFileInfo(Ve::backupDir()).absoluteFilePath())) {
        m_RecoveryName.clear();
        m_RecoveryTime = QDateTime();
        return;
    }
    if (m_RecoveryName.isEmpty() || m_RecoveryName == noName())
        return;
    // A copy written by an older version may hold the name as typed; the drawing takes this
    // name back and is saved under it.
    m_RecoveryName = FileUtility::absoluteFilePath(m_RecoveryName);
    // A drawing that is gone has no time, and an invalid time differs from nothing.
    const QDateTime drawingTime = QFileInfo(m_RecoveryName).lastModified();
    if (qAbs(drawingTime.secsTo(m_RecoveryTime)) >= STALE_SECONDS)
        reader.raiseError(QStringLiteral("Invalid Backup file"));
}
