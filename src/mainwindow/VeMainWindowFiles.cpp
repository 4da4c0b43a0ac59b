/*
 * Creates, opens and exchanges the window's document, and fills the menus of recent files and
 * templates. loadFile() builds the new document beside the current one, and setDocument() swaps
 * them once it is loaded and claimed; a failure leaves the old drawing in place. The slots ask
 * okToContinue() before they load, as loadFile() itself does not. Menu actions carry their path as
 * data, which the slots read back from the sender.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "core/VeFileFilters.h"
#include "core/VeFont.h"
#include "files/VeDocumentPreviewJob.h"
#include "files/VeFileDialog.h"
#include "mainwindow/VeLoadProgress.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// Works just inside a slot called by a signal, as sender() is null otherwise. The path is then
// empty, and loadFile() turns an empty one down.
QString senderPath(QObject *sender)
{
    auto *action = qobject_cast<QAction *>(sender);
    return action ? action->data().toString() : QString();
}

} // namespace

// The folder of the newest recent file, as long as it still exists; otherwise the workspace
// folder.
QString VeMainWindow::recentFolder() const
{
    if (!m_RecentList.isEmpty()) {
        const QString folder = QFileInfo(m_RecentList.fileNameAt(0)).absolutePath();
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    }
    return Ve::workspaceDir(false);
}

// True means the new document is shown. On false the current one is still there, with its file
// opened again if it had been closed for this. The caller must have settled unsaved changes
// beforehand, because success deletes the old document.
bool VeMainWindow::loadFile(const QString &fileName, bool asTemplate)
{
    if (fileName.isEmpty())
        return false;
    const bool sameFile = m_Document->hasFile(fileName);
    // The new document opens the file for writing; the current one must let go of it first.
    if (sameFile)
        m_Document->closeFile();

    // A drawing's recovery copy, when one is free, is read in its place.
    const QString name = asTemplate ? fileName : hasRecoveryFileName(fileName);
    auto *document = new VeDocument(this);
    VeLoadProgress progress(this, name);
    document->m_Observer = &progress;
    bool loaded = document->load(name, !asTemplate, m_ViewEdit, 0);
    // Before the drawing is shown, while it can still be cancelled: a large page's first paint
    // would do the same in one go, without a word.
    if (loaded) {
        progress.preparing();
        loaded = document->prepareForPaint();
    }
    // The progress object is local and the document outlives it, so the pointer must not stay.
    document->m_Observer = nullptr;
    // Lets fileNew() tell a load that was stopped, by the user or for memory, from a template that
    // is damaged.
    m_LoadStopped = document->m_LoadStop != VeDocument::NotStopped;
    if (loaded) {
        reportUnusableCopy(*document);
        if (asTemplate) {
            // Keeps the template's name but not its path: the new drawing is unnamed and does not
            // count the template as its own file.
            document->m_Template = QFileInfo(name).fileName();
            document->m_FileName.clear();
            document->init();
        }
        // A template needs no lock, as the drawing has no file yet. For a drawing, claimDrawing()
        // returns false when the user declines to open it read-only.
        if (asTemplate || claimDrawing(document)) {
            setDocument(document);
            // Shown over the drawing, so that the user sees what came of the file.
            if (!m_Document->m_WarningText.isEmpty())
                Ta::Widgets::warning(this, m_Document->m_WarningText);
            return true;
        }
        // Deleted first, so that it has let go of the file when the current document opens it
        // again.
        delete document;
        if (sameFile)
            m_Document->openFile(true);
        return false;
    }

    // Cancelled or declined: the user knows, and the file is as good as before.
    if (document->m_LoadStop == VeDocument::StoppedByUser)
        m_StatusBar->showMessage(tr("Das Öffnen wurde abgebrochen."), 2000);
    else if (asTemplate || document->m_LoadStop == VeDocument::StoppedForMemory || !offerToDiscardCopy(name, *document))
        Ta::Widgets::critical(this, document->m_ErrorText + document->m_ErrorDetail);
    // Needs the failed document, so it comes before the delete.
    reportUnusableCopy(*document);
    delete document;
    if (sameFile)
        m_Document->openFile(true);
    return false;
}

// Takes ownership of the document and deletes the old one. The order matters: the view lets go of
// its page and the pending preview finishes while the old document still exists, and the view gets
// a page again after the interface has been reset. The new document must have at least one page.
void VeMainWindow::setDocument(VeDocument *document)
{
    m_ViewEdit->setPage(nullptr);
    // The preview of the drawing going is finished while it is still there.
    VeDocumentPreviewJob::finishPending();
    delete m_Document;
    m_Document = document;
    m_BackupChangeCount = m_Document->m_ModifyId;
    // Without a lock to hand over, this keeps the one claimDrawing() took for the same path and
    // releases one held for another drawing. A new, unnamed drawing therefore ends with no lock.
    holdDrawingLock(m_Document->m_FileName, nullptr);
    connect(m_Document, &VeDocument::undoRedoChanged, m_ViewEdit, &VeViewEdit::undoRedoChanged);
    resetUi();
    VeDocumentPreviewJob::start(m_Document);
    setCurrentFile(m_Document->m_FileName);
    m_ViewEdit->setPage(m_Document->at(0));
    refreshLists();
}

// Starts from the default template when there is a usable one, and otherwise from an empty
// drawing.
void VeMainWindow::fileNew()
{
    if (!okToContinue())
        return;
    m_Document->removeBackup();
    VeFont::clearCache();
    const QString defaultTemplate = m_TemplateList.defaultFileName();
    if (!defaultTemplate.isEmpty() && QFileInfo(defaultTemplate).isFile() && !isDamagedTemplate(defaultTemplate)) {
        // A stopped load ends New as well: the current drawing stays, and the template is not
        // marked as damaged, since nothing was found wrong with it.
        if (loadFile(defaultTemplate, true) || m_LoadStopped)
            return;
        // Told once: from now on New passes over it, until the template is changed.
        rememberDamagedTemplate(defaultTemplate);
    }
    auto *document = new VeDocument(this);
    document->init();
    setDocument(document);
}

void VeMainWindow::templateNew()
{
    // Read before the question: while a box is open, a change in the template folder may refill
    // the actions with other paths.
    const QString path = senderPath(sender());
    if (okToContinue())
        loadFile(path, true);
}

void VeMainWindow::templateNewMore()
{
    if (!okToContinue())
        return;
    const QString path = VeFileDialog::getOpenFileName(this, tr("Neu aus Vorlage"), Ve::templateDir(false),
                                                       Ve::VLN_FILTER, nullptr, QFileDialog::Options(),
                                                       DRAWING_PLACES);
    if (path.isEmpty())
        return;
    VeFont::clearCache();
    loadFile(path, true);
}

void VeMainWindow::fileOpen()
{
    if (!okToContinue())
        return;
    const QString current = m_Document->m_FileName;
    // Starts beside the current drawing: /data/Plan.vln gives /data. An unnamed one starts in the
    // folder of the newest recent file.
    const QString dir = current.isEmpty() ? recentFolder()
                                          : current.left(current.lastIndexOf(QLatin1Char('/')));
    const QString filters =
        QStringList{Ve::ALL_FILTER, Ve::VLN_FILTER, Ve::KDS_FILTER, Ve::DXF_FILTER}.join(QStringLiteral(";;"));
    const QString path = VeFileDialog::getOpenFileName(this, tr("Öffnen"), dir, filters, nullptr,
                                                       QFileDialog::Options(), DRAWING_PLACES);
    if (path.isEmpty())
        return;
    VeFont::clearCache();
    loadFile(path, false);
}

void VeMainWindow::recentOpen()
{
    // Taken before the question, because a save made there may reorder the recent list and give
    // this action another path.
    const QString path = senderPath(sender());
    if (okToContinue())
        loadFile(path, false);
}

void VeMainWindow::recentClear()
{
    m_RecentList.clear();
    updateRecentFileActions();
}

// An empty name, as after New, leaves the recent list alone and changes just the title.
void VeMainWindow::setCurrentFile(const QString &fileName)
{
    m_Document->m_FileName = fileName;
    if (!fileName.isEmpty()) {
        m_RecentList.prepend(fileName, 0, QString(), QString());
        updateRecentFileActions();
    }
    updateTitle();
}

// Fills ten fixed actions from the list: with 3 files, actions 0 to 2 are shown and 3 to 9 hidden.
// Both action arrays, here and for the templates, must therefore hold ten created actions.
void VeMainWindow::updateRecentFileActions()
{
    // Comes before the loop, so that vanished files take up none of the ten places and indices
    // match the shortened list.
    m_RecentList.clearNotExist();
    const QString appName = QCoreApplication::applicationName();
    for (int i = 0; i < 10; ++i) {
        VeAction *action = m_ActRecentFiles[i];
        if (i >= m_RecentList.count()) {
            action->setVisible(false);
            continue;
        }
        const QString path = m_RecentList.fileNameAt(i);
        action->setIcon(m_RecentList.iconAt(i));
        action->setText(QFileInfo(path).fileName());
        // recentOpen() gets the full path from here; the visible text is the bare file name.
        action->setData(path);
        action->setStatusTip(tr("%1 Datei '%2' öffnen").arg(appName, path));
        action->setVisible(true);
    }
    const bool empty = m_RecentList.isEmpty();
    m_RecentMenu->menuAction()->setVisible(!empty);
    if (empty) {
        m_ActFileOpenMenu->setMenu(nullptr, m_FileToolBar);
    } else {
        m_RecentOpenMenu->menuAction()->setEnabled(true);
        m_ActFileOpenMenu->setMenu(m_RecentOpenMenu, m_FileToolBar);
    }
}

// Reads the template folder anew and fills the ten template actions in the same way. The tip for
// New is renewed too, as the default template may have come or gone.
void VeMainWindow::updateTemplateFileActions()
{
    m_TemplateList.setDir(Ve::templateDir(false), {QStringLiteral("*.vln")});
    const QString appName = QCoreApplication::applicationName();
    for (int i = 0; i < 10; ++i) {
        VeAction *action = m_ActTemplates[i];
        if (i >= m_TemplateList.count()) {
            action->setVisible(false);
            continue;
        }
        action->setText(m_TemplateList.displayNameAt(i));
        action->setIcon(m_TemplateList.iconAt(i));
        // The path that templateNew() loads; the text shown is a display name and would not do.
        action->setData(m_TemplateList.fileNameAt(i));
        action->setStatusTip(tr("Erzeugt eine neue %1 Datei aus Vorlage '%2'").arg(appName, m_TemplateList.displayNameAt(i)));
        action->setVisible(true);
    }
    updateFileNewStatusTip();
    const bool empty = m_TemplateList.isEmpty();
    // Unlike the other menus here, this one may not exist and is checked.
    if (m_TemplateMenu)
        m_TemplateMenu->menuAction()->setVisible(!empty);
    if (empty) {
        m_ActFileNewMenu->setMenu(nullptr, nullptr);
    } else {
        m_TemplateNewMenu->setEnabled(true);
        m_ActFileNewMenu->setMenu(m_TemplateNewMenu, nullptr);
    }
}

void VeMainWindow::updateFileNewStatusTip()
{
    // Without a default template New makes an empty drawing: the tip must not name one.
    const QString appName = QCoreApplication::applicationName();
    const QString name = m_TemplateList.defaultDisplayName();
    // The existence check covers a default template deleted since the folder was last read.
    const QString tip = name.isEmpty() || !QFileInfo::exists(m_TemplateList.defaultFileName())
        ? tr("Erzeugt eine neue, leere %1 Datei").arg(appName)
        : tr("Erzeugt eine neue %1 Datei aus Vorlage '%2'").arg(appName, name);
    m_ActFileNew->setStatusTip(tip);
    m_ActFileNewMenu->setStatusTip(tip);
}

// Takes the path of a changed folder and ignores all but the template folder. Case does not matter
// in the comparison.
void VeMainWindow::updateFileSystem(QString directory)
{
    if (directory.compare(Ve::templateDir(false), Qt::CaseInsensitive) == 0)
        updateTemplateFileActions();
}

void VeMainWindow::updateTitle()
{
    const QString name =
        m_Document->m_FileName.isEmpty() ? tr("Unbenannt") : QFileInfo(m_Document->m_FileName).fileName();
    QString protection;
    // Encryption is tested first, so a drawing that is both encrypted and read-only is shown as
    // encrypted.
    if (m_Document->isEncrypted())
        protection = tr("[VERSCHLÜSSELT]");
    else if (m_Document->isReadOnly())
        protection = tr("[SCHREIBGESCHÜTZT]");
    const QString recovery = m_Document->isRecovery() ? tr("[WIEDERHERGESTELLT]") : QString();
    // Qt replaces [*] with its mark for unsaved changes, and setWindowModified() needs it in the
    // title. The four texts go into one arg() call, so a file name containing "%3" is not taken
    // for a placeholder.
    setWindowTitle(QStringLiteral("%1 - %2[*] %3   %4")
                       .arg(QCoreApplication::applicationName(), name, recovery, protection));
}
