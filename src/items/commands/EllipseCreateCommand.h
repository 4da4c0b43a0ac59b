#ifndef ELLIPSECREATECOMMAND_H
#define ELLIPSECREATECOMMAND_H

#include "items/commands/VeRectCreateCommand.h"

class VeItemEllipse;

// Adds the angles and the closed flag to what a rectangle's create command records.
class EllipseCreateCommand : public VeRectCreateCommand
{
public:
    EllipseCreateCommand(bool deleteCommand, const VeItemEllipse *item);

    VeItem *createItem(VeItem *item) const override;

private:
    double m_StartAngle;
    double m_StopAngle;
    bool m_Closed;
};

#endif
