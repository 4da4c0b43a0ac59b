/*
 * Adds the corner radius, and is the level that constructs a plain rounded rectangle when no
 * subclass has handed one down; radius comes first, then size.
 */
#include "items/commands/VeRoundRectCreateCommand.h"

#include "items/VeItemRoundRect.h"

VeRoundRectCreateCommand::VeRoundRectCreateCommand(bool deleteCommand, const VeItemRoundRect *item)
    : VeRectCreateCommand(deleteCommand, item)
    , m_Radius(item->radius())
{
}

VeItem *VeRoundRectCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        item = new VeItemRoundRect(m_ItemId);
    if (auto *rect = dynamic_cast<VeItemRoundRect *>(item))
        rect->setRadius(m_Radius);
    return VeRectCreateCommand::createItem(item);
}
