#ifndef BRUSHCOMMAND_H
#define BRUSHCOMMAND_H

#include "core/VeBrush.h"
#include "items/commands/VeItemCommand.h"

// Gives an item a brush; the push applies it. Undefined fields of the brush (a multi-selection)
// leave the item's own, while undo restores the item's complete previous brush.
class BrushCommand : public VeItemCommand
{
public:
    BrushCommand(const VeItem *item, const VeBrush &brush);

    int id() const override { return CmdBrush; }
    void swap() override;

private:
    VeBrush m_Brush;
};

#endif
