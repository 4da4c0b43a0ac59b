/*
 * Answers the edit view's undo, insert, delete and selection requests, together with the queries
 * that tell which of them are possible. While m_EditItem is set it comes before the document: it
 * supplies the undo steps and takes over select-all. Inserting and selecting work inside
 * m_CurGroup when a group is open and on the page's top level otherwise. Changes to the selected
 * items are handed to selectionCommand() as a text and a lambda for the single item. Each
 * lockSelection() must be balanced on every path, and each setView() needs its clearView().
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"

#include <QPointer>

#include <algorithm>
#include <iterator>

bool VeViewEdit::canUndo() const
{
    if (!m_Page)
        return false;
    // The item being edited answers alone, so without a step of its own the result is false even
    // when the document has steps.
    if (m_EditItem)
        return m_EditItem->canUndo();
    return m_Page->document() && m_Page->document()->canUndo();
}

bool VeViewEdit::canRedo() const
{
    if (!m_Page)
        return false;
    if (m_EditItem)
        return m_EditItem->canRedo();
    return m_Page->document() && m_Page->document()->canRedo();
}

QString VeViewEdit::undoText(bool toolTip) const
{
    const QString base = toolTip ? tr("Rückgängig") : tr("&Rückgängig");
    if (!canUndo())
        return base;
    // canUndo() has just returned true, so either m_EditItem is set or the page has a document.
    // Without that check the document pointer could be null here.
    const QString text = m_EditItem ? m_EditItem->undoText() : m_Page->document()->undoText();
    return base + QStringLiteral(": ") + text;
}

QString VeViewEdit::redoText(bool toolTip) const
{
    const QString base = toolTip ? tr("Wiederherstellen") : tr("&Wiederherstellen");
    if (!canRedo())
        return base;
    const QString text = m_EditItem ? m_EditItem->redoText() : m_Page->document()->redoText();
    return base + QStringLiteral(": ") + text;
}

void VeViewEdit::undoOrRedo(bool redo)
{
    if (!m_Page || !m_Page->document())
        return;
    // An item step runs between setView() and clearView() and returns before the document is
    // touched, so one call takes back or repeats one step at most.
    if (m_EditItem && (redo ? m_EditItem->canRedo() : m_EditItem->canUndo())) {
        setView();
        if (redo)
            m_EditItem->redo();
        else
            m_EditItem->undo();
        updateStyle(false);
        clearView();
        return;
    }
    VeDocument *doc = m_Page->document();
    if (!(redo ? doc->canRedo() : doc->canUndo()))
        return;
    clearCurItem();
    // A QPointer turns null by itself when its object is destroyed, so after the step it tells
    // whether the shown page still exists.
    const QPointer<VePage> shown(m_Page);
    lockSelection(false);
    if (redo)
        doc->redoCommand();
    else
        doc->undoCommand();
    if (shown) {
        unlockSelection(true, true);
    } else {
        // The step took the shown page away (the window normally shows the step's page
        // first): forget it and show the page the document keeps current.
        m_Page = nullptr;
        // The list is emptied without touching its items, because they went with the page.
        // Lowering the lock count by hand stands in for unlockSelection(), which only the other
        // branch calls; without it the lock taken above would remain.
        m_Selection.clear();
        --m_LockCount;
        clearView();
        setPage(doc->current());
    }
    // Nothing done after an undo or redo merges with what came before it.
    ++VeCommand::sm_CmdId;
    invalidate();
    setModified();
}

void VeViewEdit::undoCommand()
{
    undoOrRedo(false);
}

void VeViewEdit::redoCommand()
{
    undoOrRedo(true);
}

double VeViewEdit::nextZValue() const
{
    // Both lists run from bottom to top, so last() is the topmost sibling: if it lies at 4.0 the
    // result is 5.0. The cast selects QGraphicsItem's own childItems().
    QList<QGraphicsItem *> siblings;
    if (m_CurGroup)
        siblings = static_cast<QGraphicsItem *>(m_CurGroup)->childItems();
    else if (m_Page)
        siblings = m_Page->topLevelGraphicsItems(Qt::AscendingOrder);
    // At the top level the layer bits ride along; the insertion re-encodes the value.
    return siblings.isEmpty() ? 0.0 : siblings.last()->zValue() + 1.0;
}

bool VeViewEdit::insertItem(VeItem *item, const QPointF &pos)
{
    // An item that already sits in a scene is refused. On false nothing was inserted and the item
    // stays with the caller.
    if (!m_Page || !item || item->scene())
        return false;
    item->setPos(pos);
    if (m_CurGroup) {
        // Drawn into the open group: a member that can be picked while the group is open.
        m_CurGroup->addToGroup(item, true);
    } else {
        // The value is taken before addItem(), because afterwards the new item would itself be one
        // of the top-level items.
        const double z = nextZValue();
        m_Page->scene()->addItem(item);
        item->setLayer(-1);
        item->setLayerZValue(z);
    }
    // Positioned a second time now that the item has its place in the group or scene, as
    // sceneBoundPos() may correct the position.
    item->setPos(item->sceneBoundPos(item->pos(), false));
    setModified();
    return true;
}

void VeViewEdit::insertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos, bool selected)
{
    if (!m_Page)
        return;
    // The comparison also holds when both are null, that is, for a top-level insertion while no
    // group is open.
    m_Page->insertItem(item, group, layer, z, pos, group == m_CurGroup, selected);
}

VeItem *VeViewEdit::deleteItem(VeItem *item)
{
    if (!item)
        return nullptr;
    // The members of a deleted group go with it: no pointer may be left to them either.
    const auto goes = [item](const VeItem *other) { return other && (other == item || item->isAncestorOf(other)); };
    // All of this has to happen before the delete, since goes() asks the item about its
    // descendants and would otherwise read freed memory. A new member that stores an item pointer
    // must be added here.
    for (VeItem **pointer : {&m_HoverItem, &m_CurItem, &m_NodeItem, &m_RefNodeItem, &m_PressItem, &m_PickItem,
                             &m_DropItem, &m_EditItem}) {
        if (goes(*pointer))
            *pointer = nullptr;
    }
    const auto removeFrom = [&goes](QList<VeItem *> &list) {
        list.erase(std::remove_if(list.begin(), list.end(), goes), list.end());
    };
    removeFrom(m_Selection);
    removeFrom(m_BandItems);
    for (auto it = m_OldSelection.begin(); it != m_OldSelection.end();)
        it = goes(*it) ? m_OldSelection.erase(it) : std::next(it);
    // Deleting the open group or a group around it leaves the group that encloses it open.
    if (m_CurGroup && (item == m_CurGroup || item->isAncestorOf(m_CurGroup))) {
        if (auto *group = dynamic_cast<VeItemGroup *>(item))
            m_CurGroup = group->closeGroup();
    }
    // Read before the delete so the caller still learns which group enclosed the item; null means
    // it had none.
    VeItem *parent = item->parentGroup();
    delete item;
    return parent;
}

void VeViewEdit::deleteSelection()
{
    if (isTextItem(m_CurItem) || !m_Page || !m_Editable || m_Selection.isEmpty())
        return;
    if (m_CurGroup) {
        // Every member going means the group itself goes, and it is no longer open.
        setView();
        // A non-null result is the group to delete in place of its members. It then becomes the
        // whole selection, and the group around it becomes the open one, so the command below
        // deletes one item instead of several.
        VeItemGroup *group = m_CurGroup->testDeleteGroup(m_Selection);
        clearView();
        if (group) {
            m_CurGroup = group->parentGroup();
            setSelection(group);
        }
    }
    selectionCommand(tr("Elemente löschen"), false, CloseThenMark, [](VeItem *item) { item->deleteCommand(); });
}

void VeViewEdit::selectAll()
{
    if (m_EditItem) {
        m_EditItem->selectAll();
        return;
    }
    if (!m_Page || !m_Editable)
        return;
    clearSelection(false);
    lockSelection(false);
    if (m_CurGroup) {
        for (QGraphicsItem *child : static_cast<QGraphicsItem *>(m_CurGroup)->childItems())
            child->setSelected(true);
    } else {
        // The order of the items does not matter for selecting. Qt leaves items unselected that
        // are not selectable, so no filter is needed.
        for (QGraphicsItem *item : m_Page->scene()->topLevelItemsUnsorted())
            item->setSelected(true);
    }
    unlockSelection(true, true);
}

void VeViewEdit::setSelectionLayer(int layer)
{
    if (selectionCommand(tr("Auswahl auf andere Ebene verschieben"), true, CloseThenMark,
                         [layer](VeItem *item) { item->layerCommand(layer); }))
        invalidate();
}

bool VeViewEdit::hasEditSelection() const
{
    return m_Page && m_Editable && m_EditItem && m_EditItem->hasSelection();
}

bool VeViewEdit::hasMultiSelection() const
{
    return m_Page && m_Editable && m_Selection.size() > 1;
}

bool VeViewEdit::hasTypeSelection(int type) const
{
    // Zero is what typeOfSelection() returns for an empty or mixed selection, so asking for type 0
    // must not count as a match.
    return typeOfSelection() == type && type != 0;
}

int VeViewEdit::typeOfSelection() const
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return 0;
    const int type = m_Selection.first()->type();
    for (const VeItem *item : m_Selection) {
        if (item->type() != type)
            return 0;
    }
    return type;
}

int VeViewEdit::selectionLayer() const
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return -1;
    // The layer lives on the top-level item; layer() finds it and follows reordered layers.
    const auto layerOf = [](const VeItem *item) {
        // An item without a layer yields -1, the same value the method returns for an empty
        // selection or one spread over several layers. Callers cannot tell these cases apart.
        const VeLayer *layer = item->layer();
        return layer ? layer->index() : -1;
    };
    const int layer = layerOf(m_Selection.first());
    for (const VeItem *item : m_Selection) {
        if (layerOf(item) != layer)
            return -1;
    }
    return layer;
}

bool VeViewEdit::hasTransformation() const
{
    if (!m_Page || !m_Editable)
        return false;
    for (const VeItem *item : m_Selection) {
        // QTransform orders its types by complexity, so anything above TxTranslate scales,
        // rotates, shears or projects. One such item is enough.
        if (item->transform().type() > QTransform::TxTranslate)
            return true;
    }
    return false;
}

bool VeViewEdit::insideGroup() const
{
    return m_Page && m_Editable && m_CurGroup;
}

bool VeViewEdit::isExclusiveSelected(const VeItem *item) const
{
    return m_Page && m_Editable && m_Selection.size() == 1 && m_Selection.first() == item;
}

bool VeViewEdit::canInsertPage() const
{
    return m_Page && m_Editable && m_Page->document() && m_Page->document()->count() < Ve::PAGE_MAX;
}

bool VeViewEdit::canDeletePage() const
{
    // More than one page is required, so a deletion leaves at least one; canDeleteLayer() keeps
    // the same rule for layers.
    return m_Page && m_Editable && m_Page->document() && m_Page->document()->count() > 1;
}

bool VeViewEdit::canInsertLayer() const
{
    return m_Page && m_Editable && m_Page->layers()->count() < Ve::LAYER_MAX;
}

bool VeViewEdit::canDeleteLayer() const
{
    return m_Page && m_Editable && m_Page->layers()->count() > 1;
}
