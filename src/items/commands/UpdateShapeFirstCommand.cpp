/*
 * Acts on undo only: pushed before the members' changes, it is undone after them, when the old
 * sizes are back.
 */
#include "items/commands/UpdateShapeFirstCommand.h"

#include "items/VeItemGroup.h"

UpdateShapeFirstCommand::UpdateShapeFirstCommand(const VeItemGroup *group)
    : VeItemCommand(group)
{
}

void UpdateShapeFirstCommand::undo()
{
    if (auto *group = dynamic_cast<VeItemGroup *>(fromItemId()))
        group->updateShape();
}

void UpdateShapeFirstCommand::redo()
{
}
