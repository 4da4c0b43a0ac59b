/*
 * Takes position, transform and path from the item's snapshot, not from its present state, and
 * passes them to swapGeometry on undo and on redos after the first.
 */
#include "items/commands/PolygonNodeCommand.h"

#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"

#include <QCoreApplication>

namespace {

VePainterPath savedPath(const VeItemPolygon *item)
{
    // A snapshot of another type carries no path, so the item's current path is recorded instead.
    const auto *save = dynamic_cast<const VeItemPolygon::PolygonSave *>(item->itemSave());
    return save ? save->path : item->path();
}

} // namespace

PolygonNodeCommand::PolygonNodeCommand(const VeItemPolygon *item)
    : VeItemDelayedCommand(item)
    , m_Pos(item->itemSave()->position)
    , m_Transform(item->itemSave()->transform)
    , m_Path(savedPath(item))
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Knoten verschieben"));
    VeLinks::noteChanged(item->id());
}

void PolygonNodeCommand::swap()
{
    if (auto *item = dynamic_cast<VeItemPolygon *>(fromItemId()))
        item->swapGeometry(m_Pos, m_Transform, m_Path);
}
