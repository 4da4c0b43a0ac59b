#ifndef VESHAPECREATECOMMAND_H
#define VESHAPECREATECOMMAND_H

#include "core/VeBrush.h"
#include "core/VePen.h"
#include "items/commands/VeItemCreateCommand.h"

#include <memory>

class VeItemShape;

// Creates or deletes an item with pen and brush; first link of the create commands of the
// shape kinds, which add their geometry.
class VeShapeCreateCommand : public VeItemCreateCommand
{
public:
    VeShapeCreateCommand(bool deleteCommand, const VeItemShape *item);
    ~VeShapeCreateCommand() override;

    // Gives the item copies of the recorded pen and brush, then puts it in place.
    VeItem *createItem(VeItem *item) const override;

protected:
    std::unique_ptr<VePen> m_Pen;     // null: no outline
    std::unique_ptr<VeBrush> m_Brush; // null: no fill
};

#endif
