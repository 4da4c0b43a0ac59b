/*
 * Records the angles and closed flag of an ellipse and puts them on the item before the
 * rectangle's command handles the rest.
 */
#include "items/commands/EllipseCreateCommand.h"

#include "items/VeItemEllipse.h"

EllipseCreateCommand::EllipseCreateCommand(bool deleteCommand, const VeItemEllipse *item)
    : VeRectCreateCommand(deleteCommand, item)
    , m_StartAngle(item->startAngle())
    , m_StopAngle(item->stopAngle())
    , m_Closed(item->isClosed())
{
}

VeItem *EllipseCreateCommand::createItem(VeItem *item) const
{
    // Null asks for a new ellipse under the recorded id.
    if (!item)
        item = new VeItemEllipse(m_ItemId);
    if (auto *ellipse = dynamic_cast<VeItemEllipse *>(item))
        ellipse->setAngles(m_StartAngle, m_StopAngle, m_Closed);
    return VeRectCreateCommand::createItem(item);
}
