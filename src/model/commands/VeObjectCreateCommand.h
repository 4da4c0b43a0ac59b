#ifndef VEOBJECTCREATECOMMAND_H
#define VEOBJECTCREATECOMMAND_H

#include "model/commands/VeObjectCommand.h"

#include <QString>

// Creates or deletes a member of a collection. The member is brought back under its old id
// at its old index, so that older commands find it and everything built from its id again.
class VeObjectCreateCommand : public VeObjectCommand
{
public:
    explicit VeObjectCreateCommand(const VeObject *object);

    void redo() override;
    void undo() override;

    void createObject();
    void deleteObject() const;

    // Gives the found or re-created member the state the concrete command stored.
    virtual void initObject(VeObject *object) = 0;

protected:
    // Set by delete commands: delete on redo, re-create on undo.
    bool m_Delete = false;
    int m_ObjectsId;
    int m_Index;
    QString m_Name;
};

#endif
