#ifndef UPDATESHAPEFIRSTCOMMAND_H
#define UPDATESHAPEFIRSTCOMMAND_H

#include "items/commands/VeItemCommand.h"

class VeItemGroup;

// Before the members' font changes: its undo rebuilds the group's outline for the old text sizes.
class UpdateShapeFirstCommand : public VeItemCommand
{
public:
    explicit UpdateShapeFirstCommand(const VeItemGroup *group);

    int id() const override { return CmdUpdateShape; }
    void undo() override;
    void redo() override;
};

#endif
