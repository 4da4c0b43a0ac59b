/*
 * Derives the folders the program uses from three sources: the running executable, the custom
 * folders in the settings variables and the platform's standard locations. The functions ending in
 * "For" hold the path rules as pure functions of their arguments, and the argumentless ones feed
 * them the real application folder and mode. The executable and installation folders are cached,
 * while custom folders are read on each call, so a changed setting takes effect at once.
 */
#include "app/VeFolders.h"

#include "app/VeSettingsVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const QString developerBuildMark = QStringLiteral("/VE-LIN-build");

// Position of the developer build mark, or -1 when the folder is not a developer build.
// A mark at the very start names no folder beside the build, so it does not count.
int developerBuildPosition(const QString &parent)
{
    const int position = parent.indexOf(developerBuildMark, 0, Qt::CaseSensitive);
    return position > 0 ? position : -1;
}

}

namespace Ve {

QString iconDir()
{
    return QStringLiteral(":/icons");
}

QString imageDir()
{
    return QStringLiteral(":/images");
}

QString cursorDir()
{
    return QStringLiteral(":/cursor");
}

QString parentFolder(const QString &folder)
{
    // "/opt/ve/bin" gives "/opt/ve" and "/bin" gives an empty path; a name without a slash comes
    // back unchanged.
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? folder : folder.left(slash);
}

QString installDirFor(const QString &applicationFolder, int mode)
{
    const QString parent = parentFolder(applicationFolder);
    const int position = developerBuildPosition(parent);
    // For "/src/VE-LIN-build/bin" the parent is "/src/VE-LIN-build" with the mark at 4, so the
    // result is "/src/VE-LIN". A deeper build folder such as "/src/VE-LIN-build/out/bin" is cut at
    // the same place. The mode plays no part in this case.
    if (position > 0)
        return parent.left(position) + QStringLiteral("/VE-LIN");
    return mode == 1 ? parent + QStringLiteral("/VE-LIN") : parent;
}

QString translationsDirFor(const QString &applicationFolder)
{
    const QString parent = parentFolder(applicationFolder);
    const int position = developerBuildPosition(parent);
    // Developer builds read the source tree's translations; otherwise they lie beside the
    // application folder, whatever the deployment mode.
    if (position > 0)
        return parent.left(position) + QStringLiteral("/VE-LIN/translations");
    return parent + QStringLiteral("/translations");
}

QString pluginsDirFor(const QString &applicationFolder)
{
    // No developer case here: plugins are taken from the build tree itself, not from the source
    // tree.
    return parentFolder(applicationFolder) + QStringLiteral("/plugins");
}

QString chosenDir(const QString &customFolder, const QString &defaultFolder, bool useDefault)
{
    return QDir::toNativeSeparators(!useDefault && !customFolder.isEmpty() ? customFolder : defaultFolder);
}

QString binDir()
{
    static QString folder;
    // An empty result is not kept, so the next call asks again.
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return folder;
}

QString pluginsDir()
{
    return pluginsDirFor(binDir());
}

QString translationsDir()
{
    return translationsDirFor(binDir());
}

QString installDir()
{
    static QString folder;
    // The deployment mode counts only at the call that fills the cache; it must be set before
    // that, as later changes do not move the folder.
    if (folder.isEmpty())
        folder = installDirFor(binDir(), deploymentMode);
    return folder;
}

QString libraryDir(bool useDefault)
{
    return chosenDir(customLibraryDir, installDir() + QStringLiteral("/library"), useDefault);
}

QString templateDir(bool useDefault)
{
    return chosenDir(customTemplateDir, installDir() + QStringLiteral("/templates"), useDefault);
}

QString demoDir(bool useDefault)
{
    return chosenDir(customDemoDir, installDir() + QStringLiteral("/demo"), useDefault);
}

QString helpDir()
{
    return installDir() + QStringLiteral("/help");
}

QString fontsDir()
{
    return installDir() + QStringLiteral("/fonts");
}

QString documentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString downloadsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString dataDir()
{
    // The application's own data folder, named after the organisation and application.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString backupDir()
{
    static bool created = false;
    const QString folder = dataDir() + QStringLiteral("/Backup");
    // The flag spares the disk access on later calls; mkpath also creates missing parent folders.
    if (!created) {
        QDir().mkpath(folder);
        created = true;
    }
    return folder;
}

QString previewDir()
{
    static bool created = false;
    const QString folder = dataDir() + QStringLiteral("/PreviewCache");
    if (!created) {
        QDir().mkpath(folder);
        created = true;
    }
    return folder;
}

QString workspaceDir(bool useDefault)
{
    return chosenDir(customWorkspaceDir, documentsDir(), useDefault);
}

QString exportDir()
{
    // Falls back in steps: the custom export folder, then the custom workspace folder, then the
    // user's documents.
    return chosenDir(custom_export_dir, workspaceDir(false), false);
}

}
