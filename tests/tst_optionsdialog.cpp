/*
 * Tests the options dialog by setting the Ve variables, building a VeOptionsDialog, working its
 * child widgets by name and reading back the widgets or the variables. The test code neither shows
 * the dialogs nor runs them modally; it calls accept() or reject() directly. The Ve variables are
 * global state shared by the tests, so init() puts them back before each one. Message boxes and
 * file choosers are caught by responder objects, which must be created before the step that opens
 * the box. The expected texts are the German ones.
 */
#include "DialogChildren.h"
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "dialogs/VeOptionsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The name has to belong to a QLineEdit inside the dialog, because the child that is found is used
// directly.
QString editText(QWidget *dialog, const char *name)
{
    return dialogChild<QLineEdit>(dialog, name)->text();
}

// Replaces the whole content through setText(), so blanks at either end reach the dialog exactly
// as the test gives them.
void setEdit(QWidget *dialog, const char *name, const QString &text)
{
    dialogChild<QLineEdit>(dialog, name)->setText(text);
}

// The option variables as a fresh program has them.
void resetOptions()
{
    Ve::deploymentMode = 0;
    Ve::useNativeFileDialog = false;
    Ve::openRecentFile = true;
    // -1 is neither on nor off: updateSwitch() shows that the dialog ticks the box for it and
    // stores 1 on accept.
    Ve::updateAutoCheck = -1;
    Ve::updateCheckInterval = 7;
    Ve::updateLastCheck = QDateTime();
    // With an empty custom folder the dialog shows the default one, which showsTheVariables()
    // relies on for the workspace, template and demo edits.
    Ve::customWorkspaceDir.clear();
    Ve::customLibraryDir.clear();
    Ve::customTemplateDir.clear();
    Ve::customDemoDir.clear();
    Ve::autoBackup = true;
    Ve::autoBackupInterval = 5;
    Ve::userName.clear();
    Ve::userInitials.clear();
    Ve::userAddress.clear();
    Ve::userEMail.clear();
    Ve::userCompany.clear();
    Ve::saveLanguage = QStringLiteral("system");
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, apart from the special names.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, while init() runs before each test and again before each data
    // row.
    void initTestCase();
    void init();
    void showsTheVariables();
    void acceptWritesTheVariables();
    void folderChecks_data();
    void folderChecks();
    void folderChooser();
    void defaultButtons();
    void languageTabFromCommandLine();
    void restartMessage_data();
    void restartMessage();
    void updateSwitch();
    void intervalsClamped();
    void hiddenUpdateSettingsInMirvoscanMode();
    void tabRememberedAfterCancel();

private:
    // Removed from disk together with the test object. Only "work" and "lib" are created in it, so
    // other names below it serve as folders that do not exist.
    QTemporaryDir m_Dir;
};

void TestOptionsDialog::initTestCase()
{
    TestEnvironment::init();
    QVERIFY(m_Dir.isValid());
    QDir(m_Dir.path()).mkpath(QStringLiteral("work"));
    QDir(m_Dir.path()).mkpath(QStringLiteral("lib"));
}

// Without this reset, values stored by accept() in one test or data row would be the starting
// values of the next.
void TestOptionsDialog::init()
{
    resetOptions();
}

void TestOptionsDialog::showsTheVariables()
{
    // The variables are set before the dialog is built, because the checks below expect its
    // constructor to have filled the widgets.
    Ve::customLibraryDir = m_Dir.path() + QStringLiteral("/lib");
    Ve::userName = QStringLiteral("Erika Muster");
    Ve::autoBackup = false;
    Ve::autoBackupInterval = 12;
    // Local time keeps the expected label text the same in whatever time zone the test runs.
    Ve::updateLastCheck = QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::LocalTime);
    VeOptionsDialog dialog;

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(editText(&dialog, "libraryDirEdit"), Ve::customLibraryDir);
    // The custom workspace folder is empty here, so the edit has to show the default path instead
    // of staying blank.
    QCOMPARE(editText(&dialog, "workspaceDirEdit"), Ve::workspaceDir(true));
    QCOMPARE(editText(&dialog, "templateDirEdit"), Ve::templateDir(true));
    QCOMPARE(editText(&dialog, "demoDirEdit"), Ve::demoDir(true));
    QCOMPARE(editText(&dialog, "userNameEdit"), QStringLiteral("Erika Muster"));
    QVERIFY(!dialogChild<QCheckBox>(&dialog, "autoBackupCheck")->isChecked());
    QCOMPARE(dialogChild<QSpinBox>(&dialog, "autoBackupIntervalEdit")->value(), 12);
    QVERIFY(dialogChild<QCheckBox>(&dialog, "openRecentFileCheck")->isChecked());
    // The label puts the day first and pads with zeros: 4 March 2026, 5:06 becomes 04.03.2026
    // 05:06.
    QCOMPARE(dialogChild<QLabel>(&dialog, "autoUpdateLastCheckLabel")->text(),
             QStringLiteral("Letzte Suche nach Updates: 04.03.2026 05:06"));
    QVERIFY(dialogChild<QRadioButton>(&dialog, "langSystemRadio")->isChecked());

    // A default-constructed QDateTime is invalid and stands for no search so far. A second dialog
    // is built so that the label is filled from the new value.
    Ve::updateLastCheck = QDateTime();
    VeOptionsDialog never;
    QCOMPARE(dialogChild<QLabel>(&never, "autoUpdateLastCheckLabel")->text(),
             QStringLiteral("Letzte Suche nach Updates: Nie"));
}

