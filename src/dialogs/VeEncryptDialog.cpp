/*
 * Fills the form from a protection record, checks what was typed and builds a new record when
 * properties() is called. Ok and the encrypt button both pass through check(), which is stricter
 * for encrypting, and each leaves its choice in a flag that properties() copies into the result.
 * An edit flag decides whether the password comes from the stored record or from the fields.
 */
#include "dialogs/VeEncryptDialog.h"

#include "app/VeContextHelp.h"
#include "widgets/TaWidgets.h"
#include "ui_VeEncryptDialog.h"

#include <QPushButton>

namespace {

// The messages in check() spell out both limits as text, so changing a number here means changing
// the texts too.
constexpr int PASSWORD_MIN = 4;
constexpr int PASSWORD_MAX = 32;

} // namespace

VeEncryptDialog::VeEncryptDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeEncryptDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("formats.html#protection"));
    setAcceptableSize();
    connect(ui->encryptButton, &QPushButton::clicked, this, &VeEncryptDialog::encrypt);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setToolTip(tr("Übernehmen ohne zu verschlüsseln"));
    // textEdited reports the user's typing but not clear() or setText(), so setProperties() can
    // empty the fields without counting as an edit.
    const auto edited = [this]() { m_PasswordEdited = true; };
    connect(ui->passwordEdit, &QLineEdit::textEdited, this, edited);
    connect(ui->confirmationEdit, &QLineEdit::textEdited, this, edited);
}

VeEncryptDialog::~VeEncryptDialog() = default;

void VeEncryptDialog::setProperties(const VeEncryptProperties &properties)
{
    m_Stored = properties;
    m_PasswordEdited = false;
    ui->passwordEdit->clear();
    ui->confirmationEdit->clear();
    const QString placeholder = properties.hasPassword() ? tr("(unverändert)") : QString();
    ui->passwordEdit->setPlaceholderText(placeholder);
    ui->confirmationEdit->setPlaceholderText(placeholder);
    // Editing is always forbidden while the protection is in force.
    ui->prohibitEditCheck->setChecked(true);
    ui->prohibitEditCheck->setEnabled(false);
    ui->prohibitDisplayCheck->setChecked(properties.prohibit & VeEncryptProperties::ProhibitDisplay);
    ui->prohibitPrintCheck->setChecked(properties.prohibit & VeEncryptProperties::ProhibitPrint);
    ui->prohibitExportCheck->setChecked(properties.prohibit & VeEncryptProperties::ProhibitExport);
}

bool VeEncryptDialog::keepsStoredPassword() const
{
    // A record without a password has nothing to keep; untouched fields are then read as an empty
    // new password.
    return !m_PasswordEdited && m_Stored.hasPassword();
}

VeEncryptProperties VeEncryptDialog::properties() const
{
    VeEncryptProperties result;
    if (keepsStoredPassword())
        result = m_Stored;
    else
        result.setPassword(ui->passwordEdit->text());
    // The edit bit follows the password, not its locked check box; the other three bits follow
    // their boxes either way.
    int prohibit = result.hasPassword() ? VeEncryptProperties::ProhibitEdit : 0;
    if (ui->prohibitDisplayCheck->isChecked())
        prohibit |= VeEncryptProperties::ProhibitDisplay;
    if (ui->prohibitPrintCheck->isChecked())
        prohibit |= VeEncryptProperties::ProhibitPrint;
    if (ui->prohibitExportCheck->isChecked())
        prohibit |= VeEncryptProperties::ProhibitExport;
    result.prohibit = prohibit;
    result.encrypted = m_EncryptNow;
    return result;
}

// An empty password passes for Ok but not for encrypting, where its 0 characters fall below the
// minimum of 4. Lengths of exactly 4 and 32 pass.
bool VeEncryptDialog::check(bool encrypting)
{
    const QString password = ui->passwordEdit->text();
    QString error;
    if (password != ui->confirmationEdit->text())
        error = tr("Passwort und bestätigtes Passwort stimmen nicht überein!");
    else if (keepsStoredPassword())
        return true;  // the stored password passed these checks when it was set
    else if ((encrypting || !password.isEmpty()) && password.size() < PASSWORD_MIN)
        error = tr("Das Passwort muss mindestens 4 Zeichen lang sein!");
    else if ((encrypting || !password.isEmpty()) && password.size() > PASSWORD_MAX)
        error = tr("Das Passwort darf maximal 32 Zeichen lang sein!");
    if (error.isEmpty())
        return true;
    Ta::Widgets::critical(this, windowTitle(), error);
    return false;
}

void VeEncryptDialog::accept()
{
    if (!check(false))
        return;
    m_EncryptNow = false;
    VeDialog::accept();
}

void VeEncryptDialog::encrypt()
{
    if (!check(true))
        return;
    // Set before the dialog closes, because a slot on its accepted signal may already read
    // properties().
    m_EncryptNow = true;
    VeDialog::accept();
}
