/*
 * Answers from QSysInfo and from the helpers of the base class.
 */
#include "logger/OsInformationLinux.h"

#include <QSysInfo>

QString OsInformationLinux::operationSystem()
{
    return QSysInfo::prettyProductName();
}

QString OsInformationLinux::computerArchitecture()
{
    // WordSize is that of the build, not of the CPU that the first part names.
    return QStringLiteral("%1 (%2 Bit)").arg(QSysInfo::currentCpuArchitecture()).arg(QSysInfo::WordSize);
}

QString OsInformationLinux::currentUser()
{
    return userFromEnvironment();
}

QString OsInformationLinux::computerName()
{
    return hostName();
}
