#ifndef OSINFORMATIONSERVICE_H
#define OSINFORMATIONSERVICE_H

class OsInformationInterface;

class OsInformationService
{
public:
    OsInformationService() = delete;

    // A new information object for the platform the program runs on; the caller owns it.
    static OsInformationInterface *osInformation();
};

#endif
