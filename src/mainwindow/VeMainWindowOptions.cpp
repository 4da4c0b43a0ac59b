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
    initBackup();
}
