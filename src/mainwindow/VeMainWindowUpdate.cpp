#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "widgets/TaUpdateDialog.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

namespace {

// How long a check that found the window busy waits before it looks again.
constexpr int BUSY_RETRY_MS = 500;

} // namespace

TaUpdateDialog *VeMainWindow::createUpdateDialog()
{
    auto *dialog = new TaUpdateDialog(this);
    dialog->setAnnouncementShown(m_AnnouncementShown);
    dialog->setWindowTitle(tr("%1 aktualisieren").arg(QCoreApplication::applicationName()));
    return dialog;
}

void VeMainWindow::releaseUpdateDialog()
{
    // The dialog may be the sender of the signal being handled: it goes once that has returned.
    if (m_UpdateDialog) {
        m_UpdateDialog->disconnect(this);
        m_UpdateDialog->deleteLater();
        m_UpdateDialog = nullptr;
    }
}

void VeMainWindow::helpCheckUpdate()
{
    m_ManualUpdateCheck = true;
    Ve::updateLastCheck = QDateTime::currentDateTimeUtc();
    if (m_UpdateDialog) {
        Ta::Widgets::information(
            this, tr("Es wird bereits nach einem Update gesucht. \nBitte warten sie bis diese Suche beendet wurde.\n"));
        return;
    }

    m_UpdateDialog = createUpdateDialog();
    connect(m_UpdateDialog, &TaUpdateDialog::announcementShown, this, &VeMainWindow::updateAnnouncementShown);
    m_UpdateDialog->startCheck();
    m_UpdateDialog->exec();
    releaseUpdateDialog();
}

void VeMainWindow::autoCheckUpdate()
{
    if (m_ManualUpdateCheck)
        return;
    // A drawing being opened or saved lets events through for its wait cursor: the question
    // would come up in the middle of it. The check waits until the window is idle.
    if (veApp && veApp->waitCursorDepth() > 0) {
        QTimer::singleShot(BUSY_RETRY_MS, this, &VeMainWindow::autoCheckUpdate);
        return;
    }
    if (Ve::updateAutoCheck == -1) {
        const QString text =
            tr("%1 kann beim Starten automatisch nach Updates suchen. Wenn Sie dies nicht erlauben, ist es trotzdem "
               "jederzeit möglich über das Menü Hilfe -> Auf Updates prüfen... manuell die Suche zu starten.\n\n"
               "Möchten Sie die automatische Suche aktivieren?")
                .arg(QCoreApplication::applicationName());
        const auto answer = Ta::Widgets::question(this, tr("Auf Aktualisierung prüfen?"), text,
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        Ve::updateAutoCheck = answer == QMessageBox::Yes ? 1 : 0;
    }
    if (Ve::updateAutoCheck != 1 || m_UpdateDialog)
        return;
    // A check that has never run is due at once.
    if (Ve::updateLastCheck.isValid()
        && Ve::updateLastCheck.daysTo(QDateTime::currentDateTimeUtc()) < Ve::updateCheckInterval)
        return;

    m_UpdateDialog = createUpdateDialog();
    connect(m_UpdateDialog, &TaUpdateDialog::updateAvailable, this, &VeMainWindow::updateFound);
    connect(m_UpdateDialog, &TaUpdateDialog::checkFailed, this, &VeMainWindow::updateCheckFailed);
    // Runs hidden; the answer comes through updateAvailable or checkFailed.
    m_UpdateDialog->startCheck();
}

void VeMainWindow::updateFound(bool available, QString version)
{
    // The check completed: the next one is due after the interval, update or not.
    Ve::updateLastCheck = QDateTime::currentDateTimeUtc();
    if (available && m_UpdateDialog) {
        const QString text = tr("<p>Es ist eine neue Version von %1 verfügbar:</p>Installierte Version: <b>%2</b><br />"
                                "Verfügbare Version: <b>%3</b><p>Möchten Sie die neue Version jetzt herunterladen?</p>")
                                 .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                                      version.toHtmlEscaped());
        const auto answer =
            Ta::Widgets::question(this, tr("%1 aktualisieren").arg(QCoreApplication::applicationName()), text,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            m_UpdateDialog->exec();
    }
    releaseUpdateDialog();
}

void VeMainWindow::updateCheckFailed()
{
    // No time is recorded, so the next start tries again; a manual check may run at once.
    releaseUpdateDialog();
}

void VeMainWindow::updateAnnouncementShown()
{
    m_AnnouncementShown = true;
}
