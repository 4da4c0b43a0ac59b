#ifndef LAYERCOMMAND_H
#define LAYERCOMMAND_H

#include "items/commands/VeItemCommand.h"

// Moves an item's top-level item to another layer; the push applies it. Never merges.
class LayerCommand : public VeItemCommand
{
public:
    LayerCommand(const VeItem *item, int layer);

    void swap() override;

private:
    int m_Layer;
};

#endif
