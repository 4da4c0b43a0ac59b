/*
 * Undo and redo are the same operation: the stored name trades places with the object's, so each
 * run leaves behind what the next one needs. The first redo only calls updateText(), at a time
 * when the stored copy still holds the old state.
 */
#include "model/commands/VeObjectPropertiesCommand.h"

#include "model/VeObject.h"

VeObjectPropertiesCommand::VeObjectPropertiesCommand(const VeObject *object, VeCommand::CmdId id)
    : VeObjectCommand(object, id)
    , m_Name(object ? object->name() : QString())
{
}

void VeObjectPropertiesCommand::redo()
{
    if (!m_FirstRedoDone) {
        updateText();
        m_FirstRedoDone = true;
        return;
    }
    swap();
}

void VeObjectPropertiesCommand::undo()
{
    swap();
}

bool VeObjectPropertiesCommand::mergeWith(const QUndoCommand *other)
{
    return dynamic_cast<const VeObjectPropertiesCommand *>(other) && VeObjectCommand::mergeWith(other);
}

VeObject *VeObjectPropertiesCommand::swap()
{
    VeObject *object = fromObjectId();
    if (object)
        object->setName(swapProp(m_Name, object->name()));
    return object;
}

void VeObjectPropertiesCommand::updateText()
{
}
