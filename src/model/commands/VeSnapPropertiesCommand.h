#ifndef VESNAPPROPERTIESCOMMAND_H
#define VESNAPPROPERTIESCOMMAND_H

#include "model/commands/VePageRecordCommand.h"

// Exchanges a page's snap switch and targets.
class VeSnapPropertiesCommand : public VePageRecordCommand<VeSnapProps, &VePageProps::snap, VeCommand::CmdPageSnap>
{
public:
    using VePageRecordCommand::VePageRecordCommand;
};

#endif
