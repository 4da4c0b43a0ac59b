/*
 * Runs the installation settings getters in Ve against files picked through the environment
 * variable VELIN_INSTALL_SETTINGS. A test names a file with qputenv, often one that writeIni() has
 * just put into the temporary directory, then compares what the getters return. The getters follow
 * the variable as it stands at the time of the call, so a test may switch files halfway. cleanup()
 * removes the variable again, so no test inherits the file of the one before.
 */
#include "TestEnvironment.h"
#include "app/VeInstallation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestInstallation : public QObject
{
    Q_OBJECT

private:
    // Deletes the directory and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;

    // Raised before use, so the first file is install-1.ini; the number is never reset between
    // tests.
    int m_files = 0;

    // A new file every time: QSettings keeps what it read of a file whose time and size
    // look unchanged.
    QString writeIni(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("install-%1.ini").arg(++m_files));
        QFile file(path);
        // An empty path tells the caller that the file could not be opened.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        // The content may still sit in the buffer here; the QFile destructor closes the file on
        // return, before the caller hands the path on.
        file.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        QVERIFY(m_dir.isValid());
    }

    // QtTest runs this after each test function and each data row, even when a check failed.
    void cleanup() { qunsetenv("VELIN_INSTALL_SETTINGS"); }

    void missingFileGivesDefaults()
    {
        const QString missing = m_dir.filePath(QStringLiteral("nothing-here.ini"));
        qputenv("VELIN_INSTALL_SETTINGS", missing.toLocal8Bit());
        QCOMPARE(Ve::installationSettingsFile(), missing);
        QCOMPARE(Ve::installedDeploymentMode(), 0);
        QCOMPARE(Ve::logPassword(), QStringLiteral("w7q2m"));
        QCOMPARE(Ve::updateOperatingSystem(), QStringLiteral("linux"));
        QCOMPARE(Ve::updateArchitecture(), QStringLiteral("x64"));
        QVERIFY(Ve::updateCheckUrl().startsWith(QStringLiteral("https://")));
        QVERIFY(!Ve::organizationDomain().isEmpty());
        // The key is in no file, so the caller's own default comes back.
        QCOMPARE(Ve::installationValue(QStringLiteral("No/Key"), 42).toInt(), 42);
        // Reading must not create the file.
        QVERIFY(!QFile::exists(missing));
    }

    void valuesFromFile()
    {
        // The quotes around the address belong to the INI syntax and are not part of the value.
        // The markers %1 to %3 must come back unreplaced.
        const QString path = writeIni("[Deployment]\nMode=1\nOrganizationDomain=lab.example.org\n"
                                      "[Logger]\nPassword=abcde\n"
                                      "[Update]\nCheckUrl=\"https://u.example.net/index.php?arch=%1&os=%2&mv=%3\"\n"
                                      "OperatingSystem=debian\nArchitecture=arm64\n");
        QVERIFY(!path.isEmpty());
        qputenv("VELIN_INSTALL_SETTINGS", path.toLocal8Bit());
        QCOMPARE(Ve::installedDeploymentMode(), 1);
        QCOMPARE(Ve::organizationDomain(), QStringLiteral("lab.example.org"));
        QCOMPARE(Ve::logPassword(), QStringLiteral("abcde"));
        QCOMPARE(Ve::updateCheckUrl(), QStringLiteral("https://u.example.net/index.php?arch=%1&os=%2&mv=%3"));
        QCOMPARE(Ve::updateOperatingSystem(), QStringLiteral("debian"));
        QCOMPARE(Ve::updateArchitecture(), QStringLiteral("arm64"));
        // Keys absent from the file keep their defaults.
        qputenv("VELIN_INSTALL_SETTINGS", writeIni("[Deployment]\nMode=1\n").toLocal8Bit());
        QCOMPARE(Ve::logPassword(), QStringLiteral("w7q2m"));
    }

    void unknownModeRunsStandAlone_data()
    {
        // Two whole numbers that are not known modes, a word that is no number, and a line that
        // ends after "Mode=".
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("two") << QByteArray("2");
        QTest::newRow("negative") << QByteArray("-1");
        QTest::newRow("text") << QByteArray("mirvoscan");
        QTest::newRow("empty") << QByteArray("");
    }

    void unknownModeRunsStandAlone()
    {
        QFETCH(QByteArray, value);
        qputenv("VELIN_INSTALL_SETTINGS", writeIni("[Deployment]\nMode=" + value + "\n").toLocal8Bit());
        QCOMPARE(Ve::installedDeploymentMode(), 0);
    }

    // The file that ships beside the program holds exactly the defaults.
    void shippedFileHoldsDefaults()
    {
        const QString shipped = QStringLiteral(VELIN_SOURCE_DIR "/src/ve-lin-install.ini");
        QVERIFY(QFile::exists(shipped));
        const QString missing = m_dir.filePath(QStringLiteral("nothing-here.ini"));
        qputenv("VELIN_INSTALL_SETTINGS", missing.toLocal8Bit());
        // Collected before the variable changes, as the same calls give the shipped file's values
        // afterwards.
        const QStringList defaults{QString::number(Ve::installedDeploymentMode()), Ve::organizationDomain(),
                                   Ve::logPassword(), Ve::updateCheckUrl(), Ve::updateOperatingSystem(),
                                   Ve::updateArchitecture()};
        qputenv("VELIN_INSTALL_SETTINGS", shipped.toLocal8Bit());
        const QStringList fromFile{QString::number(Ve::installedDeploymentMode()), Ve::organizationDomain(),
                                   Ve::logPassword(), Ve::updateCheckUrl(), Ve::updateOperatingSystem(),
                                   Ve::updateArchitecture()};
        QCOMPARE(fromFile, defaults);
        QVERIFY(Ve::installationValue(QStringLiteral("Logger/Password"), QString()).isValid());
        // With a default that differs from the expected text, the value must come from the file;
        // the list comparison alone could not tell a missing key from a matching one.
        QCOMPARE(Ve::installationValue(QStringLiteral("Logger/Password"), QString()).toString(),
                 QStringLiteral("w7q2m"));
    }
};

// Reading settings needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
