#ifndef VEENCRYPTDIALOG_H
#define VEENCRYPTDIALOG_H

#include "dialogs/VeDialog.h"
#include "format/VeEncryptProperties.h"

#include <memory>

class Ui_VeEncryptDialog;

// Sets or changes a document's password and what the protection forbids besides editing.
// Ok only keeps the settings; "Verschlüsseln" also puts the protection into force.
//
// The record holds only a digest of its password, so the fields start empty. As long as the
// user leaves both untouched, the stored digest is handed back as it was; once typed into,
// the fields are the new password, and both emptied remove it.
class VeEncryptDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeEncryptDialog(QWidget *parent = nullptr);
    ~VeEncryptDialog() override;

    void setProperties(const VeEncryptProperties &properties);
    VeEncryptProperties properties() const;

public slots:
    void accept() override;
    void encrypt();

private:
    bool check(bool encrypting);
    bool keepsStoredPassword() const;

    std::unique_ptr<Ui_VeEncryptDialog> ui;
    VeEncryptProperties m_Stored;
    bool m_PasswordEdited = false;
    bool m_EncryptNow = false;
};

#endif
