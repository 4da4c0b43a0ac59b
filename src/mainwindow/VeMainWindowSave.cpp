#include "mainwindow/VeMainWindow.h"

#include "app/VeFolders.h"
#include "core/VeFileFilters.h"
#include "core/VeFont.h"
#include "files/VeDocumentPreviewJob.h"
#include "files/VeFileDialog.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool VeMainWindow::okToContinue()
{
    const bool recovery = m_Document->isRecovery();
    if (!m_Document->m_Modified && !recovery)
        return true;

    const QString &fileName = m_Document->m_FileName;
    QString text;
    if (recovery && !fileName.isEmpty())
        text = tr("<p>Das Dokument<br/><b>%1</b><br/>wurde wiederhergestellt.<br/><br/>Seit der letzten regulären "
                  "Speicherung wurden Änderungen vorgenommen!<br/>Wollen Sie die Änderungen speichern?</p>")
                   .arg(fileName);
    else if (recovery)
        text = tr("<p>Das Dokument wurde wiederhergestellt.<br/><br/>Das Dokument wurde noch nicht gespeichert!<br/>"
                  "Wollen Sie die Änderungen speichern?</p>");
    else if (!fileName.isEmpty())
        text = tr("<p>Das Dokument<br/><b>%1</b><br/>wurde geändert.<br/><br/>Wollen Sie die Änderungen "
                  "speichern?</p>")
                   .arg(fileName);
    else
        text = tr("<p>Das Dokument wurde geändert.<br/><br/>Wollen Sie die Änderungen speichern?</p>");

    const QMessageBox::StandardButton answer =
        Ta::Widgets::warning(this, QCoreApplication::applicationName(), text,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return fileSave();
    if (answer == QMessageBox::No) {
        m_Document->removeBackup();
        return true;
    }
    return false;
}

bool VeMainWindow::fileSave()
{
    m_ViewEdit->saveZoomProps();
    const QString fileName = m_Document->m_FileName;
    // A recovered drawing whose file had gone before the start is written back where it was.
    if (!fileName.isEmpty() && (QFileInfo::exists(fileName) || m_Document->m_FileGone))
        return saveFile(fileName, true);
    // A drawing whose file vanished while open keeps its name: Save As starts from it, and a
    // cancel leaves everything as it was.
    return fileSaveAs();
}

bool VeMainWindow::fileSaveAs()
{
    QString start = m_Document->m_FileName;
    if (start.isEmpty())
        start = recentFolder() + QLatin1Char('/');
    const QString chosen = VeFileDialog::getSaveFileName(this, tr("Speichern unter"), start, Ve::VLN_FILTER, nullptr,
                                                         QFileDialog::Options(), DRAWING_PLACES);
    if (chosen.isEmpty())
        return false;
    VeFont::clearCache();
    const bool saved = saveFile(chosen, true);
    if (saved) {
        // A drawing that was read-only may be edited under its new, writable name: the view
        // and the edit actions follow the file now held.
        m_ViewEdit->updateEditable();
        updateUi();
        // The refresh brought back the tool's message: the save's own is the last word.
        m_StatusBar->showMessage(tr("Datei wurde gespeichert"), 2000);
    }
    return saved;
}

bool VeMainWindow::saveFile(QString fileName, bool setCurrent)
{
    if (fileName.isEmpty())
        return false;

    const QFileInfo info(fileName);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("kds") || suffix == QLatin1String("dxf")) {
        // Those formats are read, never written: offer the native name beside the file.
        const QString native = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                               QStringLiteral(".vln");
        const QMessageBox::StandardButton answer = Ta::Widgets::question(
            this, QCoreApplication::applicationName(),
            tr("<p>Datei <b>'%1'</b> als<br/>Datei <b>'%2'</b> speichern?</p>").arg(fileName, native),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        fileName = native;
    } else if (suffix != QLatin1String("vln")) {
        fileName += QStringLiteral(".vln");
    }

    std::unique_ptr<QLockFile> lock;
    switch (checkSaveTarget(fileName, setCurrent, lock)) {
    case SaveTarget::Write:
        break;
    case SaveTarget::Stop:
        return false;
    case SaveTarget::Elsewhere:
        return fileSaveAs();
    }

    m_StatusBar->showMessage(tr("Datei wird gespeichert..."), 0);
    if (!m_Document->save(fileName, true, m_ViewEdit)) {
        m_StatusBar->clearMessage();
        Ta::Widgets::criticalWithErrorText(this, m_Document->m_ErrorText, m_Document->m_ErrorDetail);
        return false;
    }

    // A native copy written under another name leaves the drawing itself unsaved: it keeps
    // its changes and their recovery copy.
    if (setCurrent) {
        m_Document->removeBackup();
        m_Document->m_Modified = false;
    }
    m_StatusBar->showMessage(tr("Datei wurde gespeichert"), 2000);
    setWindowModified(m_Document->m_Modified);
    reloadLibraryAfterSave(fileName);
    if (setCurrent) {
        // The save gave the file a new key: its preview is painted from the drawing in memory
        // while the program is idle, before the recent-files menu asks for it, which would
        // load the file again.
        m_Document->m_FileName = fileName;
        VeDocumentPreviewJob::start(m_Document);
        holdDrawingLock(fileName, std::move(lock));
        setCurrentFile(fileName);
    }
    return true;
}
