#ifndef VEITEMCREATECOMMAND_H
#define VEITEMCREATECOMMAND_H

#include "items/VeItemProps.h"
#include "items/commands/VeItemCommand.h"

#include <QPointF>
#include <QTransform>

class VeItemGroup;

// Creates or deletes an item. It keeps where and how the item lay, so that the kind's
// subclass can build the item again under its old id and this base can put it back.
class VeItemCreateCommand : public VeItemCommand
{
public:
    VeItemCreateCommand(bool deleteCommand, const VeItem *item);

    void undo() override;
    void redo() override;

    // Called with null by undo and redo: the most derived kind constructs the item under
    // the stored id and passes it down; this base finally puts it in place.
    virtual VeItem *createItem(VeItem *item) const;

    // Removes the item; returns its former parent group.
    VeItemGroup *deleteItem();
    // Creates the item unless one with the stored id exists; the created item or null.
    VeItem *insertItem();
    // updateShape() on the item and on every group above it.
    void updateItem(VeItem *item) const;

protected:
    bool m_Delete;
    int m_ParentId;
    QPointF m_Pos;
    int m_Layer;
    double m_Z;
    QTransform m_Transform;
    bool m_Selected;
    // Name, description, flags, tag and attributes come back with the item.
    VeItemProps m_Props;
};

#endif
