/*
 * Takes position and transform from the item's snapshot and exchanges both with the live item on
 * undo and later redos.
 */
#include "items/commands/VeItemGeometryCommand.h"

#include "items/VeItem.h"
#include "items/VeLinks.h"

VeItemGeometryCommand::VeItemGeometryCommand(const VeItem *item, const QString &text)
    : VeItemDelayedCommand(item)
    , m_Pos(item->itemSave()->position)
    , m_Transform(item->itemSave()->transform)
{
    if (!parentMacro())
        setText(text);
    VeLinks::noteChanged(item->id());
}

void VeItemGeometryCommand::swap()
{
    VeItem *item = fromItemId();
    if (!item)
        return;
    item->setTransform(swapProp(m_Transform, item->transform()));
    item->setPos(swapProp(m_Pos, item->pos()));
    // The outline is refreshed once both values are in place.
    item->updateShape();
}
