#ifndef ORIGINCOMMAND_H
#define ORIGINCOMMAND_H

#include "items/commands/VeItemGeometryCommand.h"

// Position and transform of an item before a move of its origin.
class OriginCommand : public VeItemGeometryCommand
{
public:
    explicit OriginCommand(const VeItem *item);

    int id() const override { return CmdOrigin; }
};

#endif
