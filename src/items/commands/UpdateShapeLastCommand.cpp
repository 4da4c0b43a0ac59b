/*
 * Acts on redo only: pushed after the members' changes, it runs once they have been redone.
 */
#include "items/commands/UpdateShapeLastCommand.h"

#include "items/VeItemGroup.h"

UpdateShapeLastCommand::UpdateShapeLastCommand(const VeItemGroup *group)
    : VeItemCommand(group)
{
}

void UpdateShapeLastCommand::redo()
{
    if (auto *group = dynamic_cast<VeItemGroup *>(fromItemId()))
        group->updateShape();
}

void UpdateShapeLastCommand::undo()
{
}
