/*
 * Exercises the steps a start runs through before its window appears, with real settings stores on
 * disk and the global variables in the Ve namespace. A stored language is read first, then the
 * command line may override it, and a last step settles the result, so the calls have to come in
 * that order. The migration tests fill an older store and a current one, call move_settings() and
 * open the stores again to see what arrived. Because stores and globals outlive a single test, the
 * stores are emptied after each one.
 */
#include "DamagedSettings.h"
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"

#include <QDir>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The application name is fixed here, so this opens the same store whatever name a test has set.
std::unique_ptr<QSettings> previousStore()
{
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Tarvo Brek"), QStringLiteral("VE-LIN 2.1"));
}

// The names are read at each call, so the store that opens follows the latest
// setApplicationName().
std::unique_ptr<QSettings> currentStore()
{
    return std::make_unique<QSettings>(QSettings::UserScope, QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

void clearStores()
{
    // Each temporary lives for one statement, and its destructor writes the emptied store out.
    previousStore()->clear();
    currentStore()->clear();
}

} // namespace

// The start-up steps before the main window: language, command line, catalogue, migration.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    }

    // Runs after each test and each data row, even a failed one. The stores are cleared while the
    // test's own application name still holds; only then is the name put back for the next test.
    void cleanup()
    {
        clearStores();
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    }

    // The order of the columns is the order of the values in each row. saveLanguage is what would
    // be stored for the next start: a language code, or "cmdline" or "system" when the language
    // came from there.
    void languageAndCommandLine_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("saveLanguage");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QString>("file");

        // A null string, not just an empty one: in the stored column it means the key is not
        // written at all.
        const QString none;
        QTest::newRow("nothing stored, German system") << none << "de" << QStringList() << "de" << "de" << true << none;
        QTest::newRow("stored English") << "EN" << "de" << QStringList() << "en" << "en" << true << none;
        // The language becomes "en" but "cmdline" is what gets saved, so a switch does not turn
        // into a stored choice of English.
        QTest::newRow("switch in lower case, value in capitals")
            << none << "de" << QStringList{"/lang=EN"} << "en" << "cmdline" << true << none;
        // Here "fr" is the system's language, not the switch's: "system" instead of "cmdline"
        // tells the two apart.
        QTest::newRow("unknown language, French system")
            << none << "fr" << QStringList{"/LANG=fr"} << "fr" << "system" << true << none;
        // An unknown switch still displaces the stored "en"; the result is the system's "de".
        QTest::newRow("unknown language, German system")
            << "en" << "de" << QStringList{"/LANG=xx"} << "de" << "system" << true << none;
        QTest::newRow("stored cmdline") << "cmdline" << "de" << QStringList() << "de" << "system" << true << none;
        QTest::newRow("stored system") << "system" << "en" << QStringList() << "en" << "system" << true << none;
        // The system is German too, so only "cmdline" shows that the second switch decided.
        QTest::newRow("last language switch wins")
            << none << "de" << QStringList{"/LANG=en", "/LANG=de"} << "de" << "cmdline" << true << none;
        QTest::newRow("no splash") << none << "de" << QStringList{"/nosplash"} << "de" << "de" << false << none;
        QTest::newRow("display switches are no files")
            << none << "de" << QStringList{"/SHOWCMD=HIDE", "/showcmd=Minimize", "/SHOWCMD=MAXIMIZE"} << "de" << "de"
            << true << none;
        // The leading slash makes it an absolute path already, so it is expected back unchanged,
        // and like any file it turns the splash screen off.
        QTest::newRow("unknown display switch is a file")
            << none << "de" << QStringList{"/SHOWCMD=NORMAL"} << "de" << "de" << false << "/SHOWCMD=NORMAL";
        // A name is taken against the folder the program was started in.
        const QDir here = QDir::current();
        QTest::newRow("file suppresses the splash")
            << none << "de" << QStringList{"/SHOWCMD=MAXIMIZE", "Plan.vln"} << "de" << "de" << false
            << here.absoluteFilePath(QStringLiteral("Plan.vln"));
        QTest::newRow("last file wins")
            << none << "de" << QStringList{"a.vln", "/LANG=en", "b.vln"} << "en" << "cmdline" << false
            << here.absoluteFilePath(QStringLiteral("b.vln"));
        QTest::newRow("relative file made absolute, letters kept")
            << none << "de" << QStringList{QStringLiteral("Übersicht.VLN")} << "de" << "de" << false
            << here.absoluteFilePath(QStringLiteral("Übersicht.VLN"));
        // absoluteFilePath() keeps the "..", so cleanPath() has to resolve it: from /home/a,
        // "../Anlage/plan.vln" becomes /home/Anlage/plan.vln.
        QTest::newRow("file in a folder above")
            << none << "de" << QStringList{QStringLiteral("../Anlage/plan.vln")} << "de" << "de" << false
            << QDir::cleanPath(here.absoluteFilePath(QStringLiteral("../Anlage/plan.vln")));
        QTest::newRow("absolute file kept")
            << none << "de" << QStringList{QStringLiteral("/tmp/Plan.vln")} << "de" << "de" << false
            << QStringLiteral("/tmp/Plan.vln");
    }

    void languageAndCommandLine()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, saveLanguage);
        QFETCH(bool, splash);
        QFETCH(QString, file);

        const std::unique_ptr<QSettings> store = currentStore();
        QSettings &settings = *store;
        if (!stored.isNull())
            settings.setValue(QStringLiteral("Options/Language"), stored);
        // Set to false so that the check after initLanguage() proves that call switches it on,
        // whatever the row before left.
        Ve::hasSplashScreen = false;
        Ve::initLanguage(settings, system);
        QVERIFY(Ve::hasSplashScreen);
        QCOMPARE(Ve::readCommandLine(arguments), file);
        // Comes after readCommandLine(), since a language switch must be known before the language
        // is final.
        Ve::settleLanguage(system);
        QCOMPARE(Ve::language, language);
        QCOMPARE(Ve::saveLanguage, saveLanguage);
        QCOMPARE(Ve::hasSplashScreen, splash);
    }

    // What the window stores as the language when it closes.
    void storedLanguage()
    {
        const std::unique_ptr<QSettings> store = currentStore();
        QSettings &settings = *store;
        Ve::initLanguage(settings, QStringLiteral("de"));
        Ve::readCommandLine({QStringLiteral("/LANG=en")});
        Ve::settleLanguage(QStringLiteral("de"));
        Ve::writeSettingsVariables(settings);
        QCOMPARE(settings.value(QStringLiteral("Options/Language")).toString(), QStringLiteral("cmdline"));

        // The next start then falls back to the system language.
        Ve::initLanguage(settings, QStringLiteral("de"));
        // No command line is read in between, as in a start without switches; the stored "cmdline"
        // names no language, so the system's is used.
        Ve::settleLanguage(QStringLiteral("de"));
        QCOMPARE(Ve::language, QStringLiteral("de"));
        QCOMPARE(Ve::saveLanguage, QStringLiteral("system"));
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::newRow("English") << "en" << "VeMainWindow" << "Vorherige Seite" << "Previous page";
        QTest::newRow("French takes the English one") << "fr" << "VeMainWindow" << "Nächste Seite" << "Next page";
        // The program's source texts are German, so this row asks for a text of Qt itself.
        QTest::newRow("German takes the toolkit's") << "de" << "QPlatformTheme" << "Cancel" << "Abbrechen";
    }

    void catalogue()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        Ve::language = language;
        QTranslator translator;
        QVERIFY2(Ve::loadTranslation(translator, Ve::translationsDir()), qPrintable(Ve::translationsDir()));
        // The translator is asked directly and never installed, so no other catalogue can supply
        // the answer.
        QCOMPARE(translator.translate(context.toLatin1(), source.toUtf8()), translation);
    }

    void missingCatalogue()
    {
        Ve::language = QStringLiteral("en");
        QTranslator translator;
        QVERIFY(!Ve::loadTranslation(translator, QDir::tempPath() + QStringLiteral("/no-such-folder")));
        QVERIFY(translator.isEmpty());
    }

    void migrationCopiesOnce()
    {
        {
            // The inner block destroys both objects, which writes their values out before
            // move_settings() runs.
            const std::unique_ptr<QSettings> previous = previousStore();
            previous->setValue(QStringLiteral("Version"), 8448);
            previous->setValue(QStringLiteral("View/ShowRuler"), false);
            previous->setValue(QStringLiteral("Options/User/Name"), QStringLiteral("Jörg"));
            const std::unique_ptr<QSettings> current = currentStore();
            current->setValue(QStringLiteral("View/ShowRuler"), true);
            current->setValue(QStringLiteral("Options/Language"), QStringLiteral("en"));
        }
        move_settings();
        {
            const std::unique_ptr<QSettings> current = currentStore();
            QCOMPARE(current->value(QStringLiteral("Version")).toInt(), 8448);
            // Both stores had this key: the previous store's false replaces the current true.
            QCOMPARE(current->value(QStringLiteral("View/ShowRuler")).toBool(), false);
            QCOMPARE(current->value(QStringLiteral("Options/User/Name")).toString(), QStringLiteral("Jörg"));
            // Keys the previous store did not have stay.
            QCOMPARE(current->value(QStringLiteral("Options/Language")).toString(), QStringLiteral("en"));
            QVERIFY(previousStore()->allKeys().isEmpty());
            // Differs from the value migrated before, so a second copy would show as false again.
            current->setValue(QStringLiteral("View/ShowRuler"), true);
        }
        move_settings();
        QCOMPARE(currentStore()->value(QStringLiteral("View/ShowRuler")).toBool(), true);
    }

    // A damaged value in either store is not written into the new one, where writing it
    // back would crash the start.
    void migrationLeavesDamagedValues()
    {
        const QByteArray date = DamagedSettings::damagedDate();
        // Written as raw text to get the damaged bytes in. Keys under [General] are read without a
        // group, so the date is found as "When".
        QVERIFY(DamagedSettings::writeStoreFile(previousStore()->fileName(),
                                                "[General]\nVersion=8448\nWhen=" + date + "\n[View]\nShowRuler=false\n"));
        // In the file a backslash separates groups, so this key reads as Options/Update/LastCheck.
        QVERIFY(DamagedSettings::writeStoreFile(currentStore()->fileName(), "[Options]\nUpdate\\LastCheck=" + date
                                                                                + "\nUser\\Name=Anna\n"));
        move_settings();
        const std::unique_ptr<QSettings> current = currentStore();
        QCOMPARE(current->value(QStringLiteral("View/ShowRuler")).toBool(), false);
        QCOMPARE(current->value(QStringLiteral("Options/User/Name")).toString(), QStringLiteral("Anna"));
        QVERIFY(!current->contains(QStringLiteral("When")));
        // The damaged value is gone from the current store as well, while the name beside it
        // survived.
        QVERIFY(!current->contains(QStringLiteral("Options/Update/LastCheck")));
        clearStores();
    }

    // Without a "Version" key in the previous store nothing is copied, and that store keeps its
    // values.
    void migrationNeedsVersion()
    {
        {
            const std::unique_ptr<QSettings> previous = previousStore();
            previous->setValue(QStringLiteral("View/ShowRuler"), false);
        }
        move_settings();
        QVERIFY(!currentStore()->contains(QStringLiteral("View/ShowRuler")));
        QCOMPARE(previousStore()->value(QStringLiteral("View/ShowRuler")).toBool(), false);
    }

    void migrationIntoBetaName()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN (beta)"));
        {
            const std::unique_ptr<QSettings> previous = previousStore();
            previous->setValue(QStringLiteral("Version"), QStringLiteral("8448"));
        }
        move_settings();
        // Named outright, because currentStore() would open the beta's store here; the values are
        // expected under the plain name.
        const QSettings target(QSettings::UserScope, QStringLiteral("Tarvo Brek"), QStringLiteral("VE-LIN"));
        QCOMPARE(target.value(QStringLiteral("Version")).toString(), QStringLiteral("8448"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
