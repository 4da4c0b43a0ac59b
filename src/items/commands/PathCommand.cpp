/*
 * Records a path item's path, applies the new one at once and swaps the two on later calls.
 */
#include "items/commands/PathCommand.h"

#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"

#include <QCoreApplication>

PathCommand::PathCommand(VeItemPolygon *item, const VePainterPath &path)
    : VeItemDelayedCommand(item)
    , m_Path(item->path())
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Knoten verschieben"));
    // The old path is already in m_Path here, so it can be replaced.
    item->setPath(path);
    VeLinks::noteChanged(item->id());
}

void PathCommand::swap()
{
    if (auto *item = dynamic_cast<VeItemPolygon *>(fromItemId()))
        item->swapPath(m_Path);
}
