#ifndef VEGUIDELINECREATECOMMAND_H
#define VEGUIDELINECREATECOMMAND_H

#include "model/VeGuideLineProps.h"
#include "model/commands/VeObjectCreateCommand.h"

class VeGuideLine;

// Creates a guide line; undo removes it, redo brings it back under its id as it was.
class VeGuideLineCreateCommand : public VeObjectCreateCommand
{
public:
    VeGuideLineCreateCommand(const VeGuideLine *line, const QString &text);

    void initObject(VeObject *line) override;

protected:
    VeGuideLineProps m_Props;
};

#endif
