#ifndef POLYGONCREATECOMMAND_H
#define POLYGONCREATECOMMAND_H

#include "core/VePainterPath.h"
#include "items/VeLineLink.h"
#include "items/commands/VeShapeCreateCommand.h"

class VeItemPolygon;

// Creates or deletes a path item; the path comes back with it.
class PolygonCreateCommand : public VeShapeCreateCommand
{
public:
    PolygonCreateCommand(bool deleteCommand, const VeItemPolygon *item);

    VeItem *createItem(VeItem *item) const override;

private:
    VePainterPath m_Path;
    VeLineLinks m_Links;
};

#endif
