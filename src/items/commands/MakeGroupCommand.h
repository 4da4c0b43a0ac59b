#ifndef MAKEGROUPCOMMAND_H
#define MAKEGROUPCOMMAND_H

#include "items/VeConnector.h"
#include "items/commands/VeItemCommand.h"

#include <QList>
#include <QPointF>

class VeItemGroup;

// Forms a group around existing items or dissolves one. Between undo and redo the group is
// destroyed and built anew under its old id; its members keep their places in the scene.
// A rebuilt group has the identity transform: its members carry the whole mapping.
class MakeGroupCommand : public VeItemCommand
{
public:
    // release: the command dissolves the group ("Gruppe auflösen"), else it forms it.
    MakeGroupCommand(bool release, const VeItemGroup *group);

    void undo() override;
    void redo() override;

private:
    void makeGroup();
    void releaseGroup();

    bool m_FirstRedoDone = false;
    bool m_Release;
    int m_ParentId;
    QPointF m_Pos;
    double m_Z;
    int m_Layer;
    QList<int> m_MemberIds;
    // In the scene: the rebuilt group has another transform.
    VeConnectors m_Connectors;
};

#endif