void TestOptionsDialog::acceptWritesTheVariables()
{
    VeOptionsDialog dialog;
    // The values entered here differ from those of resetOptions(), for example 20 against 5 for
    // the backup interval, so the checks after accept() can only pass if the dialog really wrote
    // them.
    dialogChild<QCheckBox>(&dialog, "useNativeFileDialogCheck")->setChecked(true);
    dialogChild<QCheckBox>(&dialog, "openRecentFileCheck")->setChecked(false);
    dialogChild<QCheckBox>(&dialog, "autoBackupCheck")->setChecked(false);
    dialogChild<QSpinBox>(&dialog, "autoBackupIntervalEdit")->setValue(20);
    setEdit(&dialog, "userNameEdit", QStringLiteral(" Erika "));
    setEdit(&dialog, "userInitialsEdit", QStringLiteral("EM"));
    setEdit(&dialog, "userAddressEdit", QStringLiteral("Weg 1"));
    setEdit(&dialog, "userEMailEdit", QStringLiteral("em@example.org"));
    setEdit(&dialog, "userCompanyEdit", QStringLiteral("Werk"));
    MessageBoxResponder responder;
    dialog.accept();

    QVERIFY(responder.boxes().isEmpty());
    // QCOMPARE needs both sides to have the same type, and result() returns an int, hence the cast
    // of the enum value.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(Ve::useNativeFileDialog);
    QVERIFY(!Ve::openRecentFile);
    QVERIFY(!Ve::autoBackup);
    QCOMPARE(Ve::autoBackupInterval, 20);
    // The user fields are stored as typed.
    QCOMPARE(Ve::userName, QStringLiteral(" Erika "));
    QCOMPARE(Ve::userInitials, QStringLiteral("EM"));
    QCOMPARE(Ve::userAddress, QStringLiteral("Weg 1"));
    QCOMPARE(Ve::userEMail, QStringLiteral("em@example.org"));
    QCOMPARE(Ve::userCompany, QStringLiteral("Werk"));
    // A field that shows the default folder stores its path.
    QCOMPARE(Ve::customWorkspaceDir, Ve::workspaceDir(true));
    QCOMPARE(Ve::saveLanguage, QStringLiteral("system"));
}

