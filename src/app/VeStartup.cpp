#include "app/VeStartup.h"

#include "app/VeSettings.h"
#include "app/VeSettingsFileCheck.h"
#include "app/VeSettingsVariables.h"
#include "core/FileUtility.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QLatin1String languageSwitch("/LANG=");

bool isIgnoredSwitch(const QString &upper)
{
    return upper == QLatin1String("/SHOWCMD=HIDE") || upper == QLatin1String("/SHOWCMD=MINIMIZE")
        || upper == QLatin1String("/SHOWCMD=MAXIMIZE");
}

}

namespace Ve {

QString systemLanguage()
{
    return QLocale::system().name().left(2).toLower();
}

void disableUiEffects()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
}

void initLanguage(const QSettings &settings, const QString &system)
{
    language = settings.value(QStringLiteral("Options/Language"), system).toString().toLower();
    saveLanguage = language;
    hasSplashScreen = true;
}

QString readCommandLine(const QStringList &arguments)
{
    QString fileName;
    for (const QString &argument : arguments) {
        const QString upper = argument.toUpper();
        if (upper.startsWith(languageSwitch)) {
            language = argument.mid(languageSwitch.size()).toLower();
            saveLanguage = QStringLiteral("cmdline");
        } else if (upper == QLatin1String("/NOSPLASH")) {
            hasSplashScreen = false;
        } else if (!isIgnoredSwitch(upper)) {
            // Anything else names a drawing; opening it is the first thing the user sees, so
            // the splash screen would only be in the way. The name is taken against the folder
            // the program was started in, which later commands cannot know.
            hasSplashScreen = false;
            fileName = FileUtility::absoluteFilePath(argument);
        }
    }
    return fileName;
}

void settleLanguage(const QString &system)
{
    if (language == QLatin1String("de") || language == QLatin1String("en"))
        return;
    language = system;
    saveLanguage = QStringLiteral("system");
}

bool loadTranslation(QTranslator &translator, const QString &folder)
{
    if (language == QLatin1String("de"))
        return translator.load(QStringLiteral("qt_de"), folder);
    return translator.load(QStringLiteral("ve-lin_en"), folder);
}

}

void move_settings()
{
    const QString previousOrganization = QStringLiteral("Tarvo Brek");
    const QString previousApplication = QStringLiteral("VE-LIN 2.1");
    VeSettingsFileCheck::checkStore(QSettings::UserScope, previousOrganization, previousApplication);
    QSettings previous(QSettings::UserScope, previousOrganization, previousApplication);
    if (previous.value(QStringLiteral("Version")).toString().isEmpty())
        return;
    QString application = QCoreApplication::applicationName();
    application.remove(QStringLiteral(" (beta)"));
    VeSettingsFileCheck::checkStore(QSettings::UserScope, QCoreApplication::organizationName(), application);
    QSettings current(QSettings::UserScope, QCoreApplication::organizationName(), application);
    // The copy writes the new store as a whole, its own damaged values as well.
    for (const QString &key : current.allKeys()) {
        if (!VeSettings::isDecoded(current.value(key)))
            current.remove(key);
    }
    const QStringList keys = previous.allKeys();
    for (const QString &key : keys) {
        // A damaged value is left behind: written into the new store it would crash the start.
        const QVariant value = previous.value(key);
        if (VeSettings::isDecoded(value))
            current.setValue(key, value);
    }
    previous.clear();
    previous.sync();
    current.sync();
}
