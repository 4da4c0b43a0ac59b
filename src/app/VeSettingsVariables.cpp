/*
 * Holds the program's options as global variables with their defaults and moves them between
 * memory and a QSettings store. Tables pair a store key with the address of its variable, and the
 * reading and the writing function walk the same tables, so a further stored bool, number or
 * string needs only its variable and one row. The handle kinds share one integer and are folded
 * into and out of it bit by bit; language, last check date and background colour are treated
 * singly. Variables outside these cases, such as hintingMode, are neither read nor written here.
 */
#include "app/VeSettingsVariables.h"

#include "core/VeUnits.h"

#include <QCoreApplication>
#include <QSettings>

namespace Ve {

int deploymentMode = 0;

QString language = QStringLiteral("system");
QString saveLanguage = QStringLiteral("system");
bool hasSplashScreen = true;

bool showRuler = true;
bool userShowRuler = true;
bool showStatusBar = true;
bool userShowStatusBar = true;
bool lockToolBars = true;
bool userLockToolBars = false;
bool smallIcons = false;
bool userSmallIcons = false;
bool showIconText = false;
bool userShowIconText = false;
bool smallIconText = true;
bool userSmallIconText = true;
bool outlineMode = false;
bool hintingMode = true;
bool filePreviewVisible = true;
// 25 is 1 + 8 + 16: scale marks, origin mark and transform rectangle are shown, rotate and shear
// handles are not.
int transformStates = 25;

bool openRecentFile = true;
bool useNativeFileDialog = false;
QString customWorkspaceDir;
QString customLibraryDir;
QString customTemplateDir;
QString customDemoDir;
QString userName;
QString userInitials;
QString userAddress;
QString userEMail;
QString userCompany;
bool autoBackup = true;
int autoBackupInterval = 5;
int updateAutoCheck = -1;
int updateCheckInterval = 7;
QDateTime updateLastCheck;

QString custom_export_dir;
QString exportFormat = QStringLiteral("png");
double exportBmpDpi = DPI_100;
QColor exportBmpBackground = QColor(Qt::white);
// Translated when the program is loaded, before any catalogue is installed: stays German.
QString exportBmpBackgroundName = QCoreApplication::translate("QObject", "Weiß");
double exportPdfDpi = 96.0;
bool exportDxfWhiteOrBlack = false;

bool drawNodesAfterCreation = true;
double lineScale = 1.0;
bool grayIcons = false;
bool activeColorIcons = false;

namespace {

// One table for reading and writing, so that a key can never differ between the two.
struct BoolKey { const char *key; bool *variable; };
// Numbers carry the range that the dialogs allow: they reach timers, sizes and resolutions.
struct IntKey { const char *key; int *variable; int minimum; int maximum; };
struct DoubleKey { const char *key; double *variable; double minimum; double maximum; };
// Strings carry no check: a stored empty text replaces the variable's value as well.
struct StringKey { const char *key; QString *variable; };

const BoolKey boolKeys[] = {
    {"View/ShowRuler", &showRuler},
    {"View/UserShowRuler", &userShowRuler},
    {"View/ShowStatusBar", &showStatusBar},
    {"View/UserShowStatusBar", &userShowStatusBar},
    {"View/LockToolBars", &lockToolBars},
    {"View/UserLockToolBars", &userLockToolBars},
    {"View/SmallIcons", &smallIcons},
    {"View/UserSmallIcons", &userSmallIcons},
    {"View/ShowIconText", &showIconText},
    {"View/UserShowIconText", &userShowIconText},
    {"View/SmallIconText", &smallIconText},
    {"View/UserSmallIconText", &userSmallIconText},
    {"View/OutlineMode", &outlineMode},
    {"View/FilePreviewVisible", &filePreviewVisible},
    {"Options/General/OpenRecentFile", &openRecentFile},
    {"Options/General/UseNativeFileDialog", &useNativeFileDialog},
    {"Options/Save/AutoBackup", &autoBackup},
    {"Export/DxfWhiteOrBlack", &exportDxfWhiteOrBlack},
};

const IntKey intKeys[] = {
    {"Options/Save/AutoBackupInterval", &autoBackupInterval, 1, 60},
    {"Options/Update/AutoCheck", &updateAutoCheck, -1, 1},
    {"Options/Update/Interval", &updateCheckInterval, 1, 30},
};

const DoubleKey doubleKeys[] = {
    {"Export/BmpDpi", &exportBmpDpi, DPI_EXPORTMIN, DPI_EXPORTMAX},
    {"Export/PdfDpi", &exportPdfDpi, DPI_EXPORTMIN, DPI_EXPORTMAX},
};

const StringKey stringKeys[] = {
    {"Options/Directories/Workspace", &customWorkspaceDir},
    {"Options/Directories/Library", &customLibraryDir},
    {"Options/Directories/Template", &customTemplateDir},
    {"Options/Directories/Demo", &customDemoDir},
    {"Options/User/Name", &userName},
    {"Options/User/Initials", &userInitials},
    {"Options/User/Address", &userAddress},
    {"Options/User/EMail", &userEMail},
    {"Options/User/Company", &userCompany},
    {"Export/Directory", &custom_export_dir},
    {"Export/Format", &exportFormat},
    {"Export/BmpBackgroundName", &exportBmpBackgroundName},
};

// The handle kinds that the user can switch; scale marks and the origin mark are always on.
struct TransformBit { const char *key; int bit; };
// Each bit is a mask into transformStates. Bits 1 and 8 have no row, so reading and writing leave
// them untouched.
const TransformBit transformBits[] = {
    {"View/RotateTool", 2},
    {"View/ShearTool", 4},
    {"View/TransRect", 16},
};

const char languageKey[] = "Options/Language";
const char lastCheckKey[] = "Options/Update/LastCheck";
const char backgroundKey[] = "Export/BmpBackground";

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// A stored value of the wrong type or outside its range keeps the variable's value instead
// of turning it into 0 or into something no dialog would give.
int readInt(const QSettings &settings, const IntKey &entry)
{
    bool ok = false;
    const int value = settings.value(key(entry.key), *entry.variable).toInt(&ok);
    // Both limits are included: with 1 to 60 for the backup interval, a stored 60 is taken, while
    // 0, 90 or "abc" leaves the default of 5.
    return ok && value >= entry.minimum && value <= entry.maximum ? value : *entry.variable;
}

double readDouble(const QSettings &settings, const DoubleKey &entry)
{
    bool ok = false;
    const double value = settings.value(key(entry.key), *entry.variable).toDouble(&ok);
    // The comparisons are false for nan.
    return ok && value >= entry.minimum && value <= entry.maximum ? value : *entry.variable;
}

}

void readSettingsVariables(const QSettings &settings)
{
    // The variable's present value serves as the default, so an absent key changes nothing. Stored
    // text counts as true unless it is empty, "0" or "false"; a wrong type is not turned away here
    // as it is for numbers.
    for (const BoolKey &entry : boolKeys)
        *entry.variable = settings.value(key(entry.key), *entry.variable).toBool();
    for (const IntKey &entry : intKeys)
        *entry.variable = readInt(settings, entry);
    for (const DoubleKey &entry : doubleKeys)
        *entry.variable = readDouble(settings, entry);
    for (const StringKey &entry : stringKeys)
        *entry.variable = settings.value(key(entry.key), *entry.variable).toString();
    for (const TransformBit &entry : transformBits) {
        // Each pass starts from the bits the one before has left. From 25, a stored RotateTool of
        // true gives 25 | 2 = 27, an absent ShearTool keeps bit 4 off, and a TransRect of false
        // gives 27 & ~16 = 11.
        const bool on = settings.value(key(entry.key), (transformStates & entry.bit) != 0).toBool();
        transformStates = on ? (transformStates | entry.bit) : (transformStates & ~entry.bit);
    }
    const QDateTime lastCheck = settings.value(key(lastCheckKey), updateLastCheck).toDateTime();
    // For an absent key the value is updateLastCheck itself, so the assignment changes nothing. A
    // key that is there but gives no valid date must not wipe the date already held.
    if (lastCheck.isValid() || !settings.contains(key(lastCheckKey)))
        updateLastCheck = lastCheck;
    const QColor background = settings.value(key(backgroundKey), exportBmpBackground).value<QColor>();
    // A stored value that is no colour converts to an invalid QColor; the colour held before then
    // stays.
    if (background.isValid())
        exportBmpBackground = background;
}

void writeSettingsVariables(QSettings &settings)
{
    // A start with /LANG= sets saveLanguage to "cmdline", and that is stored instead of the
    // language code. initLanguage later reads it back as a language, and settleLanguage, finding
    // neither "de" nor "en", falls back to the system language.
    settings.setValue(key(languageKey), saveLanguage);
    for (const BoolKey &entry : boolKeys)
        settings.setValue(key(entry.key), *entry.variable);
    for (const IntKey &entry : intKeys)
        settings.setValue(key(entry.key), *entry.variable);
    for (const DoubleKey &entry : doubleKeys)
        settings.setValue(key(entry.key), *entry.variable);
    for (const StringKey &entry : stringKeys)
        settings.setValue(key(entry.key), *entry.variable);
    // The integer is split again into one bool per row: 11 is written as true for RotateTool and
    // as false for ShearTool and TransRect.
    for (const TransformBit &entry : transformBits)
        settings.setValue(key(entry.key), (transformStates & entry.bit) != 0);
    settings.setValue(key(lastCheckKey), updateLastCheck);
    settings.setValue(key(backgroundKey), exportBmpBackground);
}

}
