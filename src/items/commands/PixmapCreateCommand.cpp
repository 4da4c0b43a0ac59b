/*
 * Keeps a picture item's pixmap and sets it on the rebuilt item before the base class does its
 * part; an item passed in is ignored.
 */
#include "items/commands/PixmapCreateCommand.h"

#include "items/VeItemPixmap.h"

PixmapCreateCommand::PixmapCreateCommand(bool deleteCommand, const VeItemPixmap *item)
    : VeRoundRectCreateCommand(deleteCommand, item)
    , m_Pixmap(item->pixmap())
{
}

VeItem *PixmapCreateCommand::createItem(VeItem *) const
{
    auto *item = new VeItemPixmap(m_ItemId);
    item->setPixmap(m_Pixmap);
    return VeRoundRectCreateCommand::createItem(item);
}
