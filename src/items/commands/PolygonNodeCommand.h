#ifndef POLYGONNODECOMMAND_H
#define POLYGONNODECOMMAND_H

#include "core/VePainterPath.h"
#include "items/commands/VeItemDelayedCommand.h"

#include <QPointF>
#include <QTransform>

class VeItemPolygon;

// Position, transform and path of a path item before a node drag or value entry.
class PolygonNodeCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    explicit PolygonNodeCommand(const VeItemPolygon *item);

    int id() const override { return CmdPolygonNode; }
    void swap() override;

private:
    QPointF m_Pos;
    QTransform m_Transform;
    VePainterPath m_Path;
};

#endif
