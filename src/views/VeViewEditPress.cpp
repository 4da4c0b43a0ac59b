// The mouse press, the first half of every gesture: it decides by the tool what the gesture
// is, prepares what the move and release handlers continue and opens the gesture's macro.
// The items push their commands when the gesture ends.
#include "views/VeViewEdit.h"

#include "core/VeGeometry.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "model/VePage.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/commands/VeCommand.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"

#include <QMouseEvent>
#include <QRubberBand>

#include <cmath>

namespace {

// pressNodes() clears these before it asks the items, so the flags tested afterwards speak of the
// present press alone.
constexpr int NODE_PRESS_FLAGS = Ve::FlagBandItems | Ve::FlagBandNodes | Ve::FlagNodeDrag | Ve::FlagCurveDrag
    | Ve::FlagNodeNewSel | Ve::FlagNodesSelected;

// Halves go toward positive infinity, also below zero.
int roundHalfUp(double v)
{
    // For -2.5 the sum is -2.0 and the result -2, where std::round() would give -3. For 2.5 it is
    // 3.
    return int(std::floor(v + 0.5));
}

// Gives null for a null pointer as well as for a scene item of another kind, so callers need a
// single test.
VeItem *veItem(QGraphicsItem *item)
{
    return dynamic_cast<VeItem *>(item);
}

} // namespace

void VeViewEdit::mousePressEvent(QMouseEvent *event)
{
    if (!m_Page)
        return;
    // What the last gesture hit is forgotten before the tool decides. Later code relies on it: a
    // node item that is set after moveNodesInit() means that this press hit a handle.
    m_Cursor = nullptr;
    m_PressItem = nullptr;
    m_NodeItem = nullptr;
    m_GuideLine = nullptr;
    m_MoveNodeIdx = -1;
    m_SelNodeIdx = 0;
    const QPointF local = event->localPos();
    m_PressPos = QPoint(roundHalfUp(local.x()), roundHalfUp(local.y()));
    m_MousePos = m_PressPos;
    m_MoveStart = QPointF(0, 0);
    m_MouseDown = true;
    m_DragStarted = false;
    // A gesture whose release never came left its macro open.
    if (m_MacroDepth > 0)
        endMacro();
    m_Flags &= ~(Ve::FlagMoved | Ve::FlagAutoScrolled);
    // Shift and Ctrl are set or cleared anew, so a key let go since the last press leaves no flag
    // behind. The press methods read the flags, not the event.
    m_Flags = (event->modifiers() & Qt::ShiftModifier) ? (m_Flags | Ve::FlagShift) : (m_Flags & ~Ve::FlagShift);
    m_Flags = (event->modifiers() & Qt::ControlModifier) ? (m_Flags | Ve::FlagCtrl) : (m_Flags & ~Ve::FlagCtrl);
    emit selectionSizeChanged(false, nullptr);
    event->accept();

    switch (m_ToolState) {
    case Ve::ToolSelect:
        // A tag's text is dragged on its own, away from its item.
        if (!pressTagLabel(event))
            pressSelect(event);
        break;
    case Ve::ToolNode:
    case Ve::ToolEditText:
        pressNodes(event);
        break;
    case Ve::ToolLine:
    case Ve::ToolCurve:
        if (mayCreate(event))
            pressLine();
        break;
    case Ve::ToolFreehand:
        if (mayCreate(event))
            pressFreehand();
        break;
    case Ve::ToolRect:
    case Ve::ToolEllipse:
        if (mayCreate(event))
            pressShape();
        break;
    case Ve::ToolText:
        if (mayCreate(event))
            pressText(event);
        break;
    case Ve::ToolPicture:
        if (mayCreate(event))
            pressPicture();
        break;
    case Ve::ToolZoom:
        pressZoom(event);
        break;
    default:
        // Picking attributes and placing act on the release.
        break;
    }
    // Accepted once more because forwardPressToEditor() clears the state and the scene may leave
    // it cleared; an ignored press would travel on to the parent widget.
    event->accept();
}

