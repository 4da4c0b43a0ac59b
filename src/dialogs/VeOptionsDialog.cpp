/*
 * Edits the program's settings, which live as variables in the namespace Ve. The constructor
 * copies them into the form, the folder buttons change just the text fields, and accept writes
 * everything back after all four folders have passed checkDirExistence. The language is treated
 * apart: it has no effect until a restart, and its tab is missing when the stored value is the
 * command line marker. done keeps the current tab for the next dialog.
 */
#include "dialogs/VeOptionsDialog.h"

#include "app/VeContextHelp.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "core/VeContrast.h"
#include "files/VeFileDialog.h"
#include "widgets/TaWidgets.h"
#include "ui_VeOptionsDialog.h"

#include <QCoreApplication>
#include <QDir>

int VeOptionsDialog::sm_LastTabIndex = 0;

namespace {

// Value of Ve::saveLanguage that takes the language out of the user's hands: the constructor
// removes the tab, and accept leaves the variable alone.
const QString CMDLINE = QStringLiteral("cmdline");

} // namespace

VeOptionsDialog::VeOptionsDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeOptionsDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("options.html"));

    connect(ui->libraryDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseLibraryDir);
    connect(ui->defLibraryDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseDefLibraryDir);
    connect(ui->workspaceDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseWorkspaceDir);
    connect(ui->defWorkspaceDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseDefWorkspaceDir);
    connect(ui->templateDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseTemplateDir);
    connect(ui->defTemplateDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseDefTemplateDir);
    connect(ui->demoDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseDemoDir);
    connect(ui->defDemoDirButton, &QPushButton::clicked, this, &VeOptionsDialog::chooseDefDemoDir);
    connect(ui->autoCheckUpdatesCheck, &QCheckBox::clicked, this, &VeOptionsDialog::toggleUpdateIntervalSpinBox);

    ui->useNativeFileDialogCheck->setChecked(Ve::useNativeFileDialog);
    ui->openRecentFileCheck->setChecked(Ve::openRecentFile);
    // -1 (never asked) shows as on.
    ui->autoCheckUpdatesCheck->setChecked(Ve::updateAutoCheck != 0);
    ui->autoUpdateIntervalSpinBox->setValue(Ve::updateCheckInterval);
    const QString lastCheck = Ve::updateLastCheck.isValid()
                                  ? Ve::updateLastCheck.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                                  : tr("Nie");
    ui->autoUpdateLastCheckLabel->setText(tr("Letzte Suche nach Updates: %1").arg(lastCheck));
    // A quieter grey beside the other texts, as dark as legibility allows on a light desktop and
    // as light as it asks on a dark one.
    QPalette quiet = ui->autoUpdateLastCheckLabel->palette();
    // The label's own window colour is passed as background, so the grey is fitted to the desktop
    // in use.
    quiet.setColor(QPalette::WindowText, Ve::legibleOn(QColor(99, 99, 99), quiet.color(QPalette::Window)));
    ui->autoUpdateLastCheckLabel->setPalette(quiet);
    ui->checkUpdateFrame->setVisible(Ve::deploymentMode == 0);

    ui->libraryDirEdit->setText(Ve::libraryDir());
    ui->templateDirEdit->setText(Ve::templateDir());
    ui->demoDirEdit->setText(Ve::demoDir());
    ui->workspaceDirEdit->setText(Ve::workspaceDir());

    ui->autoBackupCheck->setChecked(Ve::autoBackup);
    ui->autoBackupIntervalEdit->setValue(Ve::autoBackupInterval);
    // Called by hand because setChecked above does not emit clicked; otherwise the interval field
    // could be enabled beside an unchecked box.
    toggleUpdateIntervalSpinBox();
    ui->userNameEdit->setText(Ve::userName);
    ui->userInitialsEdit->setText(Ve::userInitials);
    ui->userAddressEdit->setText(Ve::userAddress);
    ui->userEMailEdit->setText(Ve::userEMail);
    ui->userCompanyEdit->setText(Ve::userCompany);

    if (Ve::saveLanguage == CMDLINE) {
        // removeTab takes the page out of the tab widget but does not delete it, so the radio
        // buttons remain valid objects.
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->language));
    } else {
        // Remembered as the value at opening; accept compares with it to decide whether a restart
        // must be announced.
        m_Language = Ve::saveLanguage;
        ui->langSystemRadio->setChecked(m_Language == QLatin1String("system"));
        ui->langEnRadio->setChecked(m_Language == QLatin1String("en"));
        ui->langDeRadio->setChecked(m_Language == QLatin1String("de"));
    }
    // Set after the possible removal of the language tab, so the index counts the same tabs as
    // when done stored it.
    ui->tabWidget->setCurrentIndex(sm_LastTabIndex);
    // Sized once filled: the last check's text adds a line that must not squeeze the rest.
    setAcceptableSize();
}

VeOptionsDialog::~VeOptionsDialog() = default;

void VeOptionsDialog::toggleUpdateIntervalSpinBox()
{
    const bool on = ui->autoCheckUpdatesCheck->isChecked();
    ui->autoUpdateLabel->setEnabled(on);
    ui->autoUpdateIntervalSpinBox->setEnabled(on);
    ui->autoUpdateUnitLabel->setEnabled(on);
}