// Each row gives the text for three folder edits, the expected error text and the expected stored
// paths. Qt Test calls this before init() runs for the first row, so the variables still hold what
// the previous test left.
void TestOptionsDialog::folderChecks_data()
{
    QTest::addColumn<QString>("workspace");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("templates");
    QTest::addColumn<QString>("message");           // empty: accepted
    QTest::addColumn<QString>("storedWorkspace");
    QTest::addColumn<QString>("storedLibrary");

    const QString work = m_Dir.path() + QStringLiteral("/work");
    const QString lib = m_Dir.path() + QStringLiteral("/lib");
    const QString missing = m_Dir.path() + QStringLiteral("/missing");
    const QString other = m_Dir.path() + QStringLiteral("/other");
    const QString defaultLibrary = Ve::libraryDir(true);

    QTest::newRow("existing folders") << work << lib << QString() << QString() << work << lib;
    // An empty edit and one with only blanks are both accepted, and both leave the custom variable
    // empty, which is how the default folder is represented.
    QTest::newRow("blank edits store the default") << QString() << QStringLiteral("   ") << QString() << QString()
                                                   << QString() << QString();
    QTest::newRow("blanks around a path are trimmed")
        << QStringLiteral("  ") + work + QStringLiteral(" ") << lib << QString() << QString() << work << lib;
    // The upper-case default path is accepted without having to exist under that spelling, and it
    // is stored in upper case as entered.
    QTest::newRow("default in other case is not tested")
        << work << defaultLibrary.toUpper() << QString() << QString() << work << defaultLibrary.toUpper();
    QTest::newRow("missing workspace")
        << missing << lib << QString() << QStringLiteral("Arbeitsverzeichnis<br/><b>%1</b><br/>existiert nicht!").arg(missing)
        << QString() << QString();
    // Both the library and the template folder are missing, but the message names the library
    // only: the check goes workspace, library, template and stops at the first failure.
    QTest::newRow("only the first missing folder is reported")
        << work << missing << other
        << QStringLiteral("Bibliotheksverzeichnis<br/><b>%1</b><br/>existiert nicht!").arg(missing) << QString()
        << QString();
    // Workspace and library exist in this row, so the check gets as far as the template folder.
    QTest::newRow("template after library") << work << lib << other
                                            << QStringLiteral("Vorlagenverzeichnis<br/><b>%1</b><br/>existiert nicht!").arg(other)
                                            << QString() << QString();
    const QString markup = m_Dir.path() + QStringLiteral("/<i>x</i> & y");
    // The message is rich text, so the angle brackets and the ampersand of the path must arrive as
    // entities. Otherwise the path would be rendered as formatting rather than shown literally.
    QTest::newRow("the path is escaped") << markup << lib << QString()
                                         << QStringLiteral("Arbeitsverzeichnis<br/><b>%1</b><br/>existiert nicht!")
                                                .arg(markup.toHtmlEscaped())
                                         << QString() << QString();
}

// Runs accept() once per row. An empty message means the row must be accepted without a box; any
// other text means exactly one critical box and no change to the variables.
void TestOptionsDialog::folderChecks()
{
    QFETCH(QString, workspace);
    QFETCH(QString, library);
    QFETCH(QString, templates);
    QFETCH(QString, message);
    QFETCH(QString, storedWorkspace);
    QFETCH(QString, storedLibrary);

    VeOptionsDialog dialog;
    setEdit(&dialog, "workspaceDirEdit", workspace);
    setEdit(&dialog, "libraryDirEdit", library);
    setEdit(&dialog, "templateDirEdit", templates);
    MessageBoxResponder responder;
    dialog.accept();

    if (message.isEmpty()) {
        QVERIFY(responder.boxes().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Ve::customWorkspaceDir, storedWorkspace);
        QCOMPARE(Ve::customLibraryDir, storedLibrary);
        // No row expects a stored template path of its own; it is derived from the input by
        // trimming.
        QCOMPARE(Ve::customTemplateDir, templates.trimmed());
    } else {
        QCOMPARE(responder.boxes().size(), 1);
        QCOMPARE(responder.boxes().first().title, QStringLiteral("Optionen"));
        QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(responder.boxes().first().text, message);
        // Rejected is also the initial result of a QDialog, so this shows that the refused
        // accept() did not finish the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Nothing is written, and the entries stay.
        QVERIFY(Ve::customWorkspaceDir.isEmpty());
        QVERIFY(Ve::customLibraryDir.isEmpty());
        // Compared with the untrimmed input, since a refused accept() must not tidy up what the
        // user typed.
        QCOMPARE(editText(&dialog, "workspaceDirEdit"), workspace);
    }
}

void TestOptionsDialog::folderChooser()
{
    const QString work = m_Dir.path() + QStringLiteral("/work");
    const QString lib = m_Dir.path() + QStringLiteral("/lib");
    VeOptionsDialog dialog;
    setEdit(&dialog, "workspaceDirEdit", work);
    {
        // The answers are used in order: the first click gets the "lib" folder, the second a
        // cancel. The block ends this responder before the next one is created.
        FileDialogResponder files({FileDialogResponder::choose(lib), FileDialogResponder::cancel()});
        dialogChild<QPushButton>(&dialog, "workspaceDirButton")->click();
        // The chosen path is shown with the separators of the platform, so on Windows the slashes
        // appear as backslashes.
        QCOMPARE(editText(&dialog, "workspaceDirEdit"), QDir::toNativeSeparators(lib));
        // Cancelled: the edit stays.
        dialogChild<QPushButton>(&dialog, "workspaceDirButton")->click();
        QCOMPARE(editText(&dialog, "workspaceDirEdit"), QDir::toNativeSeparators(lib));

        QCOMPARE(files.dialogs().size(), 2);
        const FileDialogResponder::Dialog &shown = files.dialogs().first();
        QCOMPARE(shown.title, QStringLiteral("Arbeitssverzeichnis auswählen"));
        // It starts one level above the folder in the edit.
        QCOMPARE(shown.directory, m_Dir.path());
        QVERIFY(shown.ownDialog);
        QVERIFY(!shown.hasPreview);
        QVERIFY(shown.hasParent);
        QCOMPARE(shown.fileMode, QFileDialog::Directory);
    }
    FileDialogResponder files;
    dialogChild<QPushButton>(&dialog, "demoDirButton")->click();
    // value(0) yields a default-constructed entry if no dialog was recorded, so the comparison
    // then fails instead of reading past the end.
    QCOMPARE(files.dialogs().value(0).title, QStringLiteral("Demoverzeichnis auswählen"));
}

