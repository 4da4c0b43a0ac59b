/*
 * Describes a Mac and names its system from the number that QSysInfo reports; built for another
 * platform, the number stays 0 and no release name is added.
 */
#include "logger/OsInformationMac.h"

#include <QSysInfo>

QString OsInformationMac::operationSystem()
{
    int version = 0;
#ifdef Q_OS_MACOS
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    version = int(QSysInfo::macVersion());
    QT_WARNING_POP
#endif
    return operationSystemName(version);
}

QString OsInformationMac::operationSystemName(int macVersion)
{
    // Index 0 belongs to version value 2, so 2 gives Cheetah and 10 gives Mountainlion, the last
    // entry.
    static const char *const names[] = {"Cheetah", "Puma",    "Jaguar",      "Panther",     "Tiger",
                                        "Leopard", "Snowleopard", "Lion", "Mountainlion"};
    QString text = QStringLiteral("Mac OS X ");
    if (macVersion >= 2 && macVersion <= 10)
        text += QLatin1String(names[macVersion - 2]);
    return text;
}

QString OsInformationMac::computerArchitecture()
{
    return QStringLiteral("64 Bit");
}

QString OsInformationMac::currentUser()
{
    return userFromEnvironment();
}

QString OsInformationMac::computerName()
{
    return hostName();
}
