#ifndef VESETTINGSVARIABLES_H
#define VESETTINGSVARIABLES_H

#include <QColor>
#include <QDateTime>
#include <QString>

class QSettings;

// The program's options and view states as plain variables with their defaults. The main
// window reads them from the settings store at start and writes them back when it closes;
// everything else reads them directly. GUI thread only.
namespace Ve {

// 0 stand-alone editor, 1 Mirvoscan worksheet editor. The start-up code sets it from the
// installation settings (Ve::installedDeploymentMode) before the first VeSettings is made
// and before Ve::installDir is first asked; it never changes afterwards.
extern int deploymentMode;

// "Version" of a settings store written by this program (0x2100); a store with any other
// value holds nothing that is read.
inline constexpr int SETTINGS_VERSION = 0x2100;

// Language and start
extern QString language;          // code of the interface language in use
extern QString saveLanguage;      // "Options/Language": "system", "cmdline" or a code
extern bool hasSplashScreen;

// View and desktop; the user* variables hold the saved user desktop
extern bool showRuler;
extern bool userShowRuler;
extern bool showStatusBar;
extern bool userShowStatusBar;
extern bool lockToolBars;
extern bool userLockToolBars;
extern bool smallIcons;
extern bool userSmallIcons;
extern bool showIconText;
extern bool userShowIconText;
extern bool smallIconText;
extern bool userSmallIconText;
extern bool outlineMode;
extern bool hintingMode;          // not stored
extern bool filePreviewVisible;
// Shown handle kinds: 1 scale, 2 rotate, 4 shear, 8 origin, 16 transform rectangle.
extern int transformStates;

// Options
extern bool openRecentFile;
extern bool useNativeFileDialog;
extern QString customWorkspaceDir;
extern QString customLibraryDir;
extern QString customTemplateDir;
extern QString customDemoDir;
extern QString userName;
extern QString userInitials;
extern QString userAddress;
extern QString userEMail;
extern QString userCompany;
extern bool autoBackup;
extern int autoBackupInterval;    // minutes
extern int updateAutoCheck;       // -1 not asked yet, 0 off, 1 on
extern int updateCheckInterval;   // days
extern QDateTime updateLastCheck;

// Export
extern QString custom_export_dir;
extern QString exportFormat;
extern double exportBmpDpi;
extern QColor exportBmpBackground;
extern QString exportBmpBackgroundName;
extern double exportPdfDpi;
extern bool exportDxfWhiteOrBlack;

// Fixed switches: nothing changes them at run time
extern bool drawNodesAfterCreation;
extern double lineScale;
extern bool grayIcons;
extern bool activeColorIcons;

// Reads every stored variable from its key; a key that is absent leaves the variable as it
// is. The language keys are left to the start-up code, which decides the language itself.
void readSettingsVariables(const QSettings &settings);
// Writes every stored variable under its key, the language as Ve::saveLanguage.
void writeSettingsVariables(QSettings &settings);

}

#endif
