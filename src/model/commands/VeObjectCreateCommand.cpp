/*
 * Creates or deletes one collection member, with a flag choosing which of the two redo does and
 * undo doing the other. Collection, index, name and id are recorded while the member exists, since
 * they are all that is left to rebuild it from.
 */
#include "model/commands/VeObjectCreateCommand.h"

#include "model/VeObject.h"
#include "model/VeObjects.h"

VeObjectCreateCommand::VeObjectCreateCommand(const VeObject *object)
    : VeObjectCommand(object, CmdNone)
    , m_ObjectsId(object && object->objects() ? object->objects()->id() : 0)
    , m_Index(object ? object->index() : -1)
    , m_Name(object ? object->name() : QString())
{
}

void VeObjectCreateCommand::redo()
{
    if (m_Delete)
        deleteObject();
    else
        createObject();
}

void VeObjectCreateCommand::undo()
{
    if (m_Delete)
        createObject();
    else
        deleteObject();
}

void VeObjectCreateCommand::createObject()
{
    VeObjects *objects = VeRegisteredObject::fromId<VeObjects>(m_ObjectsId);
    if (!objects)
        return;
    // On the first redo of a create command the member exists already.
    VeObject *object = fromObjectId();
    // A member with id 17 deleted from index 2 is inserted at 2 as 17 again.
    if (!object)
        object = objects->insert(m_Index, m_ObjectId);
    if (!object)
        return;
    objects->setCurrentIndex(m_Index);
    object->setName(m_Name);
    initObject(object);
}

void VeObjectCreateCommand::deleteObject() const
{
    // Deleting null does nothing, so a member already gone is harmless here.
    delete fromObjectId();
}
