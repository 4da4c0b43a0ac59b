#ifndef UPDATESHAPELASTCOMMAND_H
#define UPDATESHAPELASTCOMMAND_H

#include "items/commands/VeItemCommand.h"

class VeItemGroup;

// After the members' font changes: its redo rebuilds the group's outline for the new text sizes.
class UpdateShapeLastCommand : public VeItemCommand
{
public:
    explicit UpdateShapeLastCommand(const VeItemGroup *group);

    int id() const override { return CmdUpdateShape; }
    void redo() override;
    void undo() override;
};

#endif
