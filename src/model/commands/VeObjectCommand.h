#ifndef VEOBJECTCOMMAND_H
#define VEOBJECTCOMMAND_H

#include "model/commands/VeCommand.h"

class VeObject;

// A command about one member of a collection, known by its registered id.
class VeObjectCommand : public VeCommand
{
public:
    VeObjectCommand(const VeObject *object, VeCommand::CmdId id);

    // Merges a later command of the same action on the same object; this one keeps the
    // state from before the first change.
    bool mergeWith(const QUndoCommand *other) override;

    VeObject *fromObjectId() const;

protected:
    int m_ObjectId;
};

#endif