void TestOptionsDialog::defaultButtons()
{
    // Starts from a custom folder so that the button has something to replace. The workspace edit
    // is emptied further down for the same reason.
    Ve::customTemplateDir = m_Dir.path() + QStringLiteral("/lib");
    VeOptionsDialog dialog;
    QCOMPARE(editText(&dialog, "templateDirEdit"), Ve::customTemplateDir);
    dialogChild<QPushButton>(&dialog, "defTemplateDirButton")->click();
    QCOMPARE(editText(&dialog, "templateDirEdit"), Ve::templateDir(true));
    setEdit(&dialog, "workspaceDirEdit", QString());
    dialogChild<QPushButton>(&dialog, "defWorkspaceDirButton")->click();
    QCOMPARE(editText(&dialog, "workspaceDirEdit"), Ve::workspaceDir(true));
}

void TestOptionsDialog::languageTabFromCommandLine()
{
    // With "cmdline" the language is not up to the dialog: the tab is taken out, and accept() must
    // leave the value alone.
    Ve::saveLanguage = QStringLiteral("cmdline");
    VeOptionsDialog dialog;
    auto *tabs = dialogChild<QTabWidget>(&dialog, "tabWidget");
    QCOMPARE(tabs->count(), 4);
    // The page still exists as a child of the dialog and is only missing from the tab widget, so
    // its radio buttons can still be reached below.
    QCOMPARE(tabs->indexOf(dialogChild<QWidget>(&dialog, "language")), -1);
    // Even a ticked language button must have no effect here: the variable stays "cmdline" and no
    // restart message appears.
    dialogChild<QRadioButton>(&dialog, "langDeRadio")->setChecked(true);
    MessageBoxResponder responder;
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Ve::saveLanguage, QStringLiteral("cmdline"));
    QVERIFY(responder.boxes().isEmpty());

    Ve::saveLanguage = QStringLiteral("de");
    VeOptionsDialog withTab;
    QCOMPARE(dialogChild<QTabWidget>(&withTab, "tabWidget")->count(), 5);
    // The language tab comes last, at index 4 of 5, so removing it does not shift the other tabs.
    QCOMPARE(dialogChild<QTabWidget>(&withTab, "tabWidget")->tabText(4), QStringLiteral("Sprache"));
}

// The restart flag is true exactly where the stored value differs from the opened one: "de" to
// "de" gives no message, "de" to "en" gives one.
void TestOptionsDialog::restartMessage_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("restart");

    QTest::newRow("system kept") << "system" << "langSystemRadio" << "system" << false;
    QTest::newRow("german kept") << "de" << "langDeRadio" << "de" << false;
    QTest::newRow("system to german") << "system" << "langDeRadio" << "de" << true;
    QTest::newRow("german to system") << "de" << "langSystemRadio" << "system" << true;
    QTest::newRow("german to english") << "de" << "langEnRadio" << "en" << true;
    // A value that no button stands for shows none ticked and stores the system language.
    QTest::newRow("unknown value") << "fr" << "" << "system" << true;
}

void TestOptionsDialog::restartMessage()
{
    QFETCH(QString, opened);
    QFETCH(QString, radio);
    QFETCH(QString, stored);
    QFETCH(bool, restart);

    Ve::saveLanguage = opened;
    VeOptionsDialog dialog;
    // An empty name leaves the buttons as the constructor set them, which the row with the unknown
    // value needs.
    if (!radio.isEmpty())
        dialogChild<QRadioButton>(&dialog, radio.toLatin1().constData())->setChecked(true);
    MessageBoxResponder responder;
    dialog.accept();

    QCOMPARE(Ve::saveLanguage, stored);
    QCOMPARE(responder.boxes().size(), restart ? 1 : 0);
    if (restart) {
        QCOMPARE(responder.boxes().first().title, QStringLiteral("Neustart erforderlich"));
        QCOMPARE(responder.boxes().first().icon, QMessageBox::Information);
        QCOMPARE(responder.boxes().first().text,
                 QStringLiteral("Die Änderung der Sprache wird nach einem Neustart von %1 wirksam!")
                     .arg(QCoreApplication::applicationName()));
    }
}

