#ifndef RADIUSCOMMAND_H
#define RADIUSCOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

class VeItemRoundRect;

// The corner radius of a rounded rectangle before a radius edit.
class RadiusCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    explicit RadiusCommand(const VeItemRoundRect *item);

    int id() const override { return CmdRadius; }
    void swap() override;

private:
    double m_Radius;
};

#endif
