/*
 * Keeps m_Selection, a list in ascending z order, in step with the selected flags of the scene's
 * items, and derives rectangles, node counts and the reference point from it. updateSelection does
 * the rebuilding and does nothing while m_LockCount is above zero. selectionCommand uses this to
 * run an operation on many items between lockSelection and unlockSelection with a single rebuild
 * at the end. Calls of setView and clearView must balance; lockSelection leaves one open for
 * unlockSelection.
 */
#include "views/VeViewEdit.h"

#include "app/VeApplication.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"

#include <algorithm>
#include <utility>
#include <vector>

// Strict comparison, so items of equal z count as equivalent; neither pointer may be null.
bool zValueLessThan(VeItem *a, VeItem *b)
{
    return a->zValue() < b->zValue();
}

namespace {

// The selected items among the level's own, with their z values. Where much of the page is
// selected, the page's items are walked in their own order: the scene's selected items come
// from a hash in no order of memory, rebuilt by every call, which at 100 000 items costs more
// than the walk.
std::vector<std::pair<double, VeItem *>> selectedOfLevel(VeGraphicsScene *scene, QGraphicsItem *level)
{
    std::vector<std::pair<double, VeItem *>> selected;
    const auto take = [&selected](QGraphicsItem *graphicsItem) {
        if (VeItem *item = dynamic_cast<VeItem *>(graphicsItem))
            selected.emplace_back(item->zValue(), item);
    };
    // Inside an open group only its direct children can belong to the selection.
    if (level) {
        for (QGraphicsItem *child : level->childItems()) {
            if (child->isSelected())
                take(child);
        }
        return selected;
    }
    const QList<QGraphicsItem *> topLevel = scene->topLevelItemsUnsorted();
    // With 1000 top-level items the walk starts at a count of 125, since 8 * 125 = 1000; at 124
    // the scene's own set is used. Both ways gather the same items, though perhaps in a different
    // order.
    if (8 * scene->selectedCountAtMost() >= topLevel.size()) {
        selected.reserve(topLevel.size());
        for (QGraphicsItem *item : topLevel) {
            if (item->isSelected())
                take(item);
        }
    } else {
        for (QGraphicsItem *item : scene->selectedItems()) {
            // Selected items inside a group are skipped, as they are not on the top level.
            if (!item->parentItem())
                take(item);
        }
    }
    return selected;
}

} // namespace

void VeViewEdit::lockSelection(bool finish)
{
    // Left open here; unlockSelection closes it.
    setView();
    // This must come before the count is raised: clearCurItem updates the selection, which a lock
    // would suppress.
    if (finish)
        clearCurItem();
    if (m_LockCount == 0)
        invalidateSelection();
    ++m_LockCount;
    // Otherwise updateSelection could take the reference point of several items from an item
    // pressed earlier.
    m_PressItem = nullptr;
}

// Only the outermost unlock rebuilds the selection; each lockSelection needs exactly one call of
// this.
void VeViewEdit::unlockSelection(bool geometry, bool emitStyle)
{
    --m_LockCount;
    if (m_LockCount == 0)
        updateSelection(geometry ? VeSelectionChangeFlags(Ve::SelectionMembership | Ve::SelectionGeometry)
                                 : VeSelectionChangeFlags(Ve::SelectionMembership),
                        emitStyle);
    clearView();
}

// Applies the operation to each selected item within one macro. The closing argument decides
// whether setModified runs before the unlock, after it, or not at all. Returns false without
// touching anything if there is no page, no editing or no selection.
bool VeViewEdit::selectionCommand(const QString &title, bool merge, FrameClosing closing,
                                  const std::function<void(VeItem *)> &operation, bool geometry, bool switchTab)
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return false;
    lockSelection(true);
    beginMacro(title, merge);
    // Finishing the item being drawn may have changed the selection: walk it as it is now.
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        operation(item);
    endMacro();
    if (closing == MarkThenClose)
        setModified();
    unlockSelection(geometry, switchTab);
    if (closing == CloseThenMark)
        setModified();
    return true;
}

// Finishes the item under construction, if there is one, and releases a pending wait cursor even
// if there is none.
void VeViewEdit::clearCurItem()
{
    setView();
    if (m_CurItem) {
        VeItem *item = m_CurItem;
        item->newDone();
        m_CurItem = nullptr;
        updateSelection(Ve::SelectionMembership, true);
        emit undoRedoChanged();
    }
    if (m_WaitCursor) {
        m_WaitCursor = false;
        if (veApp)
            veApp->releaseWaitCursor(true);
    }
    clearView();
}

void VeViewEdit::clearSelection(bool emitSignal)
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return;
    invalidateSelection();
    // The lock keeps the scene's selection signal from starting a rebuild while the lists and
    // rectangles are only half cleared.
    ++m_LockCount;
    m_Page->scene()->clearSelection();
    m_Selection.clear();
    m_OldSelection.clear();
    m_BandItems.clear();
    m_OldShapeRect = QRectF();
    m_OldBoundRect = QRectF();
    m_SelShapeRect = QRectF();
    m_SelBoundRect = QRectF();
    m_Origin = QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF);
    m_OriginState = Ve::OriginFree;
    m_Flags &= ~Ve::FlagMultiNodes;
    --m_LockCount;
    if (emitSignal) {
        updateStyle(true);
        emit selectionChanged();
    }
}

