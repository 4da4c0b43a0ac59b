#ifndef OSINFORMATIONINTERFACE_H
#define OSINFORMATIONINTERFACE_H

#include <QString>

// Describes the computer the program runs on, for the log file and the diagnostics window.
class OsInformationInterface
{
public:
    virtual ~OsInformationInterface() = default;

    virtual QString operationSystem() = 0;
    virtual QString computerArchitecture() = 0;
    virtual QString currentUser() = 0;
    virtual QString computerName() = 0;

protected:
    // The environment variable USER, empty when it is not set.
    static QString userFromEnvironment();
    // The host name as gethostname() gives it.
    static QString hostName();
};

#endif
