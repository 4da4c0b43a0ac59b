/*
 * Fills a dialog with one block of rich text gathered while it is constructed. collectPaths()
 * joins the application's name and version, the system details from m_OsInformation, and a table
 * of folder and settings locations; the constructor puts the result into the text box. Values pass
 * through escaped() on their way in, while the fixed labels go in as they are.
 */
#include "dialogs/PathInformationDialog.h"

#include "logger/LoggerConfig.h"
#include "logger/OsInformationInterface.h"
#include "logger/OsInformationService.h"
#include "app/VeFolders.h"
#include "app/VeSettings.h"
#include "ui_PathInformationDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QPair>
#include <QVector>

namespace {

// Paths and names go into rich text: "&" or "<" in them must show as written.
QString escaped(const QString &value)
{
    // Separators are converted in every value, path or not: on Windows a slash in a version or a
    // name also shows as a backslash.
    return QDir::toNativeSeparators(value).toHtmlEscaped();
}

} // namespace

PathInformationDialog::PathInformationDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_PathInformationDialog)
{
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate("QObject", "Pfadinformationen"));
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog takes ownership. This has to come before collectPaths(), which uses the pointer
    // without a null test.
    m_OsInformation.reset(OsInformationService::osInformation());
    ui->textEdit->setFont(QFont(QStringLiteral("Courier New")));
    // setText() guesses the format; the bold tag at the very start of the text makes it rich text.
    ui->textEdit->setText(collectPaths());
}

// Defined here, where both members' types are complete, because unique_ptr cannot delete a class
// that is only declared.
PathInformationDialog::~PathInformationDialog() = default;

QString PathInformationDialog::collectPaths()
{
    const QString name = QCoreApplication::applicationName();
    QString text = QStringLiteral("<b>Program-Name:</b> ") + escaped(name) + QStringLiteral("<br /><b>")
                   + escaped(name) + QStringLiteral("-Version:</b> ")
                   + escaped(QCoreApplication::applicationVersion())
                   + QStringLiteral("<br /><b>Operating System:</b> ") + escaped(m_OsInformation->operationSystem())
                   + QStringLiteral("<br /><b>Architecture type:</b> ")
                   + escaped(m_OsInformation->computerArchitecture()) + QStringLiteral(" <br /><b>Username:</b> ")
                   + escaped(m_OsInformation->currentUser()) + QStringLiteral(" <br /><b>Computername:</b> ")
                   + escaped(m_OsInformation->computerName()) + QStringLiteral(" <br /><b>") + escaped(name)
                   + QStringLiteral("-Session started:</b> ")
                   + escaped(QDateTime::currentDateTime().toString(Qt::TextDate)) + QStringLiteral("<br />");

    QString loggerDir;
    {
        // The block destroys the object once its path is taken; only the string is needed further
        // down.
        LoggerConfig config;
        loggerDir = config.outputFilePath();
    }
    QString settingsFile;
    {
        VeSettings settings;
        settingsFile = settings.fileName();
    }

    const QVector<QPair<const char *, QString>> rows = {
        {"BinDir:", Ve::binDir()},
        {"PluginsDir:", Ve::pluginsDir()},
        {"TranslationsDir:", Ve::translationsDir()},
        {"InstallDir:", Ve::installDir()},
        {"LibraryDir:", Ve::libraryDir(false)},
        {"LibraryDir(Default):", Ve::libraryDir(true)},
        {"TemplateDir:", Ve::templateDir(false)},
        {"TemplateDir(Default):", Ve::templateDir(true)},
        {"DemoDir:", Ve::demoDir(false)},
        {"DemoDir(Standard):", Ve::demoDir(true)},
        {"WorkspaceDir:", Ve::workspaceDir(false)},
        {"WorkspaceDir(Default):", Ve::workspaceDir(true)},
        {"HelpDir:", Ve::helpDir()},
        {"DocumentsDir:", Ve::documentsDir()},
        {"DocumentsDir(Default):", Ve::downloadsDir()},
        {"DataDir:", Ve::dataDir()},
        {"BackupDir:", Ve::backupDir()},
        {"PreviewDir:", Ve::previewDir()},
        {"FontsDir:", Ve::fontsDir()},
        {"ExportDir:", Ve::exportDir()},
        {"LoggerDir:", loggerDir},
        {"RegistryKey:", settingsFile},
    };

    text += QStringLiteral("<table>");
    for (const auto &row : rows) {
        // The label is not escaped and is read as Latin-1, so a new row's label must hold no
        // markup characters.
        text += QStringLiteral("<tr><td><b>") + QLatin1String(row.first) + QStringLiteral("</b></td><td>&nbsp;")
                + escaped(row.second) + QStringLiteral("</td></tr>");
    }
    text += QStringLiteral("</table>");
    return text;
}
