/*
 * Looks its item up by id on each use, so it holds no pointer that a deletion could leave
 * dangling. Undo and redo both call swap(), which subclasses override to exchange stored and live
 * state.
 */
#include "items/commands/VeItemCommand.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"

VeItemCommand::VeItemCommand(const VeItem *item)
    : VeCommand(item ? item->page() : nullptr)
    , m_ItemId(item ? item->id() : 0)
{
}

void VeItemCommand::undo()
{
    swap();
}

void VeItemCommand::redo()
{
    swap();
}

bool VeItemCommand::mergeWith(const QUndoCommand *other)
{
    // An id of -1 is Qt's mark for commands that never merge.
    if (id() == -1 || other->id() != id())
        return false;
    const VeItemCommand *command = dynamic_cast<const VeItemCommand *>(other);
    return command && command->sequence() == sequence() && command->m_ItemId == m_ItemId;
}

void VeItemCommand::swap()
{
}

VeItem *VeItemCommand::fromItemId() const
{
    return VeItem::sm_Items.value(m_ItemId, nullptr);
}

int VeItemCommand::resolvedLayerIndex(const VeItem *item)
{
    // Called for its effect alone: the layer must be resolved before the index is read.
    item->layer();
    return item->topLevelLayerIndex();
}

int VeItemCommand::parentId(const VeItem *item) const
{
    const VeItemGroup *group = item ? item->parentGroup() : nullptr;
    return group ? group->id() : 0;
}
