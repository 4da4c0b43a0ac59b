#ifndef VEITEMGEOMETRYCOMMAND_H
#define VEITEMGEOMETRYCOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

#include <QPointF>
#include <QTransform>

// Position and transform of an item before a gesture; the transform and origin commands
// differ only in their merge id and text.
class VeItemGeometryCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    VeItemGeometryCommand(const VeItem *item, const QString &text);

    void swap() override;

private:
    QPointF m_Pos;
    QTransform m_Transform;
};

#endif