// ---- tool 0: select and transform ----

void VeViewEdit::pressSelect(QMouseEvent *event)
{
    // A guide line under the pointer wins over an item; m_PressItem then stays null.
    if (m_HoverGuideLine)
        m_GuideLine = m_HoverGuideLine;
    else
        m_PressItem = veItem(itemAt(m_PressPos, true));

    // Handled before the test for editing, so a right click also selects on a read-only page. On
    // empty ground m_PressItem is null and setSelection() is called with null.
    if (event->button() == Qt::RightButton) {
        // The context menu follows; a multi-selection under the pointer stays.
        if (m_GuideLine)
            invalidateGuideLine(m_GuideLine);
        else if (!m_Selection.contains(m_PressItem))
            setSelection(m_PressItem);
        return;
    }
    if (event->button() != Qt::LeftButton || !m_Editable)
        return;

    // The mark is not worked out here but taken as it stands. It is tested before guide line and
    // item, so a handle lying over an item wins.
    const int mark = m_TransformMark;
    // Moving the origin opens no macro and does not set the dragging flag.
    if (mark == Ve::MarkOrigin) {
        emitGeometryState(Ve::GeometryOrigin);
        m_MoveStart = m_Origin;
        m_DragStarted = true;
        if (m_Selection.size() == 1)
            m_Selection.first()->transformInit();
        return;
    }
    if (mark != Ve::MarkNone) {
        m_Flags |= Ve::FlagDragging;
        clearCurItem();
        // The outline as it is before the first step. The drag polygon starts as a copy of it, so
        // the start polygon stays available for comparison.
        m_StartRect = m_SelShapeRect;
        m_StartPolygon = selTransRect();
        m_DragPolygon = m_StartPolygon;
        // The comparisons depend on the order of the mark numbers: scale marks first, then shear
        // marks, then rotation. The origin has already returned above, so a new mark must be
        // placed with care for these ranges.
        if (mark <= Ve::MarkScaleLeft) {
            emitGeometryState(Ve::GeometryPosSize);
            beginMacro(tr("Elemente skalieren"), false);
        } else if (mark <= Ve::MarkShearLeft) {
            emitGeometryState(Ve::GeometryTransform);
            beginMacro(tr("Elemente scheren"), false);
        } else {
            emitGeometryState(Ve::GeometryAngle);
            beginMacro(tr("Elemente rotieren"), false);
        }
        m_DragStarted = true;
        transformInitSelection();
        invalidateSelection();
        return;
    }
    if (m_GuideLine) {
        clearSelection(true);
        initMoveGuideLine(m_GuideLine, mapToScene(m_MousePos), true);
        return;
    }

    m_Flags &= ~(Ve::FlagBandItems | Ve::FlagDrawDragged);
    m_Flags |= Ve::FlagDragging;
    // On empty ground the press starts a band and returns before a macro is opened, since a band
    // selects and moves nothing.
    if (!m_PressItem) {
        m_Flags |= Ve::FlagBandItems;
        startRubberBand();
        return;
    }
    // A press on an unselected item replaces the selection, or adds to it with Ctrl. A press on a
    // selected item leaves the selection alone, so all of it moves together.
    if (!isSelected(m_PressItem)) {
        if (!testFlag(Ve::FlagCtrl))
            clearSelection(false);
        m_PressItem->setSelected(true);
    }
    // Brought up to date before m_Origin is read, since the press may just have changed the
    // selection.
    updateSelection(Ve::SelectionGeometry, true);
    m_MoveStart = m_Origin;
    emitGeometryState(Ve::GeometryPosSize);
    beginMacro(tr("Elemente verschieben"), false);
    m_DragStarted = true;
    transformInitSelection();
}

void VeViewEdit::transformInitSelection()
{
    // The loop runs over a copy, which is cheap because QList shares its data until one side is
    // changed. A call that alters m_Selection therefore cannot disturb it; the node helpers below
    // do the same.
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        item->transformInit();
}

