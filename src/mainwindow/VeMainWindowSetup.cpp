// The deferred start: everything that loads files runs once the event loop runs.
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeFontComboBox.h"
#include "edit/VeLibrary.h"
#include "model/VeDocument.h"
#include "splash/TaSplashScreen.h"
#include "views/VeViewEdit.h"

#include <QFileInfo>
#include <QTimer>

void VeMainWindow::setup()
{
    restoreState(m_DesktopState, 0);

    const QString commandFile = veApp ? veApp->fileName() : QString();
    if (!commandFile.isEmpty()) {
        // The recovery copy found at start stays for the next start; another program may take it.
        if (m_StartFile != commandFile)
            m_RecoveryLock.reset();
        m_StartFile = commandFile;
        reportUnopenableStartFile(commandFile);
    }
    if (!m_StartFile.isEmpty() && QFileInfo(m_StartFile).isFile()) {
        showSplashMessage(0, tr("Lade Datei (%1)...").arg(QFileInfo(m_StartFile).fileName()));
        // A drawing that cannot be read leaves the empty placeholder as the current document.
        if (!loadFile(m_StartFile, false))
            m_ViewEdit->setPage(m_Document->at(0));
    } else {
        fileNew();
    }
    reportUnreadableCopies();

    if (m_Library->isVisibleTo(this)) {
        showSplashMessage(0, tr("Lade Bibliothek (%1)...").arg(QFileInfo(m_Library->fileToLoad()).fileName()));
        m_Library->load();
        fitLibraryDock();
    }

    m_FontFamilyCombo->initSize();

    if (Ve::hasSplashScreen && m_SplashScreen) {
        // The window takes input from here on: the picture stays for the rest of its time
        // without holding the start back.
        m_ClosingSplashScreen = m_SplashScreen;
        m_SplashScreen = nullptr;
        QTimer::singleShot(m_ClosingSplashScreen->remainingDuration(), m_ClosingSplashScreen.data(),
                           &QObject::deleteLater);
    }
    if (veApp)
        veApp->setStarted(true);
    updateUi();
    updateSelection();
    initBackup();
    reportStoreProblem();
    // Precise: a coarse timer may fire a little early.
    QTimer::singleShot(2500, Qt::PreciseTimer, this, &VeMainWindow::autoCheckUpdate);
}
