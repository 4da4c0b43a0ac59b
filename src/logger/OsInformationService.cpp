#include "OsInformationService.h"

#include "OsInformationLinux.h"
#include "OsInformationMac.h"

OsInformationInterface *OsInformationService::osInformation()
{
#ifdef Q_OS_MACOS
    return new OsInformationMac;
#else
    return new OsInformationLinux;
#endif
}
