/*
 * Records the path and links of a path item and restores both before the shape's command handles
 * the rest. The constructor sets its own undo text only for a creation outside a macro.
 */
#include "items/commands/PolygonCreateCommand.h"

#include "items/VeItemPolygon.h"

#include <QCoreApplication>

PolygonCreateCommand::PolygonCreateCommand(bool deleteCommand, const VeItemPolygon *item)
    : VeShapeCreateCommand(deleteCommand, item)
    , m_Path(item->path())
    , m_Links(item->links())
{
    // A path is drawn, not made.
    if (!parentMacro() && !deleteCommand)
        setText(QCoreApplication::translate("QObject", "%1 zeichnen").arg(item->typeInfo()));
}

VeItem *PolygonCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        item = new VeItemPolygon(m_ItemId);
    // A polygon passed in gets the recorded path and links as well, not just a newly built one.
    if (auto *polygon = dynamic_cast<VeItemPolygon *>(item)) {
        polygon->setPath(m_Path);
        polygon->setLinks(m_Links);
    }
    return VeShapeCreateCommand::createItem(item);
}
