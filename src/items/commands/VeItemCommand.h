#ifndef VEITEMCOMMAND_H
#define VEITEMCOMMAND_H

#include "model/commands/VeCommand.h"

class VeItem;

// A command about one item, known by its id: undo and redo exchange a stored state with
// the item's. The item may be deleted and re-created meanwhile, always under the same id.
class VeItemCommand : public VeCommand
{
public:
    explicit VeItemCommand(const VeItem *item);

    void undo() override;
    void redo() override;
    // A later command of the same id, action and item is dropped; this one keeps the state
    // from before the first change.
    bool mergeWith(const QUndoCommand *other) override;

    virtual void swap();

    VeItem *fromItemId() const;
    int itemId() const { return m_ItemId; }
    // The id of the group that directly holds the item; 0 at the top level.
    int parentId(const VeItem *item) const;
    // The layer index of the item's top-level item, resolved first so that an item still on
    // "the current layer" comes back on the layer it showed on.
    static int resolvedLayerIndex(const VeItem *item);

protected:
    int m_ItemId;
};

#endif
