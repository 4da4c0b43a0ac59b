// Recovery copies: the timer that writes them while the user works, and the searches for the
// copies that a crash left behind.
#include "mainwindow/VeMainWindow.h"

#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "core/FileUtility.h"
#include "model/VeDocument.h"
#include "widgets/TaStatusBar.h"

#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>

namespace {

QStringList recoveryCopies()
{
    // Unsorted: the order of the file system.
    return QDir(Ve::backupDir()).entryList({QStringLiteral("*.vln")}, QDir::Files, QDir::Unsorted);
}

QString lockFileName(const QString &copy)
{
    return copy + QStringLiteral(".lock");
}

} // namespace

void VeMainWindow::initBackup()
{
    if (m_BackupTimerId != 0) {
        killTimer(m_BackupTimerId);
        m_BackupTimerId = 0;
    }
    if (Ve::autoBackup)
        m_BackupTimerId = startTimer(Ve::autoBackupInterval * 60000, Qt::CoarseTimer);
}

void VeMainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_BackupTimerId && m_BackupTimerId != 0)
        saveBackup(true);
    else
        QMainWindow::timerEvent(event);
}

void VeMainWindow::saveBackup(bool showStatus)
{
    if (!m_Document->m_Modified || m_Document->m_ModifyId == m_BackupChangeCount)
        return;
    if (showStatus)
        m_StatusBar->showMessage(tr("Backup wird gespeichert..."), 0);
    if (m_Document->saveBackup()) {
        m_BackupChangeCount = m_Document->m_ModifyId;
        // Tells other instances that this copy belongs to a running program.
        lockRecoveryCopy(m_Document->backupFileName());
        if (showStatus)
            m_StatusBar->showMessage(tr("Backup wurde gespeichert"), 2000);
    } else if (showStatus) {
        m_StatusBar->showMessage(tr("Backup konnte nicht gespeichert werden!"), 2000);
    }
}

bool VeMainWindow::hasBackup() const
{
    return m_Document->hasBackup();
}

bool VeMainWindow::lockRecoveryCopy(const QString &path)
{
    if (m_RecoveryLock && m_RecoveryLockPath == path)
        return true;
    auto lock = std::make_unique<QLockFile>(lockFileName(path));
    // Only a dead owner makes a lock stale, never its age: a program may run for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_RecoveryLock = std::move(lock);
    m_RecoveryLockPath = path;
    return true;
}

QString VeMainWindow::searchRecoveryFileName()
{
    for (const QString &entry : recoveryCopies()) {
        const QString path = Ve::backupDir() + QLatin1Char('/') + entry;
        if (!FileUtility::fileInUse(path) && lockRecoveryCopy(path))
            return path;
    }
    return QString();
}

QString VeMainWindow::hasRecoveryFileName(const QString &fileName)
{
    const QString backupDir = Ve::backupDir();
    if (QFileInfo(fileName).absolutePath().compare(backupDir, Qt::CaseInsensitive) == 0)
        return fileName;
    const QString copy = VeDocument::backupFileName(fileName);
    for (const QString &entry : recoveryCopies()) {
        const QString path = backupDir + QLatin1Char('/') + entry;
        if (path.compare(copy, Qt::CaseInsensitive) != 0)
            continue;
        if (FileUtility::fileInUse(path) || !lockRecoveryCopy(path))
            return fileName;
        return path;
    }
    return fileName;
}
