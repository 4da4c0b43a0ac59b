/*
 * Records an item's placement and properties, then deletes or rebuilds it. With m_Delete set, redo
 * deletes and undo creates; otherwise it is the reverse. createItem(nullptr) enters at the most
 * derived class, which constructs the item and passes it down to this base for insertion.
 * updateItem() then refreshes the outlines upwards, starting at the new item or, after a deletion,
 * at its former parent.
 */
#include "items/commands/VeItemCreateCommand.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"

#include <QCoreApplication>

VeItemCreateCommand::VeItemCreateCommand(bool deleteCommand, const VeItem *item)
    : VeItemCommand(item)
    , m_Delete(deleteCommand)
    , m_ParentId(parentId(item))
    , m_Pos(item->pos())
    , m_Layer(resolvedLayerIndex(item))
    , m_Z(item->zValue())
    , m_Transform(item->transform())
    , m_Selected(item->isSelected())
    , m_Props(item->m_Props)
{
    if (!parentMacro()) {
        setText(deleteCommand ? QCoreApplication::translate("QObject", "%1 löschen").arg(item->typeInfo())
                              : QCoreApplication::translate("QObject", "%1 erzeugen").arg(item->typeInfo()));
    }
}

void VeItemCreateCommand::redo()
{
    if (m_Delete) {
        updateItem(deleteItem());
        return;
    }
    // The first redo of a create command finds the item made interactively.
    if (fromItemId())
        return;
    updateItem(createItem(nullptr));
}

void VeItemCreateCommand::undo()
{
    if (m_Delete)
        updateItem(createItem(nullptr));
    else
        updateItem(deleteItem());
}

VeItem *VeItemCreateCommand::createItem(VeItem *item) const
{
    if (!item)
        return nullptr;
    VePage *p = page();
    if (!p)
        return item;
    // A recorded parent that can't be found leaves the group null, as for a top-level item.
    VeItemGroup *group = m_ParentId != 0 ? dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(m_ParentId, nullptr))
                                          : nullptr;
    item->setTransform(m_Transform);
    item->m_Props = m_Props;
    item->initPage();
    // The page inserts the item only if viewEditInsertItem() has not done so.
    if (!VeItem::viewEditInsertItem(item, group, m_Layer, m_Z, m_Pos, m_Selected, p))
        p->insertItem(item, group, m_Layer, m_Z, m_Pos, group == nullptr, false);
    return item;
}

VeItemGroup *VeItemCreateCommand::deleteItem()
{
    VeItem *item = fromItemId();
    VePage *p = page();
    if (!item || !p)
        return nullptr;
    VeItemGroup *group = nullptr;
    if (VeItem::viewEditDeleteItem(item, p, &group))
        return group;
    // The parent is read before the delete, since the item can't be asked afterwards.
    group = item->parentGroup();
    delete item;
    return group;
}

VeItem *VeItemCreateCommand::insertItem()
{
    if (fromItemId())
        return nullptr;
    return createItem(nullptr);
}

void VeItemCreateCommand::updateItem(VeItem *item) const
{
    // Inside a macro the groups wait for its end: one outline per group, not one per member.
    const bool later = VeCommand::isRunningMacro();
    // For a line in group A inside group B, the line is updated at once; within a macro, A and
    // then B are queued.
    for (VeItem *i = item; i; i = i->parentGroup()) {
        auto *group = later ? dynamic_cast<VeItemGroup *>(i) : nullptr;
        if (group)
            VeItemGroup::updateShapeLater(group);
        else
            i->updateShape();
    }
}
