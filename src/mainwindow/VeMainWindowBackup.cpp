// Recovery copies: the timer that writes them while the user works, and the searches for the
// copies that a crash left behind.
#include "mainwindow/VeMainWindow.h"

#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "core/FileUtility.h"
#include "core/VeRegularFile.h"
#include "model/VeDocument.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimerEvent>

namespace {

QStringList recoveryCopies()
{
    // Unsorted: the order of the file system. With what is no file (FIFOs, devices, dangling
    // links), which the search tells apart.
    return QDir(Ve::backupDir()).entryList({QStringLiteral("*.vln")}, QDir::Files | QDir::System, QDir::Unsorted);
}

// A copy that is there but can never be read back: no regular file, or not readable.
bool isUnreadableCopy(const QString &path)
{
    return VeRegularFile::isOther(path) || !QFileInfo(path).isReadable();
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
        // The status bar's word is gone in two seconds; the user learns it once in a box.
        if (!m_BackupFailureTold) {
            m_BackupFailureTold = true;
            Ta::Widgets::messageBox(this, QCoreApplication::applicationName(), QMessageBox::Warning,
                                    tr("<p>Die Wiederherstellungskopie der Zeichnung kann nicht unter<br/><b>%1</b><br/>"
                                       "gespeichert werden. Nach einem Absturz wäre die Arbeit seit dem letzten "
                                       "Speichern verloren.</p>")
                                        .arg(QDir::toNativeSeparators(m_Document->backupFileName()).toHtmlEscaped()),
                                    QMessageBox::Ok, QMessageBox::Ok, m_Document->m_ErrorDetail);
        }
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
    m_UnreadableCopies.clear();
    QString found;
    for (const QString &entry : recoveryCopies()) {
        const QString path = Ve::backupDir() + QLatin1Char('/') + entry;
        // Work that may be in them is lost unless the user hears of them.
        if (isUnreadableCopy(path))
            m_UnreadableCopies.append(path);
        else if (found.isEmpty() && !FileUtility::fileInUse(path) && lockRecoveryCopy(path))
            found = path;
    }
    return found;
}

void VeMainWindow::reportUnreadableCopies()
{
    if (m_UnreadableCopies.isEmpty())
        return;
    // A few names say enough; the folder holds the rest.
    constexpr int NAMES_SHOWN = 10;
    QStringList names;
    for (const QString &path : m_UnreadableCopies.mid(0, NAMES_SHOWN))
        names.append(QFileInfo(path).fileName().toHtmlEscaped());
    if (m_UnreadableCopies.size() > NAMES_SHOWN)
        names.append(tr("und %1 weitere").arg(m_UnreadableCopies.size() - NAMES_SHOWN));
    Ta::Widgets::messageBox(this, QCoreApplication::applicationName(), QMessageBox::Warning,
                            tr("<p>Im Ordner der Wiederherstellungskopien<br/><b>%1</b><br/>liegen Dateien, die sich "
                               "nicht lesen lassen (keine gewöhnlichen Dateien oder ohne Leserecht). Sie können "
                               "nicht wiederhergestellt werden:</p><p>%2</p>")
                                .arg(QDir::toNativeSeparators(Ve::backupDir()).toHtmlEscaped(),
                                     names.join(QStringLiteral("<br/>"))),
                            QMessageBox::Ok, QMessageBox::Ok);
    m_UnreadableCopies.clear();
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
        if (isUnreadableCopy(path) || FileUtility::fileInUse(path) || !lockRecoveryCopy(path))
            return fileName;
        return path;
    }
    return fileName;
}

void VeMainWindow::reportUnusableCopy(const VeDocument &document)
{
    if (document.m_UnusableCopy.isEmpty())
        return;
    Ta::Widgets::messageBox(
        this, QCoreApplication::applicationName(), QMessageBox::Warning,
        tr("<p>Die Wiederherstellungskopie der Zeichnung<br/><b>%1</b><br/>konnte nicht verwendet werden: sie ist "
           "beschädigt oder gehört zu einem anderen Stand der Zeichnung.<br/><br/>Damit keine Arbeit verloren geht, "
           "wurde sie nicht gelöscht, sondern unter<br/><b>%2</b><br/>aufbewahrt. Dort können Sie sie öffnen und "
           "prüfen.</p>")
            .arg(document.m_FileName.toHtmlEscaped(), document.m_UnusableCopy.toHtmlEscaped()),
        QMessageBox::Ok, QMessageBox::Ok, document.m_UnusableReason);
}

bool VeMainWindow::offerToDiscardCopy(const QString &path, const VeDocument &document)
{
    const QFileInfo info(path);
    // A copy that another running program holds is its business.
    if (info.absolutePath().compare(Ve::backupDir(), Qt::CaseInsensitive) != 0 || !info.isFile()
        || !lockRecoveryCopy(path))
        return false;
    const QString aside = VeDocument::unusableCopyName(path);
    const QMessageBox::StandardButton answer = Ta::Widgets::messageBox(
        this, QCoreApplication::applicationName(), QMessageBox::Critical,
        document.m_ErrorText
            + tr("<p>Die Datei ist eine Wiederherstellungskopie, die sich nicht mehr lesen lässt.<br/><br/>Wollen Sie "
                 "sie verwerfen?<br/>Mit „Nein“ wird sie unter<br/><b>%1</b><br/>aufbewahrt und beim Start nicht mehr "
                 "angeboten.</p>")
                  .arg(aside.toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, document.m_ErrorDetail);
    if (answer == QMessageBox::Yes)
        QFile::remove(path);
    else
        VeDocument::setCopyAside(path, aside);
    m_RecoveryLock.reset();
    return true;
}
