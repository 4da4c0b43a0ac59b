#ifndef ZORDERCOMMAND_H
#define ZORDERCOMMAND_H

#include "items/commands/VeItemCommand.h"

// Gives an item another place in the drawing order of its layer; the push applies it.
// Never merges.
class ZOrderCommand : public VeItemCommand
{
public:
    ZOrderCommand(const VeItem *item, double z);

    void swap() override;

private:
    double m_Z;
};

#endif
