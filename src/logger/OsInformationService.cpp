/*
 * Picks the class at compile time and allocates a new object on each call.
 */
#include "logger/OsInformationService.h"

#include "logger/OsInformationLinux.h"
#include "logger/OsInformationMac.h"

OsInformationInterface *OsInformationService::osInformation()
{
#ifdef Q_OS_MACOS
    return new OsInformationMac;
#else
    return new OsInformationLinux;
#endif
}
