/*
 * Copies pen and brush into objects of its own, leaving null where the item has none.
 */
#include "items/commands/VeShapeCreateCommand.h"

#include "items/VeItemShape.h"

VeShapeCreateCommand::VeShapeCreateCommand(bool deleteCommand, const VeItemShape *item)
    : VeItemCreateCommand(deleteCommand, item)
    , m_Pen(item->hasPen() ? new VePen(item->pen()) : nullptr)
    , m_Brush(item->hasBrush() ? new VeBrush(item->brush()) : nullptr)
{
}

VeShapeCreateCommand::~VeShapeCreateCommand() = default;

VeItem *VeShapeCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        return nullptr;
    // Plain pointers are passed, so the command keeps its pen and brush for the next time the item
    // is re-created.
    if (auto *shape = dynamic_cast<VeItemShape *>(item))
        shape->replaceStyle(m_Pen.get(), m_Brush.get());
    return VeItemCreateCommand::createItem(item);
}
