#include "LoggerConfig.h"

#include "VeInstallation.h"

void LoggerConfig::init()
{
    // Set the member directly: an accessor would run init() again.
    m_Password = Ve::logPassword();
}
