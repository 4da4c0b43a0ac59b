// The drawing's advisory lock: one window edits a drawing, a second one is told and reads it
// only; and the checks before a save writes over a drawing file.
#include "mainwindow/VeMainWindow.h"

#include "core/VeFileStamp.h"
#include "model/VeDocument.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QFileInfo>

QString VeMainWindow::drawingLockFileName(const QString &path)
{
    const QFileInfo info(path);
    // Hidden beside the drawing: it concerns programs, not the user's list of files.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> VeMainWindow::lockDrawing(const QString &path, bool &heldElsewhere)
{
    heldElsewhere = false;
    if (m_DrawingLock && m_DrawingLockPath == path)
        return nullptr;
    auto lock = std::make_unique<QLockFile>(drawingLockFileName(path));
    // Only a dead owner makes a lock stale, never its age: a drawing may stay open for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    heldElsewhere = lock->error() == QLockFile::LockFailedError;
    return nullptr;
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
    std::unique_ptr<QLockFile> lock = lockDrawing(path, heldElsewhere);
    if (!heldElsewhere) {
        holdDrawingLock(path, std::move(lock));
        return true;
    }
    const QMessageBox::StandardButton answer = Ta::Widgets::question(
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
