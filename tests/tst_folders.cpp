/*
 * Checks how the program derives its folders from the place of its executable, from the deployment
 * mode and from the folders a user has chosen. The rules are first tested as plain functions on
 * made-up paths, then the functions without a path argument are compared with them for the running
 * test program. The chosen folders and the mode are process-wide variables, so they are reset
 * after use. The installation folder and the creation of the backup folder happen once per run,
 * which makes the order of calls matter.
 */
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>

class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other tests because the per-user data folder is built from the organisation
    // and application names. Asking for that folder before they are set would give a different
    // path.
    void initTestCase()
    {
        TestEnvironment::init();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    }

    // QtTest calls this after each test function and each data row, so every one of them starts
    // without chosen folders, even when the one before failed halfway.
    void cleanup()
    {
        Ve::customWorkspaceDir.clear();
        Ve::customLibraryDir.clear();
        Ve::customTemplateDir.clear();
        Ve::customDemoDir.clear();
        Ve::custom_export_dir.clear();
    }

    // The prefix ":/" leads into the Qt resources compiled into the program, so these paths do not
    // depend on the installation folder.
    void resourcePrefixes()
    {
        QCOMPARE(Ve::iconDir(), QStringLiteral(":/icons"));
        QCOMPARE(Ve::imageDir(), QStringLiteral(":/images"));
        QCOMPARE(Ve::cursorDir(), QStringLiteral(":/cursor"));
    }

    // The usual rule drops the last part of the application folder: /usr/local/bin gives
    // /usr/local. Mode 1 puts VE-LIN below that for the installation folder, while translations
    // and plugins stay where they are in mode 0.
    void installationRules_data()
    {
        QTest::addColumn<QString>("applicationFolder");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("install");
        QTest::addColumn<QString>("translations");
        QTest::addColumn<QString>("plugins");

        QTest::newRow("installed tree")
            << "/usr/local/bin" << 0 << "/usr/local" << "/usr/local/translations" << "/usr/local/plugins";
        QTest::newRow("installed tree, Mirvoscan")
            << "/opt/tarvo/bin" << 1 << "/opt/tarvo/VE-LIN" << "/opt/tarvo/translations" << "/opt/tarvo/plugins";
        // In a build folder the path is cut after VE-LIN, so installation and translations point
        // to the source tree beside it. Plugins still belong to the build: they are looked for
        // next to bin.
        QTest::newRow("developer build")
            << "/opt/x/VE-LIN-build-debug/bin" << 0 << "/opt/x/VE-LIN" << "/opt/x/VE-LIN/translations"
            << "/opt/x/VE-LIN-build-debug/plugins";
        QTest::newRow("developer build ignores the mode")
            << "/opt/x/VE-LIN-build-debug/bin" << 1 << "/opt/x/VE-LIN" << "/opt/x/VE-LIN/translations"
            << "/opt/x/VE-LIN-build-debug/plugins";
        // The cut is made at the mark however deep the program lies below it, whereas plugins
        // replace just the last part: out/src becomes out/plugins.
        QTest::newRow("developer build below the build folder")
            << "/home/u/src/VE-LIN-build/out/src" << 0 << "/home/u/src/VE-LIN" << "/home/u/src/VE-LIN/translations"
            << "/home/u/src/VE-LIN-build/out/plugins";
        // Counted with its leading slash the mark begins at index 0 here, and then the usual rule
        // applies: only /bin is dropped.
        QTest::newRow("mark at position 0 is no developer build")
            << "/VE-LIN-build/bin" << 0 << "/VE-LIN-build" << "/VE-LIN-build/translations" << "/VE-LIN-build/plugins";
        QTest::newRow("mark is case-sensitive")
            << "/opt/x/ve-lin-build/bin" << 0 << "/opt/x/ve-lin-build" << "/opt/x/ve-lin-build/translations"
            << "/opt/x/ve-lin-build/plugins";
        // A bundle needs no rule of its own, as dropping MacOS already leads to Contents.
        QTest::newRow("application bundle")
            << "/Applications/Tool.app/Contents/MacOS" << 0 << "/Applications/Tool.app/Contents"
            << "/Applications/Tool.app/Contents/translations" << "/Applications/Tool.app/Contents/plugins";
        QTest::newRow("application bundle, Mirvoscan")
            << "/Applications/Tool.app/Contents/MacOS" << 1 << "/Applications/Tool.app/Contents/VE-LIN"
            << "/Applications/Tool.app/Contents/translations" << "/Applications/Tool.app/Contents/plugins";
    }

    void installationRules()
    {
        QFETCH(QString, applicationFolder);
        QFETCH(int, mode);
        QFETCH(QString, install);
        QFETCH(QString, translations);
        QFETCH(QString, plugins);
        QCOMPARE(Ve::installDirFor(applicationFolder, mode), install);
        QCOMPARE(Ve::translationsDirFor(applicationFolder), translations);
        QCOMPARE(Ve::pluginsDirFor(applicationFolder), plugins);
    }

    void chosenFolders_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<QString>("expected");
        // A null string stands for no choice and yields the fallback.
        QTest::newRow("no custom folder") << QString() << "/usr/local/library" << false << "/usr/local/library";
        QTest::newRow("custom folder used") << "/home/u/Symbole" << "/usr/local/library" << false << "/home/u/Symbole";
        QTest::newRow("custom folder ignored for the default")
            << "/home/u/Symbole" << "/usr/local/library" << true << "/usr/local/library";
        // The choice is not checked against the disk, so a folder that is missing is returned as
        // it stands and callers cannot take its existence for granted.
        QTest::newRow("missing custom folder still used")
            << "/does/not/exist" << "/usr/local/library" << false << "/does/not/exist";
    }

    void chosenFolders()
    {
        QFETCH(QString, custom);
        QFETCH(QString, fallback);
        QFETCH(bool, useDefault);
        QFETCH(QString, expected);
        // The result has native separators, so the expected path is converted too; on systems that
        // use forward slashes the conversion changes nothing.
        QCOMPARE(Ve::chosenDir(custom, fallback, useDefault), QDir::toNativeSeparators(expected));
    }

    void runningProgram()
    {
        const QString applicationFolder = QCoreApplication::applicationDirPath();
        QCOMPARE(Ve::binDir(), applicationFolder);
        QCOMPARE(Ve::installDir(), Ve::installDirFor(applicationFolder, Ve::deploymentMode));
        QCOMPARE(Ve::pluginsDir(), Ve::pluginsDirFor(applicationFolder));
        QCOMPARE(Ve::translationsDir(), Ve::translationsDirFor(applicationFolder));
        const QString install = Ve::installDir();
        // Library, templates and demos come back with native separators, while help and fonts keep
        // Qt's forward slashes. On Windows the two kinds differ, so they cannot be compared as
        // plain text.
        QCOMPARE(Ve::libraryDir(), QDir::toNativeSeparators(install + "/library"));
        QCOMPARE(Ve::templateDir(), QDir::toNativeSeparators(install + "/templates"));
        QCOMPARE(Ve::demoDir(), QDir::toNativeSeparators(install + "/demo"));
        QCOMPARE(Ve::helpDir(), install + "/help");
        QCOMPARE(Ve::fontsDir(), install + "/fonts");

        // The installation folder is computed once per run.
        const int mode = Ve::deploymentMode;
        // Turns 0 into 1 and 1 into 0. The folder was already asked for above, so the changed mode
        // must have no effect on it; the mode is then put back for the tests that follow.
        Ve::deploymentMode = 1 - mode;
        QCOMPARE(Ve::installDir(), install);
        Ve::deploymentMode = mode;
    }

    // Unlike the installation folder, a chosen folder is looked up on every call: setting or
    // clearing the variable shows in the very next result. Passing true skips the choice and gives
    // the folder below the installation.
    void customFoldersTakeEffectAtOnce()
    {
        const QString install = Ve::installDir();
        Ve::customLibraryDir = QStringLiteral("/srv/symbole");
        Ve::customTemplateDir = QStringLiteral("/srv/vorlagen");
        Ve::customDemoDir = QStringLiteral("/srv/demos");
        QCOMPARE(Ve::libraryDir(), QStringLiteral("/srv/symbole"));
        QCOMPARE(Ve::libraryDir(true), QDir::toNativeSeparators(install + "/library"));
        QCOMPARE(Ve::templateDir(), QStringLiteral("/srv/vorlagen"));
        QCOMPARE(Ve::templateDir(true), QDir::toNativeSeparators(install + "/templates"));
        QCOMPARE(Ve::demoDir(), QStringLiteral("/srv/demos"));
        QCOMPARE(Ve::demoDir(true), QDir::toNativeSeparators(install + "/demo"));
        Ve::customLibraryDir.clear();
        QCOMPARE(Ve::libraryDir(), QDir::toNativeSeparators(install + "/library"));
    }

    void userFolders()
    {
        // Without the test mode of QStandardPaths the following paths would be the user's real
        // folders, and createdFolders deletes one of them with its contents.
        QVERIFY(QStandardPaths::isTestModeEnabled());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(Ve::documentsDir(), documents);
        QCOMPARE(Ve::downloadsDir(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
        QCOMPARE(Ve::dataDir(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        QVERIFY(Ve::dataDir().contains(QStringLiteral("VE-LIN")));

        // Working and export folders fall back one to the other, then to the documents.
        QCOMPARE(Ve::workspaceDir(), QDir::toNativeSeparators(documents));
        QCOMPARE(Ve::exportDir(), QDir::toNativeSeparators(documents));
        Ve::customWorkspaceDir = QStringLiteral("/srv/arbeit");
        QCOMPARE(Ve::workspaceDir(), QStringLiteral("/srv/arbeit"));
        QCOMPARE(Ve::workspaceDir(true), QDir::toNativeSeparators(documents));
        // Only the working folder is set at this point, and the export folder follows it. Once it
        // has a folder of its own, that one wins.
        QCOMPARE(Ve::exportDir(), QStringLiteral("/srv/arbeit"));
        Ve::custom_export_dir = QStringLiteral("/srv/export");
        QCOMPARE(Ve::exportDir(), QStringLiteral("/srv/export"));
    }

    void createdFolders()
    {
        const QString backup = Ve::dataDir() + QStringLiteral("/Backup");
        const QString preview = Ve::dataDir() + QStringLiteral("/PreviewCache");
        // Asking for the path is what creates the folder, so the check that it exists has to come
        // after the call.
        QCOMPARE(Ve::backupDir(), backup);
        QVERIFY(QFileInfo(backup).isDir());
        QCOMPARE(Ve::previewDir(), preview);
        QVERIFY(QFileInfo(preview).isDir());
        // Later calls of the run do not create the folder again.
        QVERIFY(QDir(backup).removeRecursively());
        // The path is still returned although the folder is gone: a returned path is no proof that
        // the folder exists later in the run.
        QCOMPARE(Ve::backupDir(), backup);
        QVERIFY(!QFileInfo(backup).exists());
    }
};

// Creates a QCoreApplication without a user interface, which is enough for applicationDirPath()
// and lets the test run without a display.
QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
