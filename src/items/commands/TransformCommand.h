#ifndef TRANSFORMCOMMAND_H
#define TRANSFORMCOMMAND_H

#include "items/commands/VeItemGeometryCommand.h"

// Position and transform of an item before scale, shear or rotation.
class TransformCommand : public VeItemGeometryCommand
{
public:
    explicit TransformCommand(const VeItem *item);

    int id() const override { return CmdTransform; }
};

#endif