// Follows the automatic update check through three dialogs, each starting from what the one before
// stored: -1 becomes 1, then 0.
void TestOptionsDialog::updateSwitch()
{
    Ve::updateAutoCheck = -1;
    {
        VeOptionsDialog dialog;
        auto *check = dialogChild<QCheckBox>(&dialog, "autoCheckUpdatesCheck");
        QVERIFY(check->isChecked());
        QVERIFY(dialogChild<QSpinBox>(&dialog, "autoUpdateIntervalSpinBox")->isEnabled());
        dialog.accept();
        QCOMPARE(Ve::updateAutoCheck, 1);
    }
    VeOptionsDialog dialog;
    auto *check = dialogChild<QCheckBox>(&dialog, "autoCheckUpdatesCheck");
    // click() also emits clicked(), as a user's click does, while setChecked() would only emit
    // toggled().
    check->click();
    QVERIFY(!check->isChecked());
    QVERIFY(!dialogChild<QSpinBox>(&dialog, "autoUpdateIntervalSpinBox")->isEnabled());
    QVERIFY(!dialogChild<QLabel>(&dialog, "autoUpdateLabel")->isEnabled());
    QVERIFY(!dialogChild<QLabel>(&dialog, "autoUpdateUnitLabel")->isEnabled());
    // The backup interval does not follow its box.
    dialogChild<QCheckBox>(&dialog, "autoBackupCheck")->click();
    QVERIFY(dialogChild<QSpinBox>(&dialog, "autoBackupIntervalEdit")->isEnabled());
    dialog.accept();
    QCOMPARE(Ve::updateAutoCheck, 0);

    // The disabled state must also be set up on construction from a stored 0, not just in response
    // to a click.
    VeOptionsDialog off;
    QVERIFY(!dialogChild<QCheckBox>(&off, "autoCheckUpdatesCheck")->isChecked());
    QVERIFY(!dialogChild<QSpinBox>(&off, "autoUpdateIntervalSpinBox")->isEnabled());
}

// Out-of-range values are pulled to the nearest limit on display: 99 becomes 30 for the update
// check and 0 becomes 1 for the backup. accept() then stores the corrected values although nothing
// was edited.
void TestOptionsDialog::intervalsClamped()
{
    Ve::updateCheckInterval = 99;
    Ve::autoBackupInterval = 0;
    VeOptionsDialog dialog;
    QCOMPARE(dialogChild<QSpinBox>(&dialog, "autoUpdateIntervalSpinBox")->value(), 30);
    QCOMPARE(dialogChild<QSpinBox>(&dialog, "autoBackupIntervalEdit")->value(), 1);
    dialog.accept();
    QCOMPARE(Ve::updateCheckInterval, 30);
    QCOMPARE(Ve::autoBackupInterval, 1);
}

void TestOptionsDialog::hiddenUpdateSettingsInMirvoscanMode()
{
    Ve::deploymentMode = 1;
    Ve::updateAutoCheck = -1;
    VeOptionsDialog dialog;
    // isHidden() tells whether the frame itself was hidden. isVisible() would be false for every
    // child here, because the dialog is not shown.
    QVERIFY(dialogChild<QFrame>(&dialog, "checkUpdateFrame")->isHidden());
    dialog.accept();
    // Hiding the frame does not stop accept() from writing its settings, so -1 still turns into 1.
    QCOMPARE(Ve::updateAutoCheck, 1);

    Ve::deploymentMode = 0;
    VeOptionsDialog standAlone;
    QVERIFY(!dialogChild<QFrame>(&standAlone, "checkUpdateFrame")->isHidden());
}

// The last tab carries over to the next dialog after both reject() and accept(). init() does not
// reset it, so the first check for index 0 needs the earlier tests to leave the first tab
// selected.
void TestOptionsDialog::tabRememberedAfterCancel()
{
    {
        VeOptionsDialog dialog;
        QCOMPARE(dialogChild<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 0);
        dialogChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(3);
        dialog.reject();
    }
    {
        VeOptionsDialog dialog;
        QCOMPARE(dialogChild<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 3);
        // Moves to a tab other than the remembered 3, so that the final check can tell a newly
        // stored index from the old one.
        dialogChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
        dialog.accept();
    }
    VeOptionsDialog dialog;
    QCOMPARE(dialogChild<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 1);
}

// Creates the application object that widgets need before any test runs. The moc output is
// included below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
