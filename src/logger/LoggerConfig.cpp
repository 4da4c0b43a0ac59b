#include "logger/LoggerConfig.h"

#include "app/VeInstallation.h"

void LoggerConfig::init()
{
    // Set the member directly: an accessor would run init() again.
    m_Password = Ve::logPassword();
}
