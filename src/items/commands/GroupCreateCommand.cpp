#include "items/commands/GroupCreateCommand.h"

#include "items/VeItemGroup.h"

GroupCreateCommand::GroupCreateCommand(bool deleteCommand, const VeItemGroup *group)
    : VeItemCreateCommand(deleteCommand, group)
{
}

VeItem *GroupCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        item = new VeItemGroup(m_ItemId);
    return VeItemCreateCommand::createItem(item);
}