// Opens the chooser one level above the folder in the field, so that folder is visible among its
// neighbours. Cancelling returns an empty string and leaves the field unchanged.
void VeOptionsDialog::chooseDir(QLineEdit *edit, const QString &caption)
{
    QDir start(edit->text());
    start.cdUp();
    const QString folder = VeFileDialog::getExistingDirectory(this, caption, start.absolutePath(),
                                                              VeFileDialog::FOLDER_PLACES);
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void VeOptionsDialog::chooseWorkspaceDir()
{
    chooseDir(ui->workspaceDirEdit, tr("Arbeitssverzeichnis auswählen"));
}

void VeOptionsDialog::chooseLibraryDir()
{
    chooseDir(ui->libraryDirEdit, tr("Bibliotheksverzeichnis auswählen"));
}

void VeOptionsDialog::chooseTemplateDir()
{
    chooseDir(ui->templateDirEdit, tr("Vorlagenverzeichnis auswählen"));
}

void VeOptionsDialog::chooseDemoDir()
{
    chooseDir(ui->demoDirEdit, tr("Demoverzeichnis auswählen"));
}

// The argument true asks for the default folder instead of the one in use. The field alone changes
// here; the variable follows on accept, so Cancel still undoes the click. The three methods below
// work alike.
void VeOptionsDialog::chooseDefWorkspaceDir()
{
    ui->workspaceDirEdit->setText(Ve::workspaceDir(true));
}

void VeOptionsDialog::chooseDefLibraryDir()
{
    ui->libraryDirEdit->setText(Ve::libraryDir(true));
}

void VeOptionsDialog::chooseDefTemplateDir()
{
    ui->templateDirEdit->setText(Ve::templateDir(true));
}

void VeOptionsDialog::chooseDefDemoDir()
{
    ui->demoDirEdit->setText(Ve::demoDir(true));
}

// True when the folder may be stored. An empty path passes, and so does the default folder even if
// it does not exist; any other path must name an existing folder. path is a copy, so trimming and
// clearing it leave the field as typed.
bool VeOptionsDialog::checkDirExistence(QString path, const QString &defaultPath, const QString &name)
{
    path = path.trimmed();
    // Clearing the path turns the default folder into the accepted empty case below.
    if (path.compare(defaultPath, Qt::CaseInsensitive) == 0)
        path.clear();
    if (path.isEmpty() || QDir(path).exists())
        return true;
    // The text contains markup, so name and path are escaped; a folder called "A&B" would
    // otherwise be read as HTML.
    Ta::Widgets::critical(this, windowTitle(),
                          tr("%1<br/><b>%2</b><br/>existiert nicht!").arg(name.toHtmlEscaped(), path.toHtmlEscaped()));
    return false;
}

void VeOptionsDialog::accept()
{
    // The chain stops at the first missing folder, so the user gets one message at a time, and no
    // variable has been changed yet.
    if (!checkDirExistence(ui->workspaceDirEdit->text(), Ve::workspaceDir(true), tr("Arbeitsverzeichnis"))
        || !checkDirExistence(ui->libraryDirEdit->text(), Ve::libraryDir(true), tr("Bibliotheksverzeichnis"))
        || !checkDirExistence(ui->templateDirEdit->text(), Ve::templateDir(true), tr("Vorlagenverzeichnis"))
        || !checkDirExistence(ui->demoDirEdit->text(), Ve::demoDir(true), tr("Demoverzeichnis")))
        return;
    writeVariables();

    if (Ve::saveLanguage != CMDLINE) {
        // "system" also results when neither language button is checked.
        QString chosen = QStringLiteral("system");
        if (ui->langEnRadio->isChecked())
            chosen = QStringLiteral("en");
        else if (ui->langDeRadio->isChecked())
            chosen = QStringLiteral("de");
        Ve::saveLanguage = chosen;
        // Compared with the value at opening: going from "de" to "en" shows the notice, while
        // switching back to "de" before accepting does not.
        if (chosen != m_Language)
            Ta::Widgets::information(this, tr("Neustart erforderlich"),
                                     tr("Die Änderung der Sprache wird nach einem Neustart von %1 wirksam!")
                                         .arg(QCoreApplication::applicationName()));
    }
    VeDialog::accept();
}

// Takes the fields over without checks of its own, so accept must have tested the folders first.
void VeOptionsDialog::writeVariables()
{
    Ve::useNativeFileDialog = ui->useNativeFileDialogCheck->isChecked();
    Ve::openRecentFile = ui->openRecentFileCheck->isChecked();
    Ve::updateAutoCheck = ui->autoCheckUpdatesCheck->isChecked() ? 1 : 0;
    Ve::updateCheckInterval = ui->autoUpdateIntervalSpinBox->value();
    // A field that shows the default folder stores that folder's path.
    Ve::customWorkspaceDir = ui->workspaceDirEdit->text().trimmed();
    // Trimmed just as in checkDirExistence, so the path stored is the path that was tested.
    Ve::customLibraryDir = ui->libraryDirEdit->text().trimmed();
    Ve::customTemplateDir = ui->templateDirEdit->text().trimmed();
    Ve::customDemoDir = ui->demoDirEdit->text().trimmed();
    Ve::autoBackup = ui->autoBackupCheck->isChecked();
    Ve::autoBackupInterval = ui->autoBackupIntervalEdit->value();
    Ve::userName = ui->userNameEdit->text();
    Ve::userInitials = ui->userInitialsEdit->text();
    Ve::userAddress = ui->userAddressEdit->text();
    Ve::userEMail = ui->userEMailEdit->text();
    Ve::userCompany = ui->userCompanyEdit->text();
}

// Also reached on Cancel, so the tab is remembered even when the settings are not.
void VeOptionsDialog::done(int result)
{
    sm_LastTabIndex = ui->tabWidget->currentIndex();
    VeDialog::done(result);
}
