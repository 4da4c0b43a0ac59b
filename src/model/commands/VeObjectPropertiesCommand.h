#ifndef VEOBJECTPROPERTIESCOMMAND_H
#define VEOBJECTPROPERTIESCOMMAND_H

#include "model/commands/VeObjectCommand.h"

#include <QString>

// Exchanges a member's name (and, in subclasses, its property record) with a stored copy.
// The change is made before the command is pushed, so the first redo applies nothing.
class VeObjectPropertiesCommand : public VeObjectCommand
{
public:
    VeObjectPropertiesCommand(const VeObject *object, VeCommand::CmdId id);

    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;

    // Subclasses call this first, then exchange their records with the object's.
    virtual VeObject *swap();
    // For texts that describe the state after the change.
    virtual void updateText();

    QString name() const { return m_Name; }

protected:
    bool m_FirstRedoDone = false;
    QString m_Name;
};

#endif