void VeViewEdit::updateSelection()
{
    if (m_LockCount == 0)
        updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership | Ve::SelectionGeometry), true);
}

// The flags limit the work: membership reads the list and node counts anew, geometry the reference
// point and rotation handle. The rectangles are recomputed in any case.
void VeViewEdit::updateSelection(VeSelectionChangeFlags flags, bool emitStyle)
{
    if (!m_Page || !m_Editable || m_LockCount > 0)
        return;
    setView();
    // Invalidated here with the old extent and again at the end with the new one, so both areas
    // are repainted.
    invalidateSelection();

    const bool membership = flags.testFlag(Ve::SelectionMembership);
    if (membership) {
        std::vector<std::pair<double, VeItem *>> ordered = selectedOfLevel(m_Page->scene(), m_CurGroup);
        // Ascending z; a stable sort keeps the order found among equal z values, as an
        // insertion after every lower or equal item would, without its quadratic cost.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const std::pair<double, VeItem *> &a, const std::pair<double, VeItem *> &b) {
                             return a.first < b.first;
                         });
        QList<VeItem *> list;
        list.reserve(int(ordered.size()));
        for (const auto &entry : ordered)
            list.append(entry.second);
        // The comparison includes the order, so a changed z order of the same items also counts as
        // a new selection.
        if (list != m_Selection) {
            // A changed selection starts a new merge sequence.
            ++VeCommand::sm_CmdId;
            m_Selection = list;
        }
    }

    m_SelShapeRect = QRectF();
    m_SelBoundRect = QRectF();
    m_SelTransRect = QPolygonF();
    if (membership)
        std::fill(std::begin(m_NodeStats), std::end(m_NodeStats), 0);
    // Only a single item has a transform rectangle of its own; for none or several it stays empty.
    if (m_Selection.size() == 1)
        m_SelTransRect = m_Selection.first()->sceneTransformRect();
    for (VeItem *item : qAsConst(m_Selection)) {
        m_SelShapeRect |= item->sceneShapeRect(false);
        m_SelBoundRect |= item->sceneBoundingRect();
        if (membership) {
            int *s = m_NodeStats;
            // The first nine counters are filled by the items; the tenth counts those that can
            // become a path.
            item->testNodeSel(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]);
            if (item->canConvertToPath())
                ++s[9];
        }
    }
    if (membership) {
        if (m_NodeStats[0] >= 2)
            m_Flags |= Ve::FlagMultiNodes;
        else
            m_Flags &= ~Ve::FlagMultiNodes;
    }

    if (flags.testFlag(Ve::SelectionGeometry)) {
        // One item supplies its own origin. For several the pressed item does, and without one the
        // centre of the common shape rectangle is used.
        VeItem *reference = m_Selection.size() == 1 ? m_Selection.first() : m_PressItem;
        if (reference) {
            m_Origin = reference->sceneOrigin();
            m_OriginState = reference->originState();
        } else {
            m_Origin = m_SelShapeRect.center();
            m_OriginState = Ve::OriginCenter;
        }
        m_OriginSnapPoints.clear();
        initRotateDrag();
    }

    if (membership) {
        updateStyle(emitStyle);
        emit selectionChanged();
    } else if (flags.testFlag(Ve::SelectionSize)) {
        emit selectionSizeChanged(true, nullptr);
    }
    invalidateSelection();
    clearView();
}

void VeViewEdit::initRotateDrag()
{
    // Several items have no common rotation, so their handle starts at 0.
    setRotateDrag(m_Selection.size() == 1 ? m_Selection.first()->sceneRotation(true) : 0.0);
}

bool VeViewEdit::isTextItem(const VeItem *item)
{
    return item && item->type() == VeItem::TypeText;
}

void VeViewEdit::setSelNodeIdx(int index)
{
    m_SelNodeIdx = index;
    m_HitNodeIdx = index;
    m_MoveNodeIdx = index;
}

void VeViewEdit::setRefNodeIdx(int index)
{
    m_RefNodeIdx = index;
}

// Makes the item the only selected one and returns true; null clears the selection and returns
// false.
bool VeViewEdit::setSelection(VeItem *item)
{
    if (!m_Editable)
        return false;
    if (!item) {
        clearSelection(false);
        return false;
    }
    if (m_Selection.size() == 1 && m_Selection.first() == item)
        return true;
    m_Selection.removeAll(item);
    // Cleared without a signal, so listeners do not see an empty selection in between.
    clearSelection(false);
    m_Selection.append(item);
    // The scene's selection signal rebuilds the rest.
    item->setSelected(true);
    return true;
}

// Here the list decides, not the item's flag: if they disagree, the flag is set to match the list.
bool VeViewEdit::isSelected(VeItem *item)
{
    if (!item)
        return false;
    const bool listed = std::find(m_Selection.crbegin(), m_Selection.crend(), item) != m_Selection.crend();
    if (item->isSelected() != listed) {
        // Only the flag is repaired: no rebuild of the selection.
        ++m_LockCount;
        item->setSelected(listed);
        --m_LockCount;
    }
    return listed;
}

