#ifndef RECTNODECOMMAND_H
#define RECTNODECOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

class VeItemRect;

// Position, transform and size of a rectangle before a handle edit.
class RectNodeCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    explicit RectNodeCommand(const VeItemRect *item);

    int id() const override { return CmdRectNode; }
    void swap() override;

private:
    QPointF m_Pos;
    QTransform m_Transform;
    QSizeF m_Size;
};

#endif
