// Closing the window: the last question, then the copy goes and the settings are written.
#include "mainwindow/VeMainWindow.h"

#include "files/VeDocumentPreviewJob.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

#include <QCloseEvent>

void VeMainWindow::closeEvent(QCloseEvent *event)
{
    if (!okToContinue()) {
        event->ignore();
        return;
    }
    // The recent-files menu of the next start shows the drawing's preview without reading it.
    VeDocumentPreviewJob::finishPending();
    m_ViewEdit->reset();
    m_ViewEdit->lockSelection(true);
    m_Document->removeBackup();
    m_RecoveryLock.reset();
    holdDrawingLock(QString(), nullptr);
    writeSettings();
    // The program never deletes its window: the viewer must not outlive the closing.
    endHelpViewer();
    event->accept();
}
