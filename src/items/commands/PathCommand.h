#ifndef PATHCOMMAND_H
#define PATHCOMMAND_H

#include "core/VePainterPath.h"
#include "items/commands/VeItemDelayedCommand.h"

class VeItemPolygon;

// A path item's whole path before a node operation. Building it applies the new path.
class PathCommand : public VeItemDelayedCommand
{
public:
    PathCommand(VeItemPolygon *item, const VePainterPath &path);

    void swap() override;

private:
    VePainterPath m_Path;
};

#endif