// ---- the rubber band ----

void VeViewEdit::showRubberBand()
{
    // The second corner lies before the first, so the band starts without area: a press at x = 50
    // gives a right edge of 48 and a width of 48 - 50 + 1 = -1.
    m_RubberBand->setGeometry(QRect(m_PressPos, m_PressPos - QPoint(2, 2)));
    m_RubberBand->show();
}

void VeViewEdit::startRubberBand()
{
    showRubberBand();
    m_BandItems.clear();
    // Inside an open group the band can catch the group's direct children, otherwise the top-level
    // items of the page. Children that are no VeItem are left out.
    if (m_CurGroup) {
        for (QGraphicsItem *child : static_cast<QGraphicsItem *>(m_CurGroup)->childItems()) {
            if (VeItem *item = veItem(child))
                m_BandItems.append(item);
        }
    } else {
        m_BandItems = m_Page->topLevelItems(Qt::AscendingOrder);
    }
    // With Ctrl the band adds to the selection at the press; the move handler combines them.
    if (testFlag(Ve::FlagCtrl)) {
        m_OldSelection = QSet<VeItem *>(m_Selection.cbegin(), m_Selection.cend());
        m_OldShapeRect = m_SelShapeRect;
        m_OldBoundRect = m_SelBoundRect;
    } else {
        // Emptied, or the items of an earlier band with Ctrl would still be there to combine with.
        m_OldSelection.clear();
        m_OldShapeRect = QRectF();
        m_OldBoundRect = QRectF();
    }
}

// ---- tools 1 and 2: edit nodes and edit text ----

void VeViewEdit::pressNodes(QMouseEvent *event)
{
    if (!m_Editable)
        return;
    // Has to happen before moveNodesInit() is called further down, as the branches there read
    // these flags.
    m_Flags &= ~(NODE_PRESS_FLAGS | Ve::FlagDrawDragged | Ve::FlagTextEditor);
    if (m_HoverGuideLine)
        m_GuideLine = m_HoverGuideLine;
    else
        m_PressItem = veItem(itemAt(m_PressPos, true));

    if (event->button() == Qt::LeftButton) {
        if (m_GuideLine) {
            clearSelection(true);
            initMoveGuideLine(m_GuideLine, mapToScene(m_MousePos), true);
            return;
        }
        pressNodesLeft(event);
    } else if (event->button() == Qt::RightButton) {
        if (m_GuideLine) {
            invalidateGuideLine(m_GuideLine);
            clearSelection(true);
            return;
        }
        pressNodesRight();
    }
}

