#ifndef VELAYERDELETECOMMAND_H
#define VELAYERDELETECOMMAND_H

#include "model/commands/VeLayerCreateCommand.h"

// Deletes a layer on redo; undo brings it back under its old id, at its old index.
class VeLayerDeleteCommand : public VeLayerCreateCommand
{
public:
    VeLayerDeleteCommand(const VeLayer *layer, const QString &text);
};

#endif
