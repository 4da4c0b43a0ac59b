#ifndef LOGGERCONFIG_H
#define LOGGERCONFIG_H

#include "logger/AbstractLoggerConfig.h"

// The logger configuration of this program: its default password comes from the
// installation settings.
class LoggerConfig : public AbstractLoggerConfig
{
protected:
    void init() override;
};

#endif
