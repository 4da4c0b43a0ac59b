#ifndef PENCOMMAND_H
#define PENCOMMAND_H

#include "core/VePen.h"
#include "items/commands/VeItemCommand.h"

// Gives an item a pen; the push applies it. Undefined fields of the pen (a multi-selection)
// leave the item's own, while undo restores the item's complete previous pen.
class PenCommand : public VeItemCommand
{
public:
    PenCommand(const VeItem *item, const VePen &pen);

    int id() const override { return CmdPen; }
    void swap() override;

private:
    VePen m_Pen;
};

#endif
