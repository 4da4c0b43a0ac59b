// The settings store as the program's start finds it on the disk: keys that do not read back,
// files that are no regular files, links, and stores that cannot be written.
#include "ChildRun.h"
#include "DamagedSettings.h"
#include "LocalFileTrap.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeSettings.h"
#include "app/VeSettingsFileCheck.h"
#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kept = "[General]\nVersion=8448\nKeep=1\n";

QByteArray fileText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString storeFile()
{
    return VeSettings().fileName();
}

// The program's start and close on the store as it is: the entry's reading, a window built
// and started, closed again. Returns the texts of the boxes shown.
QStringList startAndClose()
{
    MessageBoxResponder boxes;
    VeProgram::readStore();
    {
        auto window = WindowFixture::makeWindow();
        window->close();
    }
    QStringList texts;
    for (const MessageBoxResponder::Box &box : boxes.boxes())
        texts << box.text;
    return texts;
}

void removeStores()
{
    VeSettingsFileCheck::reset();
    const QString home = qEnvironmentVariable("HOME");
    for (const QString &folder : {QStringLiteral("/settings-user"), QStringLiteral("/settings-system")})
        QDir(home + folder).removeRecursively();
}

bool isCharacterDevice(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

}

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    }

    // Without making a store object: one reads the files at once, a FIFO left by a failed
    // case included.
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    // A key that no lookup finds as it was read keeps its value in the store for good; with a
    // damaged date the store crashes at every start and close. The line goes before the
    // toolkit reads the file, the rest of the store stays.
    void keysThatDoNotReadBackDropped_data()
    {
        QTest::addColumn<QByteArray>("lines");
        const QByteArray date = DamagedSettings::damagedDate();
        QTest::newRow("doubled backslash") << "[Options]\nUpdate\\\\LastCheck=" + date + "\n";
        QTest::newRow("leading backslash") << "[Options]\n\\Update\\LastCheck=" + date + "\n";
        QTest::newRow("backslash zero") << "\\0=" + date + "\n";
        QTest::newRow("trailing backslash") << QByteArray("[Options]\nUpdate\\ =1\n");
        QTest::newRow("slash escaped in the section") << QByteArray("[Options%2F]\nName=1\n");
        QTest::newRow("empty section") << QByteArray("[]\nName=1\n");
        QTest::newRow("empty key") << QByteArray("[Options]\n=1\n");
        // The value alone is damaged, under a sound key.
        QTest::newRow("date under a sound key") << "[Options]\nUpdate\\LastCheck=" + date + "\n";
    }

    void keysThatDoNotReadBackDropped()
    {
        QFETCH(QByteArray, lines);
        const QString fileName = storeFile();
        QVERIFY(DamagedSettings::writeStoreFile(fileName, kept + lines));
        VeSettings::checkStoreFiles();
        QCOMPARE(fileText(fileName), kept + (lines.startsWith('[') ? lines.left(lines.indexOf('\n') + 1) : QByteArray()));
        VeSettingsFileCheck::reset();

        QVERIFY(DamagedSettings::writeStoreFile(fileName, kept + lines));
        QCOMPARE(startAndClose(), QStringList());
        VeSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Keep")).toInt(), 1);
        // Every key the store holds now is found under its own name.
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys)
            QVERIFY2(settings.contains(key), qPrintable(key));
        QVERIFY(!fileText(fileName).contains("LastCheck=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%"));
    }

    // A store the user cannot write, holding a list that claims gigabytes: the start reads
    // the cleaned text instead of aborting, and knows that nothing it stores is kept.
    void unwritableDamagedStoreRead()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("store"));
        const QString fileName = folder + QStringLiteral("/Tarvo Brek/VE-LIN.conf");
        const QByteArray damaged = kept + "Broken=" + DamagedSettings::hugeList() + "\n";
        QVERIFY(DamagedSettings::writeStoreFile(fileName, damaged));
        // Readable for everyone, writable for no one but root.
        const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        for (const QString &path : {dir.path(), folder, QFileInfo(fileName).absolutePath()})
            QVERIFY(QFile::setPermissions(path, readable));
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

        ChildRun::Options options;
        options.unprivileged = true;
        const ChildRun::Outcome outcome = ChildRun::run(
            [&] {
                for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
                    QSettings::setPath(format, QSettings::UserScope, folder);
                VeSettings::checkStoreFiles();
                VeSettings settings;
                return settings.value(QStringLiteral("Keep")).toInt() == 1
                    && !settings.contains(QStringLiteral("Broken"))
                    && VeSettingsFileCheck::storeProblem().contains(QStringLiteral("schreibgeschützt"));
            },
            options);
        QVERIFY(QFile::setPermissions(QFileInfo(fileName).absolutePath(), readable | QFileDevice::WriteOwner));
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
        QCOMPARE(fileText(fileName), damaged);
    }

    // The toolkit's safe save renames its file over a link's target: the store is written only
    // as a regular file. A link is read, the user told once, the target left as it is.
    void storeLinkNotWritten()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere.conf"));
        QVERIFY(DamagedSettings::writeStoreFile(target, kept));
        const QString fileName = storeFile();
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QVERIFY(QFile::link(target, fileName));

        const QStringList boxes = startAndClose();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().contains(QStringLiteral("Die Einstellungen können nicht gespeichert werden")));
        QVERIFY(boxes.first().contains(QStringLiteral("Verknüpfung")));
        QVERIFY(QFileInfo(fileName).isSymLink());
        QCOMPARE(fileText(target), kept);
        // What was read counted for the session.
        QCOMPARE(VeSettings().value(QStringLiteral("Keep")).toInt(), 1);
    }

    // As root, a store that links to a device would have the device replaced by a file.
    void storeLinkToDeviceKept()
    {
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("null"));
        if (!ChildRun::makeDeviceNode(device))
            QSKIP("only root makes device nodes");
        const QString fileName = storeFile();
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QVERIFY(QFile::link(device, fileName));
        QCOMPARE(startAndClose().size(), 1);
        QVERIFY(isCharacterDevice(device));
        QVERIFY(QFileInfo(fileName).isSymLink());
    }

    // A FIFO would block the start for good, a device would feed it without end; neither is
    // read, and the user is told that the settings are not kept, naming the file.
    void storeThatIsNoFileNotRead_data()
    {
        QTest::addColumn<bool>("organisation");
        QTest::newRow("own file") << false;
        QTest::newRow("organisation's file") << true;
    }

    void storeThatIsNoFileNotRead()
    {
        QFETCH(bool, organisation);
        const QString fileName = organisation ? QSettings(QCoreApplication::organizationName()).fileName() : storeFile();
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        {
            LocalFileTrap fifo(fileName);
            QVERIFY(fifo.isValid());
            const QStringList boxes = startAndClose();
            QVERIFY(!fifo.fifoOpened());
            // Read from its folder, the own file could not be written either.
            QCOMPARE(boxes.size(), 1);
            QVERIFY(boxes.first().contains(QFileInfo(fileName).fileName()));
        }
        removeStores();
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), fileName));
        ChildRun::Options options;
        options.seconds = 120;
        const ChildRun::Outcome outcome = ChildRun::run(
            [] {
                VeSettings::checkStoreFiles();
                VeSettings settings;
                return !settings.contains(QStringLiteral("Keep"));
            },
            options);
        QVERIFY(QFile::remove(fileName));
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
