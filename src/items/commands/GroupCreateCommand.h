#ifndef GROUPCREATECOMMAND_H
#define GROUPCREATECOMMAND_H

#include "items/VeConnector.h"
#include "items/commands/VeItemCreateCommand.h"

class VeItemGroup;

// Creates or deletes the empty group of a composite command; the members' own commands
// beside it in the composite fill or empty it.
class GroupCreateCommand : public VeItemCreateCommand
{
public:
    GroupCreateCommand(bool deleteCommand, const VeItemGroup *group);

    // Null builds an empty group under the recorded id.
    VeItem *createItem(VeItem *item) const override;

private:
    VeConnectors m_Connectors;
};

#endif
