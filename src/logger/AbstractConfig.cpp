/*
 * Delays init() to the first access, when the subclass is fully constructed.
 */
#include "logger/AbstractConfig.h"

AbstractConfig::AbstractConfig()
    : QObject(nullptr)
{
}

void AbstractConfig::checkInitialized()
{
    if (m_Initialized)
        return;
    // init() must not call an accessor that checks: the flag is still false.
    init();
    m_Initialized = true;
}
