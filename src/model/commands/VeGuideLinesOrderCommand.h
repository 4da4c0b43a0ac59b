#ifndef VEGUIDELINESORDERCOMMAND_H
#define VEGUIDELINESORDERCOMMAND_H

#include "model/commands/VeObjectsOrderCommand.h"

class VeGuideLines;

// Changes the order of a page's guide lines.
class VeGuideLinesOrderCommand : public VeObjectsOrderCommand
{
public:
    VeGuideLinesOrderCommand(const VeGuideLines *lines, const QString &text);

    int id() const override { return CmdGuideLinesOrder; }
};

#endif