// The selected items are asked first whether the press concerns their nodes. If a node or a curve
// is to be dragged, the macro stays open for the gesture. If not, it is closed and the press
// starts text editing, selects the item under it or begins a band.
void VeViewEdit::pressNodesLeft(QMouseEvent *event)
{
    const bool ctrl = testFlag(Ve::FlagCtrl);
    // Kept from the start because it also tells whether a macro was opened; the code below may
    // change the selection, but the end must match the beginning.
    const bool selected = !m_Selection.isEmpty();
    if (selected) {
        beginMacro(tr("Knoten verschieben"), false);
        moveSelectedNodesInit();
        // A press on another item starts its nodes anew.
        if (!ctrl && !testFlag(Ve::FlagNodeDrag) && m_PressItem && !isSelected(m_PressItem)) {
            m_Flags |= Ve::FlagNodeNewSel;
            m_Flags &= ~Ve::FlagNodesSelected;
        }
        // Node selections are dropped for a fresh start, and also by a press on empty ground
        // without Ctrl that drags no node. With Ctrl the nodes selected so far remain in the
        // second case.
        if (testFlag(Ve::FlagNodeNewSel)
            || (testFlag(Ve::FlagNodesSelected) && !ctrl && !testFlag(Ve::FlagNodeDrag) && !m_PressItem)) {
            clearSelectedNodes(false);
            invalidateSelection();
        }
    }

    if (!testFlag(Ve::FlagNodeDrag) && !testFlag(Ve::FlagCurveDrag)) {
        if (selected) {
            // Nothing was hit: the macro closes empty and leaves no trace.
            const QList<VeItem *> items = m_Selection;
            for (VeItem *item : items)
                item->moveNodesDone();
            m_Flags &= ~Ve::FlagNodeDrag;
            endMacro();
        }
        // In the text tool a plain press on a text opens it for writing. The item has to become
        // the current one before the editor receives the press that places its cursor.
        if (m_ToolState == Ve::ToolEditText && isTextItem(m_PressItem) && !ctrl) {
            if (selected)
                clearSelectedNodes(false);
            startEditInPlace(m_PressItem);
            forwardPressToEditor(event);
        } else if ((!selected || ctrl) && m_PressItem && !isSelected(m_PressItem)) {
            clearCurItem();
            if (!ctrl)
                clearSelection(false);
            m_PressItem->setSelected(true);
            // The loop over the selection ran before this item belonged to it, so it is asked
            // separately.
            m_PressItem->moveNodesInit(m_PressPos);
        } else {
            clearCurItem();
            // Without a selection the band catches items; with one it catches nodes of the
            // selected items. An unselected item pressed without Ctrl while others are selected
            // also ends up here.
            if (m_Selection.isEmpty()) {
                m_Flags |= Ve::FlagBandItems;
            } else {
                if (!ctrl) {
                    clearSelectedNodes(false);
                    invalidateSelection();
                }
                m_Flags |= Ve::FlagBandNodes;
            }
            startRubberBand();
        }
    }

    // Tested anew instead of in an else branch, because the item selected just above may have set
    // the flags in the meantime.
    if (testFlag(Ve::FlagNodeDrag) || testFlag(Ve::FlagCurveDrag)) {
        emitGeometryState(Ve::GeometryNodes);
        updateSelection(VeSelectionChangeFlags(), true);
    }
    // The order matters: updateNodeIndexes() sets m_SelNodeIdx from the node that was hit, and
    // updateRefNodeIdx() works from that value.
    updateNodeIndexes();
    updateRefNodeIdx();
}

void VeViewEdit::pressNodesRight()
{
    // With nothing selected, a right click selects the item under the pointer and opens it at
    // once; on empty ground nothing happens.
    if (m_Selection.isEmpty()) {
        if (m_PressItem) {
            setSelection(m_PressItem);
            startEditInPlace(m_PressItem);
        }
        return;
    }
    // The node menu follows: no macro.
    moveSelectedNodesInit();
    if (testFlag(Ve::FlagNodeNewSel)
        || (testFlag(Ve::FlagNodesSelected) && !testFlag(Ve::FlagCtrl) && !testFlag(Ve::FlagNodeDrag)
            && !m_PressItem)) {
        clearSelectedNodes(false);
        invalidateSelection();
    }
    m_Flags |= Ve::FlagBandNodes;
    updateNodeIndexes();
    if (testFlag(Ve::FlagNodeDrag) || testFlag(Ve::FlagCurveDrag)) {
        emitGeometryState(Ve::GeometryNodes);
        updateSelection(Ve::SelectionMembership, true);
    }
}

void VeViewEdit::updateNodeIndexes()
{
    // No node to move means no hit node either, so an index from an earlier press does not stay
    // behind.
    if (m_MoveNodeIdx == -1)
        m_HitNodeIdx = -1;
    m_SelNodeIdx = m_MoveNodeIdx;
}

void VeViewEdit::moveSelectedNodesInit()
{
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        item->moveNodesInit(m_PressPos);
}

void VeViewEdit::clearSelectedNodes(bool all)
{
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        item->clearNodeSel(all);
}

