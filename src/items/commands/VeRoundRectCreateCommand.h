#ifndef VEROUNDRECTCREATECOMMAND_H
#define VEROUNDRECTCREATECOMMAND_H

#include "items/commands/VeRectCreateCommand.h"

class VeItemRoundRect;

// Creates or deletes a rounded rectangle. Pictures and texts derive from it: their commands
// build their own item and hand it down, so that radius, size, pen and brush follow here.
class VeRoundRectCreateCommand : public VeRectCreateCommand
{
public:
    VeRoundRectCreateCommand(bool deleteCommand, const VeItemRoundRect *item);

    // Null builds a new rounded rectangle under the recorded id.
    VeItem *createItem(VeItem *item) const override;

protected:
    double m_Radius;
};

#endif
