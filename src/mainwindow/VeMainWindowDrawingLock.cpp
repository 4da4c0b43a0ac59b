// The drawing's advisory lock: one window edits a drawing, a second one is told and reads it
// only; and the checks before a save writes over a drawing file.
#include "mainwindow/VeMainWindow.h"

#include "core/FileUtility.h"
#include "core/VeFileStamp.h"
#include "core/VeRegularFile.h"
#include "model/VeDocument.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

#include <limits.h>

namespace {

// No lock file of ours comes near this size.
constexpr qint64 lockFileBound = 64 * 1024;

// Room for the toolkit's ".rmlock" behind the lock's name.
constexpr int lockNameMax = NAME_MAX - 7;

// The toolkit reads a lock it finds to see whether its owner lives. Anything else than a small
// regular file in its place (a FIFO, a link to a device) was planted: it would hang or fill the
// reader, and is removed. False when it stays, so that the folder takes no lock.
bool removePlantedLock(const QString &lockName)
{
    for (const QString &name : {lockName, lockName + QStringLiteral(".rmlock")}) {
        if (VeRegularFile::isOther(name) || !VeRegularFile::refusal(name, lockFileBound).isEmpty()) {
            if (!QFile::remove(name))
                return false;
        }
    }
    return true;
}

}

QString VeMainWindow::drawingLockFileName(const QString &path)
{
    const QFileInfo info(path);
    // Hidden beside the drawing: it concerns programs, not the user's list of files. A drawing's
    // name may be as long as the system allows; the lock's, and the ".rmlock" the toolkit puts
    // beside it while it removes a dead program's lock, would not fit.
    return info.absolutePath() + QLatin1Char('/')
           + FileUtility::fittingFileName(QLatin1Char('.') + info.fileName(), QStringLiteral(".lock"), lockNameMax);
}

std::unique_ptr<QLockFile> VeMainWindow::lockDrawing(const QString &path, bool &heldElsewhere, bool *declined)
{
    heldElsewhere = false;
    if (m_DrawingLock && m_DrawingLockPath == path)
        return nullptr;
    const QString lockName = drawingLockFileName(path);
    if (!removePlantedLock(lockName))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(lockName);
    // Only a dead owner makes a lock stale, never its age: a drawing may stay open for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    heldElsewhere = lock->error() == QLockFile::LockFailedError;
    if (heldElsewhere && offerLockTakeOver(path, *lock, declined) && lock->removeStaleLockFile() && lock->tryLock(0)) {
        heldElsewhere = false;
        return lock;
    }
    return nullptr;
}

bool VeMainWindow::offerLockTakeOver(const QString &path, const QLockFile &lock, bool *declined)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    // The toolkit itself takes the lock of a dead program on this computer. Of a program on
    // another computer it cannot know whether it lives: one that crashed there would keep
    // the drawing read-only for everyone for ever. A day without a word from it is enough to ask.
    const QFileInfo info(drawingLockFileName(path));
    const QDateTime written = info.lastModified();
    if (host.isEmpty() || host == QSysInfo::machineHostName() || written.secsTo(QDateTime::currentDateTime()) < 24 * 3600)
        return false;
    const QString owner = tr("„%1“ auf dem Rechner „%2“ am %3 um %4")
                              .arg(application, host, written.toString(QStringLiteral("dd.MM.yyyy")),
                                   written.toString(QStringLiteral("hh:mm")));
    const QMessageBox::StandardButton answer = Ta::Widgets::question(
        this, QCoreApplication::applicationName(),
        tr("<p><b>%1</b></p><p>Die Zeichnung wurde zuletzt von %2 geöffnet. Trotzdem bearbeiten?</p>")
            .arg(path.toHtmlEscaped(), owner.toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (declined)
        *declined = answer != QMessageBox::Yes;
    return answer == QMessageBox::Yes;
}

void VeMainWindow::holdDrawingLock(const QString &path, std::unique_ptr<QLockFile> lock)
{
    if (lock) {
        m_DrawingLock = std::move(lock);
        m_DrawingLockPath = path;
    } else if (m_DrawingLockPath != path) {
        m_DrawingLock.reset();
        m_DrawingLockPath.clear();
    }
}

bool VeMainWindow::claimDrawing(VeDocument *document)
{
    const QString path = document->m_FileName;
    if (path.isEmpty())
        return true;
    bool heldElsewhere = false;
    bool declined = false;
    std::unique_ptr<QLockFile> lock = lockDrawing(path, heldElsewhere, &declined);
    if (!heldElsewhere) {
        holdDrawingLock(path, std::move(lock));
        return true;
    }
    // Not taken over: read only, as the question said.
    const QMessageBox::StandardButton answer = declined ? QMessageBox::Yes : Ta::Widgets::question(
        this, QCoreApplication::applicationName(),
        tr("<p>Die Zeichnung<br/><b>%1</b><br/>ist bereits in einem anderen Fenster geöffnet und kann hier nur "
           "gelesen werden.<br/><br/>Wollen Sie sie schreibgeschützt öffnen?</p>")
            .arg(path.toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    // Without its file the drawing is read-only: the other window keeps the right to save it.
    document->closeFile();
    holdDrawingLock(path, nullptr);
    return true;
}

VeMainWindow::SaveTarget VeMainWindow::checkSaveTarget(const QString &fileName, bool setCurrent,
                                                       std::unique_ptr<QLockFile> &lock)
{
    const QString name = fileName.toHtmlEscaped();
    // Where another name cannot be offered (a native copy of the drawing), the box only tells.
    const auto refuse = [&](const QString &reason) {
        if (!setCurrent) {
            Ta::Widgets::critical(this, QStringLiteral("<p>%1</p>").arg(reason));
            return SaveTarget::Stop;
        }
        const QMessageBox::StandardButton answer = Ta::Widgets::question(
            this, QCoreApplication::applicationName(),
            QStringLiteral("<p>%1<br/><br/>%2</p>")
                .arg(reason, tr("Wollen Sie die Zeichnung unter einem anderen Namen speichern?")),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        return answer == QMessageBox::Yes ? SaveTarget::Elsewhere : SaveTarget::Stop;
    };

    bool heldElsewhere = false;
    lock = lockDrawing(fileName, heldElsewhere);
    if (heldElsewhere)
        return refuse(tr("Die Zeichnung<br/><b>%1</b><br/>ist in einem anderen Fenster geöffnet und wird hier "
                         "nicht überschrieben.")
                          .arg(name));

    const VeFileStamp now(fileName);
    if (now.exists() && now.isWriteProtected())
        return refuse(tr("Die Datei<br/><b>%1</b><br/>ist schreibgeschützt und wird nicht überschrieben.").arg(name));

    if (m_Document->changedOnDisk(fileName)) {
        const QMessageBox::StandardButton answer = Ta::Widgets::warning(
            this, QCoreApplication::applicationName(),
            tr("<p>Die Datei<br/><b>%1</b><br/>wurde seit dem Öffnen von einem anderen Programm geändert.<br/><br/>"
               "Wollen Sie sie trotzdem überschreiben? Die Änderungen des anderen Programms gehen dann "
               "verloren.<br/>Mit „Nein“ speichern Sie die Zeichnung unter einem anderen Namen.</p>")
                .arg(name),
            setCurrent ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                       : QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::Cancel);
        if (answer == QMessageBox::No)
            return SaveTarget::Elsewhere;
        if (answer != QMessageBox::Yes)
            return SaveTarget::Stop;
    }
    return SaveTarget::Write;
}
