#ifndef VESTARTUP_H
#define VESTARTUP_H

#include <QString>
#include <QStringList>

class QSettings;
class QTranslator;

// The steps of the program's start that come before the main window: interface effects, the
// language, the command line, the catalogue and the settings of the previous version.
namespace Ve {

// The first two letters of the system locale's name in lower case ("de" for "de_DE").
QString systemLanguage();

// Switches off the animated and fading combo boxes, menus and tool tips.
void disableUiEffects();

// The stored "Options/Language", else the system language, in lower case; Ve::saveLanguage
// takes the same value and the splash screen is switched on.
void initLanguage(const QSettings &settings, const QString &system = systemLanguage());

// Reads the arguments after the program name, in order; switches are matched without regard to
// case. Sets Ve::language, Ve::saveLanguage and Ve::hasSplashScreen and returns the last file
// argument as an absolute path, empty when there is none.
QString readCommandLine(const QStringList &arguments);

// Only German and English are offered; any other code falls back to the system language
// (whose catalogue is then the English one) and is stored as "system".
void settleLanguage(const QString &system = systemLanguage());

// Loads the catalogue of Ve::language from the folder: the toolkit's German texts for "de",
// the program's English catalogue for every other language. True when one was loaded.
bool loadTranslation(QTranslator &translator, const QString &folder);

}

// Copies every key of the previous version's store ("Tarvo Brek" / "VE-LIN 2.1") into the
// current user store and empties the previous one, so that the move happens once. A previous
// store without "Version" is left alone.
void move_settings();

#endif
