#ifndef VEFOLDERS_H
#define VEFOLDERS_H

#include <QString>

// Every folder the program reads from or writes to. Nothing else builds such a path.
namespace Ve {

// Resource prefixes of the compiled-in images (no trailing "/").
QString iconDir();      // ":/icons"
QString imageDir();     // ":/images"
QString cursorDir();    // ":/cursor"

// Installation folders, found from the running executable. An installed tree is
// <prefix>/bin/ve-lin with library, templates, demo, help, fonts, translations and plugins
// beside bin.
QString binDir();                           // the application folder, cached
QString pluginsDir();
QString translationsDir();
QString installDir();                       // cached: computed once per run
QString libraryDir(bool useDefault = false);
QString templateDir(bool useDefault = false);
QString demoDir(bool useDefault = false);
QString helpDir();
QString fontsDir();

// User folders.
QString documentsDir();
QString downloadsDir();
QString dataDir();
QString backupDir();                        // created by the first call of a run
QString previewDir();                       // created by the first call of a run
QString workspaceDir(bool useDefault = false);
QString exportDir();

// The rules behind the functions above, as plain functions of their inputs.
// The parent of a folder: the path cut at its last "/".
QString parentFolder(const QString &folder);
// Installation folder of an application folder: a developer build (the parent holds
// "/VE-LIN-build" after its first character) uses the source tree "VE-LIN" beside the build
// folder; otherwise the parent, followed by "/VE-LIN" in the Mirvoscan mode (1).
QString installDirFor(const QString &applicationFolder, int mode);
QString translationsDirFor(const QString &applicationFolder);
QString pluginsDirFor(const QString &applicationFolder);
// The custom folder unless it is empty or the default is asked for; native separators.
QString chosenDir(const QString &customFolder, const QString &defaultFolder, bool useDefault);

}

#endif