void VeViewEdit::startEditInPlace(VeItem *item)
{
    // An item that is already being edited is not initialised again; the rest merely returns it to
    // text editing.
    if (item != m_CurItem) {
        clearCurItem();
        setCurItem(item);
        item->newInit(snapPoint(mapToScene(m_PressPos)));
    }
    m_Flags |= Ve::FlagTextEditor;
    item->clearNodeSel(true);
    // While text is written no node is grabbed or selected, so both indexes say none.
    m_MoveNodeIdx = -1;
    m_SelNodeIdx = -1;
    invalidateSelection();
}

void VeViewEdit::forwardPressToEditor(QMouseEvent *event)
{
    // The editor places its cursor; a press that nobody in the scene takes ends the writing.
    event->setAccepted(false);
    // The base class delivers the press to the items in the scene and leaves in the event whether
    // one of them took it.
    QGraphicsView::mousePressEvent(event);
    if (!event->isAccepted())
        clearCurItem();
}

// ---- tools 3 to 9: creating items ----

bool VeViewEdit::mayCreate(QMouseEvent *event)
{
    // The layer is asked last because that test can open a dialog: a right click or a read-only
    // page is turned away without a message.
    return m_Editable && event->button() == Qt::LeftButton && isLayerAccessible(true);
}

void VeViewEdit::pressLine()
{
    // The path itself is made by the release; a press fixes the moving last node.
    if (!m_CurItem)
        return;
    m_CurItem->newAddNode(nullptr, 0);
    updateSelection(VeSelectionChangeFlags(), true);
}

void VeViewEdit::pressFreehand()
{
    VeItem *item = new VeItemPolygon(0);
    setCurItem(item);
    // A freehand stroke follows the hand, not the snap targets.
    item->newInit(mapToScene(m_PressPos));
    m_WaitCursor = true;
}

void VeViewEdit::pressShape()
{
    clearCurItem();
    // A press on a handle of the shape drawn last resizes it instead.
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items) {
        item->clearNodeSel(true);
        item->moveNodesInit(m_PressPos);
    }
    // m_NodeItem was null at the start of the press, so it is still null unless one of the
    // selected items was hit on a handle.
    if (!m_NodeItem) {
        VeItem *item = m_ToolState == Ve::ToolEllipse ? static_cast<VeItem *>(new VeItemEllipse(0))
                                                      : static_cast<VeItem *>(new VeItemRoundRect(0));
        setCurItem(item);
        item->newInit(snapPoint(mapToScene(m_PressPos)));
        // Now there is a node item in both cases, whether a shape is resized or newly drawn.
        m_NodeItem = item;
    }
    m_SelNodeIdx = m_MoveNodeIdx;
    updateCursor();
    updateSelection(VeSelectionChangeFlags(), true);
}

void VeViewEdit::pressText(QMouseEvent *event)
{
    if (isTextItem(m_CurItem) && m_CurItem->hitNode(m_MousePos)) {
        // A handle of the text frame: the frame is dragged.
        m_PressItem = nullptr;
        m_NodeItem = nullptr;
        m_MoveNodeIdx = -1;
        m_Flags &= ~(Ve::FlagBandItems | Ve::FlagBandNodes | Ve::FlagDrawDragged | Ve::FlagTextEditor);
        m_MoveStart = m_Origin;
        m_CurItem->clearNodeSel(true);
        m_CurItem->moveNodesInit(m_PressPos);
        m_SelNodeIdx = m_MoveNodeIdx;
        invalidateSelection();
        return;
    }
    VeItem *item = veItem(itemAt(m_PressPos, true));
    // A text that is not selected counts as empty ground here: a press on it gives up the
    // selection and does not open it.
    if (!isTextItem(item) || !isSelected(item)) {
        // The new text is made by the release.
        clearSelection(false);
        clearCurItem();
        m_Flags &= ~Ve::FlagTextEditor;
        return;
    }
    startEditInPlace(item);
    forwardPressToEditor(event);
}

