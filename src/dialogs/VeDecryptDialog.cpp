/*
 * Tests each entered password against the protection record and closes as accepted on the first
 * match.
 */
#include "dialogs/VeDecryptDialog.h"

#include "app/VeContextHelp.h"
#include "widgets/TaWidgets.h"
#include "ui_VeDecryptDialog.h"

VeDecryptDialog::VeDecryptDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeDecryptDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("formats.html#protection"));
    setAcceptableSize();
}

VeDecryptDialog::~VeDecryptDialog() = default;

void VeDecryptDialog::setPassword(const VeEncryptProperties &protection)
{
    m_Protection = protection;
    m_WrongTries = 0;
}

void VeDecryptDialog::accept()
{
    if (m_Protection.checkPassword(ui->passwordEdit->text())) {
        VeDialog::accept();
        return;
    }
    Ta::Widgets::critical(this, windowTitle(), tr("Das Passwort ist falsch!"));
    // The count rises after the message, so the third wrong entry still shows its message before
    // the dialog rejects.
    if (++m_WrongTries >= MAX_TRIES)
        reject();
}
