/*
 * Records width and height and sets them on the item handed down by a subclass, before the style
 * is applied and the item is inserted.
 */
#include "items/commands/VeRectCreateCommand.h"

#include "items/VeItemRect.h"

VeRectCreateCommand::VeRectCreateCommand(bool deleteCommand, const VeItemRect *item)
    : VeShapeCreateCommand(deleteCommand, item)
    , m_Width(item->width())
    , m_Height(item->height())
{
}

VeItem *VeRectCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        return nullptr;
    if (auto *rect = dynamic_cast<VeItemRect *>(item))
        rect->setSize(QSizeF(m_Width, m_Height));
    return VeShapeCreateCommand::createItem(item);
}
