/*
 * Tests how the settings variables in Ve pass through the VeSettings stores, and what happens to
 * entries that are damaged or out of range. Most tests put entries into a store, either through a
 * VeSettings object or as raw bytes in its file, read them back with Ve::readSettingsVariables and
 * compare the variables with a snapshot taken by storedVariables(). The Ve variables and the store
 * files outlive a single test, so tests that need a known start clear the store or set the
 * variables first. Ve::deploymentMode selects which of two stores a new VeSettings object opens.
 * The check of the built-in defaults has to run before any test that changes the variables.
 */
#include "DamagedSettings.h"
#include "TestEnvironment.h"
#include "app/VeSettings.h"
#include "app/VeSettingsFileCheck.h"
#include "app/VeSettingsVariables.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <QtTest>

#include <unistd.h>

namespace {

// Every stored variable by its key, to compare whole states at once.
QVariantMap storedVariables()
{
    // The values are copied into the map, so a snapshot stays as it was when the variables change
    // later. A new stored variable needs an entry here and in defaults, as compareMaps() also
    // compares the keys.
    return {
        {"saveLanguage", Ve::saveLanguage},
        {"showRuler", Ve::showRuler},
        {"userShowRuler", Ve::userShowRuler},
        {"showStatusBar", Ve::showStatusBar},
        {"userShowStatusBar", Ve::userShowStatusBar},
        {"lockToolBars", Ve::lockToolBars},
        {"userLockToolBars", Ve::userLockToolBars},
        {"smallIcons", Ve::smallIcons},
        {"userSmallIcons", Ve::userSmallIcons},
        {"showIconText", Ve::showIconText},
        {"userShowIconText", Ve::userShowIconText},
        {"smallIconText", Ve::smallIconText},
        {"userSmallIconText", Ve::userSmallIconText},
        {"outlineMode", Ve::outlineMode},
        {"filePreviewVisible", Ve::filePreviewVisible},
        {"transformStates", Ve::transformStates},
        {"openRecentFile", Ve::openRecentFile},
        {"useNativeFileDialog", Ve::useNativeFileDialog},
        {"customWorkspaceDir", Ve::customWorkspaceDir},
        {"customLibraryDir", Ve::customLibraryDir},
        {"customTemplateDir", Ve::customTemplateDir},
        {"customDemoDir", Ve::customDemoDir},
        {"userName", Ve::userName},
        {"userInitials", Ve::userInitials},
        {"userAddress", Ve::userAddress},
        {"userEMail", Ve::userEMail},
        {"userCompany", Ve::userCompany},
        {"autoBackup", Ve::autoBackup},
        {"autoBackupInterval", Ve::autoBackupInterval},
        {"updateAutoCheck", Ve::updateAutoCheck},
        {"updateCheckInterval", Ve::updateCheckInterval},
        {"updateLastCheck", Ve::updateLastCheck},
        {"custom_export_dir", Ve::custom_export_dir},
        {"exportFormat", Ve::exportFormat},
        {"exportBmpDpi", Ve::exportBmpDpi},
        {"exportBmpBackground", Ve::exportBmpBackground},
        {"exportBmpBackgroundName", Ve::exportBmpBackgroundName},
        {"exportPdfDpi", Ve::exportPdfDpi},
        {"exportDxfWhiteOrBlack", Ve::exportDxfWhiteOrBlack},
    };
}

// What the variables hold at program start, before any store is read. roundTrip() also uses it to
// prove that its reset by hand missed nothing.
const QVariantMap defaults = {
    {"saveLanguage", QStringLiteral("system")},
    {"showRuler", true},
    {"userShowRuler", true},
    {"showStatusBar", true},
    {"userShowStatusBar", true},
    {"lockToolBars", true},
    {"userLockToolBars", false},
    {"smallIcons", false},
    {"userSmallIcons", false},
    {"showIconText", false},
    {"userShowIconText", false},
    {"smallIconText", true},
    {"userSmallIconText", true},
    {"outlineMode", false},
    {"filePreviewVisible", true},
    {"transformStates", 25},
    {"openRecentFile", true},
    {"useNativeFileDialog", false},
    {"customWorkspaceDir", QString()},
    {"customLibraryDir", QString()},
    {"customTemplateDir", QString()},
    {"customDemoDir", QString()},
    {"userName", QString()},
    {"userInitials", QString()},
    {"userAddress", QString()},
    {"userEMail", QString()},
    {"userCompany", QString()},
    {"autoBackup", true},
    {"autoBackupInterval", 5},
    {"updateAutoCheck", -1},
    {"updateCheckInterval", 7},
    {"updateLastCheck", QDateTime()},
    {"custom_export_dir", QString()},
    {"exportFormat", QStringLiteral("png")},
    {"exportBmpDpi", 101.6},
    {"exportBmpBackground", QColor(Qt::white)},
    {"exportBmpBackgroundName", QString::fromUtf8("Weiß")},
    {"exportPdfDpi", 96.0},
    {"exportDxfWhiteOrBlack", false},
};

// A stored list of two strings claiming 0x7fffffff, a count the toolkit reserves as it is.
const QByteArray hugeList = DamagedSettings::hugeList();

// Gives an empty array both for an empty file and for one that cannot be opened. The callers
// compare with text that is not empty, so a missing file fails the comparison.
QByteArray fileText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing check here returns from this helper only: the failure is recorded, but the calling
// test goes on with its next line.
void compareMaps(const QVariantMap &actual, const QVariantMap &expected)
{
    // The keys come first, as value() gives an invalid variant for an absent key. QMap keeps its
    // keys sorted, so the order in which the entries were listed does not matter.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(), qPrintable(it.key()));
}

}

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name. Moving a slot can change what it finds in the
// variables and stores: roundTrip(), for example, leaves its written values in both.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to come before the first VeSettings object, because the checks below compare the
        // store paths with the HOME that is valid from here on.
        TestEnvironment::init();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
        // Both stores must lie below the test's own HOME before anything is written.
        const QString home = qEnvironmentVariable("HOME");
        // Both paths are checked before the first clear(). A failed check in initTestCase() keeps
        // the tests from running, so nothing outside HOME is emptied. Mode 0 comes last because
        // the tests start from it.
        Ve::deploymentMode = 0;
        QVERIFY(VeSettings().fileName().startsWith(home));
        Ve::deploymentMode = 1;
        QVERIFY(VeSettings().fileName().startsWith(home));
        VeSettings().clear();
        Ve::deploymentMode = 0;
        VeSettings().clear();
    }

    // Runs after each test function and each data row, even when a check has ended it early, so a
    // test that fails in mode 1 does not pass that mode on to the next one.
    void cleanup() { Ve::deploymentMode = 0; }

    // Compares twice: first the variables as the program initialises them, then after reading a
    // store without entries. An absent key must therefore not turn a variable into zero or an
    // empty text.
    void defaultsOfAnEmptyStore()
    {
        compareMaps(storedVariables(), defaults);
        // These variables are not part of storedVariables(), so they are checked one by one.
        QCOMPARE(Ve::language, QStringLiteral("system"));
        QVERIFY(Ve::hasSplashScreen);
        QVERIFY(Ve::hintingMode);
        QVERIFY(Ve::drawNodesAfterCreation);
        QCOMPARE(Ve::lineScale, 1.0);
        QVERIFY(!Ve::grayIcons);
        QVERIFY(!Ve::activeColorIcons);

        VeSettings settings;
        // Makes sure that the second comparison really runs against an empty store and not against
        // leftovers.
        QVERIFY(settings.allKeys().isEmpty());
        Ve::readSettingsVariables(settings);
        compareMaps(storedVariables(), defaults);
    }

    void transformStatesDefault()
    {
        // Scale marks, origin mark and transform rectangle; no rotate and no shear marks.
        QCOMPARE(Ve::transformStates & 1, 1);
        // The default 25 is 1 + 8 + 16, so bits 2 and 4 are clear. The AND gives the value of the
        // bit and not 1, which is why 8 is compared with 8 and 16 with 16.
        QCOMPARE(Ve::transformStates & 2, 0);
        QCOMPARE(Ve::transformStates & 4, 0);
        QCOMPARE(Ve::transformStates & 8, 8);
        QCOMPARE(Ve::transformStates & 16, 16);
    }

    void roundTrip()
    {
        // Each value differs from its default. A variable that is not written, or not read back,
        // would keep the default after the reset below and show up in the last comparison.
        Ve::saveLanguage = QStringLiteral("en");
        Ve::showRuler = false;
        Ve::userShowRuler = false;
        Ve::showStatusBar = false;
        Ve::userShowStatusBar = false;
        Ve::lockToolBars = false;
        Ve::userLockToolBars = true;
        Ve::smallIcons = true;
        Ve::userSmallIcons = true;
        Ve::showIconText = true;
        Ve::userShowIconText = true;
        Ve::smallIconText = false;
        Ve::userSmallIconText = false;
        Ve::outlineMode = true;
        Ve::filePreviewVisible = false;
        // This is 15 against the default 25: bits 2 and 4 are switched on, bit 16 is switched off,
        // and bits 1 and 8 stay. The round trip thus covers bits changing in both directions.
        Ve::transformStates = 1 | 2 | 4 | 8;
        Ve::openRecentFile = false;
        Ve::useNativeFileDialog = true;
        Ve::customWorkspaceDir = QStringLiteral("/tmp/arbeit");
        Ve::customLibraryDir = QStringLiteral("/tmp/bibliothek");
        Ve::customTemplateDir = QStringLiteral("/tmp/vorlagen");
        Ve::customDemoDir = QStringLiteral("/tmp/demo");
        Ve::userName = QString::fromUtf8("Jürgen Maß");
        Ve::userInitials = QStringLiteral("JM");
        // The line break cannot stand as it is in a line of the store's file, so this text also
        // tests the escaping.
        Ve::userAddress = QStringLiteral("Hauptstr. 1\n12345 Ort");
        Ve::userEMail = QStringLiteral("jm@example.com");
        Ve::userCompany = QStringLiteral("Labor & Co");
        Ve::autoBackup = false;
        Ve::autoBackupInterval = 12;
        Ve::updateAutoCheck = 1;
        Ve::updateCheckInterval = 30;
        Ve::updateLastCheck = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
        Ve::custom_export_dir = QStringLiteral("/tmp/export");
        Ve::exportFormat = QStringLiteral("svg");
        Ve::exportBmpDpi = 300.5;
        Ve::exportBmpBackground = QColor(10, 20, 30);
        Ve::exportBmpBackgroundName = QStringLiteral("Dunkel");
        Ve::exportPdfDpi = 72.0;
        Ve::exportDxfWhiteOrBlack = true;
        const QVariantMap written = storedVariables();
        {
            // The block ends the store object before the checks, and the QSettings destructor
            // writes pending changes to the file.
            VeSettings settings;
            Ve::writeSettingsVariables(settings);
        }
        // Reads some entries by their literal keys. Writing and reading alone would also agree if
        // both used a changed key, and then existing stores would no longer be understood.
        QCOMPARE(VeSettings().value(QStringLiteral("Options/Language")).toString(), QStringLiteral("en"));
        QCOMPARE(VeSettings().value(QStringLiteral("View/RotateTool")).toBool(), true);
        // False because 15 lacks bit 16, while the default 25 would have stored true.
        QCOMPARE(VeSettings().value(QStringLiteral("View/TransRect")).toBool(), false);
        QCOMPARE(VeSettings().value(QStringLiteral("Options/Save/AutoBackupInterval")).toInt(), 12);

        // Back to the defaults, then read: everything but the language comes back.
        Ve::saveLanguage = QStringLiteral("system");
        // Without this reset the variables would still hold the written values, and the comparison
        // after reading would pass even if nothing were read.
        Ve::showRuler = Ve::userShowRuler = Ve::showStatusBar = Ve::userShowStatusBar = true;
        Ve::lockToolBars = true;
        Ve::userLockToolBars = Ve::smallIcons = Ve::userSmallIcons = false;
        Ve::showIconText = Ve::userShowIconText = false;
        Ve::smallIconText = Ve::userSmallIconText = true;
        Ve::outlineMode = false;
        Ve::filePreviewVisible = true;
        Ve::transformStates = 25;
        Ve::openRecentFile = true;
        Ve::useNativeFileDialog = false;
        Ve::customWorkspaceDir = Ve::customLibraryDir = Ve::customTemplateDir = Ve::customDemoDir = QString();
        Ve::userName = Ve::userInitials = Ve::userAddress = Ve::userEMail = Ve::userCompany = QString();
        Ve::autoBackup = true;
        Ve::autoBackupInterval = 5;
        Ve::updateAutoCheck = -1;
        Ve::updateCheckInterval = 7;
        Ve::updateLastCheck = QDateTime();
        Ve::custom_export_dir = QString();
        Ve::exportFormat = QStringLiteral("png");
        Ve::exportBmpDpi = 101.6;
        Ve::exportBmpBackground = Qt::white;
        Ve::exportBmpBackgroundName = QString::fromUtf8("Weiß");
        Ve::exportPdfDpi = 96.0;
        Ve::exportDxfWhiteOrBlack = false;
        // Fails if a variable was left out of the reset above.
        compareMaps(storedVariables(), defaults);

        VeSettings settings;
        Ve::readSettingsVariables(settings);
        QVariantMap expected = written;
        // The store holds "en", as checked above, but readSettingsVariables() does not take the
        // language over, so the variable keeps the value from the reset.
        expected.insert(QStringLiteral("saveLanguage"), QStringLiteral("system"));
        compareMaps(storedVariables(), expected);
    }

    // A damaged entry keeps the variable instead of turning it into zero.
    void damagedEntriesKeepTheirVariables()
    {
        {
            VeSettings settings;
            // Removes what roundTrip() stored, so that the three damaged entries are the only ones
            // read.
            settings.clear();
            // None of these texts converts to the type of its variable. A conversion whose success
            // is not checked would give 0 for the numbers and an invalid date.
            settings.setValue(QStringLiteral("Options/Save/AutoBackupInterval"), QStringLiteral("oft"));
            settings.setValue(QStringLiteral("Export/BmpDpi"), QStringLiteral("hoch"));
            settings.setValue(QStringLiteral("Options/Update/LastCheck"), QStringLiteral("gestern"));
        }
        // Known values that are neither zero nor invalid, so a failed conversion that got through
        // would be seen.
        Ve::autoBackupInterval = 5;
        Ve::exportBmpDpi = 101.6;
        Ve::updateLastCheck = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        VeSettings settings;
        Ve::readSettingsVariables(settings);
        QCOMPARE(Ve::autoBackupInterval, 5);
        QCOMPARE(Ve::exportBmpDpi, 101.6);
        QCOMPARE(Ve::updateLastCheck, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    }

    // A value the toolkit cannot write back (a date whose time zone does not decode) is
    // removed before the first change, so writing the store neither crashes nor keeps it.
    void damagedValuesDropped()
    {
        const QString fileName = VeSettings().fileName();
        // Written as raw bytes, past QSettings, to get entries into the file that a store object
        // would not produce. A backslash in a key separates groups, so Update\LastCheck below
        // [Options] is read as Options/Update/LastCheck. Keys below [General] have no group
        // prefix.
        QVERIFY(DamagedSettings::writeStoreFile(fileName, "[General]\nVersion=8448\nBroken=@Variant(garbage)\n"
                                                          "Colour=@Variant(\\0\\0\\0\\x43x\\xff\\xff\\x32\\x32\\x64"
                                                          "\\x64\\xc8\\xc8\\0\\0)\nGood=@Variant(\\0\\0\\0\\x43\\x1\\xff"
                                                          "\\xff\\n\\ndd\\xc8\\xc8\\0\\0)\n"
                                                          "[Options]\nUpdate\\LastCheck=" + DamagedSettings::damagedDate()
                                                          + "\nUser\\Name=Anna\n[Other]\nWhen=" + DamagedSettings::damagedDate()
                                                          + "\n"));
        // A valid date that must survive the reading, which shows that the dropped entry counts as
        // absent.
        Ve::updateLastCheck = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        {
            VeSettings settings;
            // The entry is visible before the drop, so its absence further down is the work of
            // dropDamagedValues() and not of the parser.
            QVERIFY(settings.contains(QStringLiteral("Options/Update/LastCheck")));
            settings.dropDamagedValues();
            Ve::readSettingsVariables(settings);
            // The change makes the store write its file when the block ends. This is the moment at
            // which a damaged value still in the store would have to be written back.
            settings.setValue(QStringLiteral("Status"), 1);
        }
        QCOMPARE(Ve::updateLastCheck, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QCOMPARE(Ve::userName, QStringLiteral("Anna"));
        // Takes back the name just read, so that the variable does not carry it into later tests.
        Ve::userName.clear();
        VeSettings settings;
        // Proves that the file was really written. Without it, the missing entries below would say
        // little about what was saved.
        QCOMPARE(settings.value(QStringLiteral("Status")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("Options/User/Name")).toString(), QStringLiteral("Anna"));
        QVERIFY(!settings.contains(QStringLiteral("Options/Update/LastCheck")));
        QVERIFY(!settings.contains(QStringLiteral("Other/When")));
        QVERIFY(!settings.contains(QStringLiteral("Broken")));
        // A colour of a kind the toolkit does not know goes; a sound one stays.
        QVERIFY(!settings.contains(QStringLiteral("Colour")));
        QCOMPARE(settings.value(QStringLiteral("Good")).value<QColor>(), QColor(10, 100, 200));
        settings.clear();
    }

    // The toolkit reads every stored variant with the first key and reserves what a list
    // claims. A line whose variant does not fit in its bytes is removed from the file first;
    // the file's other lines stay as they are, and sound variants around it read back.
    void damagedVariantsDropped_data()
    {
        // Each row is one entry as it stands in the file, with its key but without the final line
        // break, which the test adds. Plain literals are wrapped in QByteArray because Qt Test
        // takes a bare literal as a QString, which does not fit this column.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("list of 0x7fffffff") << "Broken=" + hugeList;
        QTest::newRow("list of 0xffffffff")
            << QByteArray("Broken=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)");
        QTest::newRow("string list of 0x20000000")
            << QByteArray("Broken=@Variant(\\0\\0\\0\\v\\x20\\0\\0\\0\\0\\0\\0\\x2\\0\\x61)");
        QTest::newRow("map holding a list of 0x7fffffff")
            << QByteArray("Broken=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0k\\0\\0\\0\\t\\x7f\\xff\\xff\\xff\\0\\0\\0\\x2)");
        QTest::newRow("byte array of 0xffffff00") << QByteArray("Broken=@Variant(\\0\\0\\0\\f\\xff\\xff\\xff\\0xy)");
        QTest::newRow("date with a zone name longer than the data")
            << QByteArray("Broken=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8dr\\0\\x38\\xc3@\\x3\\x7f\\xff\\xff\\xfe\\0X)");
        QTest::newRow("kind of a program's own") << QByteArray("Broken=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5Zeug\\0)");
        // The toolkit's reader recurses once per level.
        QTest::newRow("lists nested 100000 deep")
            << "Broken=@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(100000) + "\\0\\0\\0\\x2\\0\\0\\0\\x1)";
        // The escapes as the toolkit decodes them.
        QTest::newRow("one of a list of values") << "Broken=x, " + hugeList + ", y";
        // Spaces and tabs around a value do not belong to it, so the check has to recognise the
        // variant behind them.
        QTest::newRow("between spaces") << "Broken=  " + hugeList + " \t ";
        QTest::newRow("quoted") << "Broken= \"" + hugeList + "\" ";
        QTest::newRow("octal escapes")
            << QByteArray("Broken=@Variant(\\0\\0\\0\\t\\177\\377\\377\\377\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)");
        // A backslash at the end of a line continues the entry on the next one. Both lines have to
        // go, since a remaining second half would make the file differ from the expected text.
        QTest::newRow("continued on the next line")
            << QByteArray("Broken=@Variant(\\0\\0\\0\\t\\x7f\\xff\\\n\\xff\\xff\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)");
    }

    void damagedVariantsDropped()
    {
        QFETCH(QByteArray, line);
        // Sound values of several kinds, among them nested containers. They show that the check
        // does not remove a variant merely for being stored in binary form.
        const QVariantMap kept = {
            {QStringLiteral("Options/Update/LastCheck"), QDateTime(QDate(2026, 1, 1), QTime(1, 2))},
            {QStringLiteral("Options/User/Name"), QStringLiteral("Anna")},
            {QStringLiteral("Export/BmpBackground"), QColor(10, 100, 200)},
            {QStringLiteral("Export/Pair"), QVariantMap{{QStringLiteral("Liste"), QVariantList{QStringLiteral("a"), QStringLiteral("b")}}}},
            {QStringLiteral("Export/Steps"), QVariantList{1.5}},
            // Stored by its name, as the stream of the store had no number for it.
            {QStringLiteral("Export/Id"), QUuid(0x67c8770b, 0x44f1, 0x410a, 0xab, 0x9a, 0xf9, 0xb5, 0x44, 0x6f, 0x13, 0xee)},
        };
        const QString fileName = VeSettings().fileName();
        {
            VeSettings settings;
            // Leaves only the entries of kept in the file, whatever the previous row or test
            // stored.
            settings.clear();
            for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        // Read after the block has closed the store, so the file is complete. This text is the
        // exact result expected after the repair.
        const QByteArray written = fileText(fileName);
        QByteArray damaged = written;
        // The header "[Options]" and its line break are 10 bytes long, so the damaged entry
        // becomes the first one of that group and its key is Options/Broken. The two Options
        // entries in kept make sure that the header exists.
        damaged.insert(damaged.indexOf("[Options]\n") + 10, line + "\n");
        QVERIFY(DamagedSettings::writeStoreFile(fileName, damaged));

        // Works on the files themselves and has to run before a VeSettings object is opened, as
        // the first access to the keys would already decode the damaged entry.
        VeSettings::checkStoreFiles();
        // Byte for byte: the order, the escapes and the line breaks of the remaining entries must
        // not change, which loading and saving the store again would not guarantee.
        QCOMPARE(fileText(fileName), written);
        VeSettings settings;
        // Second stage, on the values as decoded. Here it has nothing to remove, and the loop
        // below shows that it leaves sound values alone.
        settings.dropDamagedValues();
        QVERIFY(!settings.contains(QStringLiteral("Options/Broken")));
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            QCOMPARE(settings.value(it.key()), it.value());
        settings.clear();
    }

    // The store reads its organisation's file and the system's files as well, all of them
    // with the first list of its keys.
    void damagedVariantsDroppedFromEveryFile_data()
    {
        QTest::addColumn<int>("mode");
        // The scope travels as an int, so the enum needs no registration as a column type, and the
        // test casts it back.
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("application");
        const QString own = QStringLiteral("VE-LIN");
        QTest::newRow("user store") << 0 << int(QSettings::UserScope) << own;
        // Without an application name QSettings uses the file shared by the whole organisation,
        // which a store of one application reads as a fallback.
        QTest::newRow("organisation's file") << 0 << int(QSettings::UserScope) << QString();
        QTest::newRow("system file of the user store") << 0 << int(QSettings::SystemScope) << own;
        QTest::newRow("system store") << 1 << int(QSettings::SystemScope) << QStringLiteral("VE-LIN-Mirvoscan");
    }

    void damagedVariantsDroppedFromEveryFile()
    {
        QFETCH(int, mode);
        QFETCH(int, scope);
        QFETCH(QString, application);
        Ve::deploymentMode = mode;
        // The two modes use different organisation names, the same pair that scopes() checks on
        // the store itself.
        const QString organization = mode == 1 ? QStringLiteral("Tarvo") : QStringLiteral("Tarvo Brek");
        // A plain QSettings object is used only to learn the path. It is gone before the file is
        // written.
        const QString fileName = QSettings(QSettings::Scope(scope), organization, application).fileName();
        QVERIFY(DamagedSettings::writeStoreFile(fileName, "[General]\nKeep=1\nBroken=" + hugeList + "\n"));
        VeSettings::checkStoreFiles();
        QCOMPARE(fileText(fileName), QByteArray("[General]\nKeep=1\n"));
        {
            VeSettings settings;
            // allKeys() also lists entries from the fallback files. Exactly one key therefore
            // means that the sound line was kept and that no other file of the chain contributes
            // anything.
            QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("Keep")});
        }
        // clear() on a store does not reach its fallback files, so the file is deleted here to
        // keep its entry out of the following rows and tests.
        QVERIFY(QFile::remove(fileName));
    }

    // A store that cannot be written keeps its lines; the check says so and goes on.
    void unwritableStoreKept()
    {
        // Permission bits do not stop the superuser, so the writing would succeed and the test
        // would fail for no reason.
        if (geteuid() == 0)
            QSKIP("every file is writable for the superuser");
        const QString fileName = VeSettings().fileName();
        const QByteArray damaged = "[General]\nKeep=1\nBroken=" + hugeList + "\n";
        QVERIFY(DamagedSettings::writeStoreFile(fileName, damaged));
        const QString folder = QFileInfo(fileName).absolutePath();
        // The execute bit lets the folder still be entered, so the file can be found and read
        // while nothing in the folder can be created or replaced.
        const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        // Both permissions are needed: the read-only file prevents writing in place, and the
        // read-only folder prevents replacing it by a new file.
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, readable));
        // Has to be announced before the call. The test also fails if no matching warning arrives,
        // so this checks the message as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
        // The result is only stored here and checked after the permissions are restored. A failing
        // QVERIFY returns at once and would leave a read-only folder behind for the tests that
        // follow.
        const bool dropped = VeSettingsFileCheck::dropDamagedLines(fileName);
        QVERIFY(QFile::setPermissions(folder, readable | QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!dropped);
        QCOMPARE(fileText(fileName), damaged);
        QVERIFY(QFile::remove(fileName));
    }

    // Numbers that reach a timer, a size or a resolution keep the range of their dialog.
    void numbersOutOfRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // The bare literals arrive as QString, which is the type of the key column, while the
        // stored values need an explicit QVariant.
        QTest::newRow("backup 0") << "Options/Save/AutoBackupInterval" << QVariant(0);
        QTest::newRow("backup negative") << "Options/Save/AutoBackupInterval" << QVariant(-3);
        // Taken as minutes, 35792 gives 35792 * 60000 = 2147520000 milliseconds, more than the
        // largest int, 2147483647. With 35791 the product would still fit.
        QTest::newRow("backup overflowing") << "Options/Save/AutoBackupInterval" << QVariant(35792);
        QTest::newRow("update interval 0") << "Options/Update/Interval" << QVariant(0);
        QTest::newRow("update interval huge") << "Options/Update/Interval" << QVariant(1000000);
        QTest::newRow("auto check 7") << "Options/Update/AutoCheck" << QVariant(7);
        QTest::newRow("bitmap 1e308") << "Export/BmpDpi" << QVariant(1e308);
        // NaN compares false with both bounds, so a test that only looks for values below the
        // minimum or above the maximum would let it pass.
        QTest::newRow("bitmap nan") << "Export/BmpDpi" << QVariant(qQNaN());
        QTest::newRow("bitmap negative") << "Export/BmpDpi" << QVariant(-96.0);
        QTest::newRow("pdf infinite") << "Export/PdfDpi" << QVariant(qInf());
        // The text converts to a double without an error and gives NaN, so a successful conversion
        // alone is not enough.
        QTest::newRow("pdf nan text") << "Export/PdfDpi" << QVariant(QStringLiteral("nan"));
    }

    void numbersOutOfRange()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        {
            VeSettings settings;
            // The rejected value is then the only entry in the store, and an unchanged state can
            // be attributed to it.
            settings.clear();
            settings.setValue(key, stored);
        }
        const QVariantMap before = storedVariables();
        Ve::readSettingsVariables(VeSettings());
        // Compares the whole state, so neither the variable of this key nor another one may have
        // moved.
        compareMaps(storedVariables(), before);

        // The bounds themselves are taken.
        {
            // No clear() this time: these entries replace a rejected value of the same key, while
            // one of another key, such as Options/Update/Interval, stays stored and is ignored
            // again. 60 and 1200.0 are upper bounds, 1.0 is a lower one.
            VeSettings settings;
            settings.setValue(QStringLiteral("Options/Save/AutoBackupInterval"), 60);
            settings.setValue(QStringLiteral("Export/BmpDpi"), 1200.0);
            settings.setValue(QStringLiteral("Export/PdfDpi"), 1.0);
        }
        Ve::readSettingsVariables(VeSettings());
        QCOMPARE(Ve::autoBackupInterval, 60);
        QCOMPARE(Ve::exportBmpDpi, 1200.0);
        QCOMPARE(Ve::exportPdfDpi, 1.0);
        // The variables outlive the row, so they go back to the snapshot taken before the bounds
        // were read.
        Ve::autoBackupInterval = before.value(QStringLiteral("autoBackupInterval")).toInt();
        Ve::exportBmpDpi = before.value(QStringLiteral("exportBmpDpi")).toDouble();
        Ve::exportPdfDpi = before.value(QStringLiteral("exportPdfDpi")).toDouble();
        VeSettings().clear();
    }

    void scopes()
    {
        Ve::deploymentMode = 0;
        QString userFile;
        {
            VeSettings settings;
            QCOMPARE(settings.scope(), QSettings::UserScope);
            QCOMPARE(settings.organizationName(), QStringLiteral("Tarvo Brek"));
            QCOMPARE(settings.applicationName(), QStringLiteral("VE-LIN"));
            // The same key gets 17 in this store and 4 in the other one, so each later reading
            // tells which store answered.
            settings.setValue(QStringLiteral("Probe"), 17);
            userFile = settings.fileName();
        }
        // A second store object of the same mode reaches the same store.
        QCOMPARE(VeSettings().value(QStringLiteral("Probe")).toInt(), 17);

        // Takes effect for the store objects created from here on. The object of mode 0 has
        // already been closed by its block.
        Ve::deploymentMode = 1;
        {
            VeSettings settings;
            QCOMPARE(settings.scope(), QSettings::SystemScope);
            QCOMPARE(settings.organizationName(), QStringLiteral("Tarvo"));
            QCOMPARE(settings.applicationName(), QStringLiteral("VE-LIN-Mirvoscan"));
            QVERIFY(settings.fileName() != userFile);
            // The store of mode 1 must not fall back to the entries of mode 0.
            QVERIFY(!settings.contains(QStringLiteral("Probe")));
            settings.setValue(QStringLiteral("Probe"), 4);
        }
        QCOMPARE(VeSettings().value(QStringLiteral("Probe")).toInt(), 4);
        Ve::deploymentMode = 0;
        // Writing 4 in mode 1 has left the value of mode 0 alone.
        QCOMPARE(VeSettings().value(QStringLiteral("Probe")).toInt(), 17);
    }
};

// Creates a QCoreApplication and no GUI application, so the test runs without a display. QColor is
// a plain value class and does not need one. The moc file is included below because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
