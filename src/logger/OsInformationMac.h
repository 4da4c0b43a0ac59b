#ifndef OSINFORMATIONMAC_H
#define OSINFORMATIONMAC_H

#include "logger/OsInformationInterface.h"

class OsInformationMac : public OsInformationInterface
{
public:
    QString operationSystem() override;
    QString computerArchitecture() override;
    QString currentUser() override;
    QString computerName() override;

    // "Mac OS X " followed by the release name of a QSysInfo::macVersion() value; values
    // without a name give "Mac OS X " alone.
    static QString operationSystemName(int macVersion);
};

#endif
