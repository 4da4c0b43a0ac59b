#ifndef VEOPTIONSDIALOG_H
#define VEOPTIONSDIALOG_H

#include "dialogs/VeDialog.h"

#include <QString>

#include <memory>

class QLineEdit;
class Ui_VeOptionsDialog;

// The program options: file dialog and start, the automatic update check, the working
// folders, the recovery copy, the user's data and the interface language. Reads the Ve
// settings variables when it is made and writes them only when it is accepted.
class VeOptionsDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeOptionsDialog(QWidget *parent = nullptr);
    ~VeOptionsDialog() override;

    // Whether the folder of a row may be stored: empty (or the default folder in any letter
    // case) always, anything else only when it exists; a missing folder is reported.
    bool checkDirExistence(QString path, const QString &defaultPath, const QString &name);

public slots:
    void done(int result) override;
    void accept() override;

    void toggleUpdateIntervalSpinBox();
    void chooseWorkspaceDir();
    void chooseLibraryDir();
    void chooseTemplateDir();
    void chooseDemoDir();
    void chooseDefWorkspaceDir();
    void chooseDefLibraryDir();
    void chooseDefTemplateDir();
    void chooseDefDemoDir();

private:
    void chooseDir(QLineEdit *edit, const QString &caption);
    void writeVariables();

    std::unique_ptr<Ui_VeOptionsDialog> ui;
    QString m_Language;   // the language choice when the dialog opened

    static int sm_LastTabIndex;
};

#endif