void VeViewEdit::pressPicture()
{
    clearCurItem();
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items) {
        item->clearNodeSel(true);
        item->moveNodesInit(m_PressPos);
    }
    if (!m_NodeItem) {
        VeItem *item = new VeItemPixmap(0);
        setCurItem(item);
        // The picture asks for its file here; it is finished at once.
        item->newInit(snapPoint(mapToScene(m_PressPos)));
        clearCurItem();
        // Leaving the tool keeps the next press from asking for another file.
        emitToolState(Ve::ToolSelect);
    }
    updateSelection(VeSelectionChangeFlags(), true);
}

// ---- tool 11: zoom ----

void VeViewEdit::pressZoom(QMouseEvent *event)
{
    // This uses showRubberBand() alone, so no items are collected and the selection stays as it
    // is. Editing is not required, so zooming also works on a read-only page.
    if (event->button() == Qt::LeftButton) {
        showRubberBand();
    } else if (event->button() == Qt::RightButton) {
        if (testFlag(Ve::FlagShift))
            zoomNext();
        else
            zoomPrev();
    }
}

// ---- helpers of the press, the release and the editing code ----

void VeViewEdit::initMoveGuideLine(VeGuideLine *line, QPointF point, bool pending)
{
    if (!m_Page || !m_Editable || !line)
        return;
    // A prepared command that a macro already took is the macro's.
    if (m_GuideLineCommand && !m_GuideLineCommand->parentMacro()) {
        delete m_GuideLineCommand;
        m_GuideLineCommand = nullptr;
    }
    // A fixed line is neither moved nor selected, but a command left from an earlier line has been
    // discarded by then.
    if (line->m_Props.fixed)
        return;
    // Made before setPosition(), while the line still has its old position. Without pending the
    // line is moved with no new command.
    if (pending)
        m_GuideLineCommand = line->moveCommand();
    // Called before and after the move, since both the old place and the new one need repainting.
    invalidateGuideLine(line);
    line->setPosition(snapPoint(point));
    // Read back from the line, so it holds the snapped position and not the raw point.
    m_GuideLinePos = line->position();
    invalidateGuideLine(line);
    viewport()->update();
    setGuideLineSelection(line);
}

void VeViewEdit::invalidateGuideLine(const VeGuideLine *line) const
{
    if (!m_Page || !line || m_Scale <= 0.0)
        return;
    // Five pixels in scene units, 2.5 at scale 2, which is the radius of the larger ring around a
    // held line. The margin also gives a horizontal or vertical line an area, as its own rectangle
    // has no height or no width.
    const double margin = 5.0 / m_Scale;
    const QLineF segment = line->line();
    const QRectF area = QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    m_Page->scene()->invalidate(area, QGraphicsScene::AllLayers);
}

void VeViewEdit::setCurItem(VeItem *item)
{
    m_CurItem = item;
    emit undoRedoChanged();
}

void VeViewEdit::updateRefNodeIdx()
{
    // Set to none first, so that the early returns below leave no reference behind.
    m_RefNodeItem = nullptr;
    m_RefNodeIdx = -1;
    if (!m_NodeItem || m_SelNodeIdx < 0)
        return;
    // The one other selected rectangle node is the reference; two make it undefined.
    VeItem *candidate = nullptr;
    int candidateIdx = -1;
    for (VeItem *item : qAsConst(m_Selection)) {
        const int count = item->nodeCount();
        for (int i = 0; i < count; ++i) {
            // Skips nodes that are not selected, nodes that are no rectangle nodes, and the
            // grabbed node itself. If node 2 is grabbed and node 5 of another item is the one
            // other match, that node becomes the reference.
            if (!item->isNodeSelected(i) || !item->isRectNode(i) || (item == m_NodeItem && i == m_SelNodeIdx))
                continue;
            if (candidate)
                return;
            candidate = item;
            candidateIdx = i;
        }
    }
    if (candidate) {
        m_RefNodeItem = candidate;
        m_RefNodeIdx = candidateIdx;
    } else {
        // With no other node selected, the grabbed item names the reference among its own nodes.
        m_RefNodeItem = m_NodeItem;
        m_RefNodeIdx = m_NodeItem->refNodeIndex(m_SelNodeIdx);
    }
}
