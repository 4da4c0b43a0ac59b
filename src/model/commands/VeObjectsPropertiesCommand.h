#ifndef VEOBJECTSPROPERTIESCOMMAND_H
#define VEOBJECTSPROPERTIESCOMMAND_H

#include "model/commands/VeCommand.h"

class VeObjects;

// Changes a property of a whole collection; a command without page. The change is made
// before the command is pushed, so the first redo applies nothing.
class VeObjectsPropertiesCommand : public VeCommand
{
public:
    explicit VeObjectsPropertiesCommand(const VeObjects *collection);

    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;

    // Subclasses exchange their state with the collection this returns.
    virtual VeObjects *swap();

    VeObjects *fromObjectId() const;

protected:
    bool m_FirstRedoDone = false;
    int m_ObjectsId;
};

#endif
