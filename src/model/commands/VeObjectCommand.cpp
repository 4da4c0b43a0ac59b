/*
 * Ties a command to one object through its id and decides which later commands it may absorb.
 */
#include "model/commands/VeObjectCommand.h"

#include "model/VeObject.h"
#include "model/VePage.h"

VeObjectCommand::VeObjectCommand(const VeObject *object, VeCommand::CmdId id)
    : VeCommand(object ? object->cmdPage(id) : nullptr)
    , m_ObjectId(object ? object->id() : 0)
{
}

bool VeObjectCommand::mergeWith(const QUndoCommand *other)
{
    // Commands without a merge id never merge, also not in a repeated macro.
    if (id() == -1 || other->id() != id())
        return false;
    const VeObjectCommand *command = dynamic_cast<const VeObjectCommand *>(other);
    // Equal sequence numbers keep separate actions apart: two moves of one object with sequences 4
    // and 5 stay two steps.
    return command && command->sequence() == sequence() && command->m_ObjectId == m_ObjectId;
}

VeObject *VeObjectCommand::fromObjectId() const
{
    return VeRegisteredObject::fromId<VeObject>(m_ObjectId);
}
