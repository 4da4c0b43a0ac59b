#ifndef VERECTCREATECOMMAND_H
#define VERECTCREATECOMMAND_H

#include "items/commands/VeShapeCreateCommand.h"

class VeItemRect;

// Adds the size of a rectangle item to what a shape's create command records.
class VeRectCreateCommand : public VeShapeCreateCommand
{
public:
    VeRectCreateCommand(bool deleteCommand, const VeItemRect *item);

    VeItem *createItem(VeItem *item) const override;

protected:
    double m_Width;
    double m_Height;
};

#endif
