#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsVariables.h"
#include "dialogs/VeOptionsDialog.h"

void VeMainWindow::extrasOptions()
{
    VeOptionsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The template folder may have changed.
    updateTemplateFileActions();

    // The recovery copies follow the options at once, by the rule of the start.
    if (Ve::autoBackup) {
        if (m_BackupTimerId != 0)
            killTimer(m_BackupTimerId);
        m_BackupTimerId = startTimer(Ve::autoBackupInterval * 60000, Qt::CoarseTimer);
    } else if (m_BackupTimerId != 0) {
        killTimer(m_BackupTimerId);
        m_BackupTimerId = 0;
    }
}
