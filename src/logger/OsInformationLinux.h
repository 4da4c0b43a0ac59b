/*
 * Supplies the system description on every platform but macOS, for which OsInformationService
 * picks another class.
 */
#ifndef OSINFORMATIONLINUX_H
#define OSINFORMATIONLINUX_H

#include "logger/OsInformationInterface.h"

class OsInformationLinux : public OsInformationInterface
{
public:
    QString operationSystem() override;
    QString computerArchitecture() override;
    QString currentUser() override;
    QString computerName() override;
};

#endif
