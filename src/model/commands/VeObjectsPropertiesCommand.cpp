/*
 * Finds the collection by its id on each run and leaves the actual exchange to overrides of
 * swap().
 */
#include "model/commands/VeObjectsPropertiesCommand.h"

#include "model/VeObjects.h"

VeObjectsPropertiesCommand::VeObjectsPropertiesCommand(const VeObjects *collection)
    : VeCommand(nullptr)
    , m_ObjectsId(collection ? collection->id() : 0)
{
}

void VeObjectsPropertiesCommand::redo()
{
    if (!m_FirstRedoDone) {
        m_FirstRedoDone = true;
        return;
    }
    swap();
}

void VeObjectsPropertiesCommand::undo()
{
    swap();
}

bool VeObjectsPropertiesCommand::mergeWith(const QUndoCommand *other)
{
    // An id of -1 is Qt's mark for a command that never merges. A merge takes nothing from the
    // newer command, because undo needs the state from before the first change.
    if (id() == -1 || other->id() != id())
        return false;
    const VeObjectsPropertiesCommand *command = dynamic_cast<const VeObjectsPropertiesCommand *>(other);
    return command && command->sequence() == sequence() && command->m_ObjectsId == m_ObjectsId;
}

VeObjects *VeObjectsPropertiesCommand::swap()
{
    return fromObjectId();
}

VeObjects *VeObjectsPropertiesCommand::fromObjectId() const
{
    return VeRegisteredObject::fromId<VeObjects>(m_ObjectsId);
}
