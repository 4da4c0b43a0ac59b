#include "mainwindow/VeMainWindow.h"

#include "dialogs/VeDecryptDialog.h"
#include "dialogs/VeEncryptDialog.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

void VeMainWindow::fileEncrypt()
{
    VeEncryptDialog dialog(this);
    dialog.setProperties(m_Document->m_EncryptProperties);
    if (dialog.exec() != QDialog::Accepted)
        return;

    m_ViewEdit->setModified();
    m_ViewEdit->clearSelection(true);
    m_Document->setEncryptProperties(dialog.properties());
    // Hides the drawing when display is prohibited, re-evaluates editing and marks the title.
    resetUi();
}

void VeMainWindow::fileDecrypt()
{
    // The dialog tests the entry against the stored digest; no password passes through here.
    VeDecryptDialog dialog(this);
    dialog.setPassword(m_Document->m_EncryptProperties);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The password and the prohibitions stay: the next save writes the file protected again.
    VeEncryptProperties unlocked = m_Document->m_EncryptProperties;
    unlocked.encrypted = false;
    m_Document->setEncryptProperties(unlocked);
    resetUi();
}
