#ifndef VEGUIDELINEDELETECOMMAND_H
#define VEGUIDELINEDELETECOMMAND_H

#include "model/commands/VeGuideLineCreateCommand.h"

// Deletes a guide line on redo; undo brings it back under its old id, as it was.
class VeGuideLineDeleteCommand : public VeGuideLineCreateCommand
{
public:
    VeGuideLineDeleteCommand(const VeGuideLine *line, const QString &text);
};

#endif
