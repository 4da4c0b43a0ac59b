#ifndef VEDECRYPTDIALOG_H
#define VEDECRYPTDIALOG_H

#include "dialogs/VeDialog.h"
#include "format/VeEncryptProperties.h"

#include <memory>

class Ui_VeDecryptDialog;

// Asks for the password of a protected document. The entry is tested against the record's
// digest; the third wrong password rejects the dialog.
class VeDecryptDialog : public VeDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_TRIES = 3;

    explicit VeDecryptDialog(QWidget *parent = nullptr);
    ~VeDecryptDialog() override;

    // The record whose password is asked for; starts the count of tries anew.
    void setPassword(const VeEncryptProperties &protection);

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui_VeDecryptDialog> ui;
    VeEncryptProperties m_Protection;
    int m_WrongTries = 0;
};

#endif
