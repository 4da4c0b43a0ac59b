/*
 * Forms and dissolves a group through one pair of opposite steps, makeGroup() and releaseGroup(),
 * with m_Release deciding which of them is redo and which is undo. The constructor records the
 * group's placement, layer, connectors and member ids, so it needs a group that still has its
 * members. Members and parent are kept as ids and looked up on each rebuild.
 */
#include "items/commands/MakeGroupCommand.h"

#include "items/VeItemGroup.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QCoreApplication>

MakeGroupCommand::MakeGroupCommand(bool release, const VeItemGroup *group)
    : VeItemCommand(group)
    , m_Release(release)
    , m_ParentId(parentId(group))
    , m_Pos(group->pos())
    , m_Z(group->zValue())
    , m_Layer(resolvedLayerIndex(group))
    , m_Connectors(group->sceneConnectors())
{
    for (const VeItem *member : group->groupItems())
        m_MemberIds.append(member->id());
    if (!parentMacro()) {
        setText(release ? QCoreApplication::translate("QObject", "Gruppe auflösen")
                        : QCoreApplication::translate("QObject", "Gruppe erzeugen"));
    }
}

void MakeGroupCommand::redo()
{
    // Dissolving takes effect on the first redo too, unlike forming.
    if (m_Release) {
        releaseGroup();
    } else if (!m_FirstRedoDone) {
        // The page built the group before the command was pushed.
        m_FirstRedoDone = true;
    } else {
        makeGroup();
    }
}

void MakeGroupCommand::undo()
{
    if (m_Release)
        makeGroup();
    else
        releaseGroup();
}

void MakeGroupCommand::releaseGroup()
{
    if (!VeItem::viewEditShows(page()))
        return;
    if (auto *group = dynamic_cast<VeItemGroup *>(fromItemId()))
        group->removeAll(false);
}

void MakeGroupCommand::makeGroup()
{
    VePage *p = page();
    if (!VeItem::viewEditShows(p))
        return;
    // Members no longer found are left out; with none left, no group is built.
    QList<VeItem *> members;
    for (int id : qAsConst(m_MemberIds)) {
        if (VeItem *item = VeItem::sm_Items.value(id, nullptr))
            members.append(item);
    }
    if (members.isEmpty())
        return;
    VeItemGroup *parent = nullptr;
    // An id of 0 stands for a group without a parent. A recorded parent that can't be found ends
    // the call before anything is created.
    if (m_ParentId != 0) {
        parent = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(m_ParentId, nullptr));
        if (!parent)
            return;
    }
    auto *group = new VeItemGroup(m_ItemId);
    if (parent)
        group->setParentItem(parent);
    else
        p->scene()->addItem(group);
    group->setPos(m_Pos);
    group->setZValue(m_Z);
    group->setLayer(m_Layer);
    group->addToGroup(members);
    // The connectors are in scene coordinates, so they are set after the group has its parent and
    // position.
    group->setSceneConnectors(m_Connectors);
}
