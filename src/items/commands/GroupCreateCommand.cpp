/*
 * Records a group's connectors and restores them on a newly built group; a group passed in goes to
 * the base class without them being set.
 */
#include "items/commands/GroupCreateCommand.h"

#include "items/VeItemGroup.h"

GroupCreateCommand::GroupCreateCommand(bool deleteCommand, const VeItemGroup *group)
    : VeItemCreateCommand(deleteCommand, group)
    , m_Connectors(group->connectors())
{
}

VeItem *GroupCreateCommand::createItem(VeItem *item) const
{
    if (!item) {
        auto *group = new VeItemGroup(m_ItemId);
        group->setConnectors(m_Connectors);
        item = group;
    }
    return VeItemCreateCommand::createItem(item);
}
