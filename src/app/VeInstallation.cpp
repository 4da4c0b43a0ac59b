/*
 * Looks up settings of one installation in an ini file and supplies a default for each. The
 * getters go through installationValue, which finds the file and opens it again on each call, so
 * no value is kept here. The numeric getters also check the range; the text getters return the
 * stored text unchecked, even when it is empty.
 */
#include "app/VeInstallation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>

namespace Ve {

QString installationSettingsFile()
{
    // A path set here wins even when no such file exists: the defaults then apply and the file
    // beside the executable is not tried.
    const QString fromEnvironment = qEnvironmentVariable("VELIN_INSTALL_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Without an application object there is no executable folder to look in.
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ve-lin-install.ini");
}

QVariant installationValue(const QString &key, const QVariant &defaultValue)
{
    const QString file = installationSettingsFile();
    // QSettings would happily work on a file that is not there; only read a real one.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return defaultValue;
    const QSettings settings(file, QSettings::IniFormat);
    // A file that is unreadable or malformed counts as a whole, so even its well-formed keys give
    // their defaults.
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    return settings.value(key, defaultValue);
}

int installedDeploymentMode()
{
    bool ok = false;
    const int mode = installationValue(QStringLiteral("Deployment/Mode"), 0).toInt(&ok);
    // Only the two known modes; anything else is a broken entry and runs the stand-alone editor.
    return ok && (mode == 0 || mode == 1) ? mode : 0;
}

QString organizationDomain()
{
    return installationValue(QStringLiteral("Deployment/OrganizationDomain"),
                             QStringLiteral("example.com")).toString();
}

QString logPassword()
{
    return installationValue(QStringLiteral("Logger/Password"), QStringLiteral("w7q2m")).toString();
}

int containerScrambleByte()
{
    bool ok = false;
    const int value =
        installationValue(QStringLiteral("Document/ScrambleByte"), CONTAINER_SCRAMBLE_BYTE).toInt(&ok);
    // Text is read as decimal: "165" gives 0xA5, while "0xA5" or "256" falls back to the default.
    // Zero is accepted.
    return ok && value >= 0 && value <= 255 ? value : CONTAINER_SCRAMBLE_BYTE;
}

QString updateCheckUrl()
{
    // An address containing a comma must be quoted in the ini file, or QSettings splits it into a
    // list and toString() gives an empty string.
    return installationValue(QStringLiteral("Update/CheckUrl"),
                             QStringLiteral("https://update.example.com/index.php?arch=%1&os=%2&mv=%3"))
        .toString();
}

QString updateOperatingSystem()
{
    return installationValue(QStringLiteral("Update/OperatingSystem"), QStringLiteral("linux")).toString();
}

QString updateArchitecture()
{
    return installationValue(QStringLiteral("Update/Architecture"), QStringLiteral("x64")).toString();
}

QString helpViewerFolder()
{
    return installationValue(QStringLiteral("Help/ViewerFolder"), QLibraryInfo::location(QLibraryInfo::BinariesPath))
        .toString();
}

}
