#ifndef VEUNITPROPERTIESCOMMAND_H
#define VEUNITPROPERTIESCOMMAND_H

#include "model/commands/VePageRecordCommand.h"

// Exchanges a page's display unit with the one stored before the change.
class VeUnitPropertiesCommand : public VePageRecordCommand<int, &VePageProps::unit, VeCommand::CmdPageUnit>
{
public:
    using VePageRecordCommand::VePageRecordCommand;
};

#endif
