#ifndef VEGRIDPROPERTIESCOMMAND_H
#define VEGRIDPROPERTIESCOMMAND_H

#include "model/commands/VePageRecordCommand.h"

// Exchanges a page's grid record; the derived interval travels with it but is not compared.
class VeGridPropertiesCommand : public VePageRecordCommand<VeGridProps, &VePageProps::grid, VeCommand::CmdPageGrid>
{
public:
    using VePageRecordCommand::VePageRecordCommand;
};

#endif
