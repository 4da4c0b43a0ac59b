#ifndef POSCOMMAND_H
#define POSCOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

#include <QPointF>

// The position of an item before a move gesture.
class PosCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    explicit PosCommand(const VeItem *item);

    int id() const override { return CmdPos; }
    void swap() override;

private:
    QPointF m_Pos;
};

#endif
