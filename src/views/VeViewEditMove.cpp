// Pointer moves: the bookkeeping every move does, the dispatch by tool between hover and
// drag, and the closing report to the main window. Moves with and without a button, the
// cursor updates and the auto-scroll ticks all come through here.
#include "views/VeViewEdit.h"

#include "core/VeGeometry.h"
#include "items/VeItem.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// Halves go toward positive infinity, also below zero, as for the press.
int roundHalfUp(double v)
{
    // With this rule 2.5 becomes 3 and -2.5 becomes -2; std::round() would give -3.
    return int(std::floor(v + 0.5));
}

bool currentLayerLocked(const VePage *page)
{
    // A page without a current layer counts as not locked. The page itself must not be null.
    const VeLayer *layer = page->layers()->current();
    return layer && layer->isLayerLocked();
}

} // namespace

void VeViewEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_Page)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    m_Flags |= Ve::FlagMoved;
    // Shift and Ctrl are taken afresh from each move, so pressing or releasing them during a drag
    // takes effect with the next one.
    m_Flags = (modifiers & Qt::ShiftModifier) ? (m_Flags | Ve::FlagShift) : (m_Flags & ~Ve::FlagShift);
    m_Flags = (modifiers & Qt::ControlModifier) ? (m_Flags | Ve::FlagCtrl) : (m_Flags & ~Ve::FlagCtrl);
    const QPointF local = event->localPos();
    m_MousePos = QPoint(roundHalfUp(local.x()), roundHalfUp(local.y()));
    // Hover results last for a single move: both are cleared here, and the tool handlers have to
    // set them again.
    m_HoverItem = nullptr;
    m_HoverGuideLine = nullptr;

    MoveStep step;
    step.scene = mapToScene(m_MousePos);
    step.left = event->buttons() & Qt::LeftButton;
    // A drag needs the press recorded in m_MouseDown as well as the button still held. Only then
    // are raw and snapped computed below.
    step.drag = m_MouseDown && step.left;
    step.shift = modifiers & Qt::ShiftModifier;
    if (step.drag) {
        // Measured from the press, not from the previous move, so handlers must apply it to the
        // start state and not add it up.
        step.raw = step.scene - mapToScene(m_PressPos);
        // The resulting position is snapped, not the distance. With a start at x = 13, a raw
        // distance of 5 and a snap position at 20, the snapped distance is 7.
        step.snapped = snapPoint(m_MoveStart + step.raw) - m_MoveStart;
    }

    // A tag label that takes the drag ends the move here, so neither a tool nor the size report
    // below runs.
    if (step.drag && moveTagLabel(step.scene))
        return;
    updateShownConnectors();
    switch (m_ToolState) {
    // The select and zoom tools are dispatched without the m_Editable check, so hovering and
    // zooming also work in a read-only document. moveSelectTool() makes the check itself once a
    // drag is involved.
    case Ve::ToolSelect:
        moveSelectTool(step);
        break;
    case Ve::ToolNode:
    case Ve::ToolEditText:
        if (m_Editable)
            moveNodeTools(event, step);
        break;
    case Ve::ToolLine:
    case Ve::ToolCurve:
        if (m_Editable)
            moveLineTools(event, step);
        break;
    case Ve::ToolFreehand:
        if (m_Editable)
            moveFreehandTool(step);
        break;
    case Ve::ToolRect:
    case Ve::ToolEllipse:
    case Ve::ToolPicture:
        if (m_Editable)
            moveShapeTools(step);
        break;
    case Ve::ToolText:
        if (m_Editable)
            moveTextTool(event, step);
        break;
    case Ve::ToolPipette:
        if (m_Editable)
            movePipetteTool(step);
        break;
    case Ve::ToolZoom:
        moveZoomTool(step);
        break;
    case Ve::ToolPaste:
    case Ve::ToolDuplicate:
        if (m_Editable)
            setCursor(m_CursorClipboard);
        break;
    default:
        break;
    }

    // A guide-line drag reports through the guide line's own position.
    if (m_GuideLine)
        return;
    // While drawing or dragging, the report carries no position; otherwise it passes the pointer
    // position in viewport pixels.
    if ((m_CurItem || m_MouseDown) && step.left) {
        testMouseMoveTimer();
        emit selectionSizeChanged(true, nullptr);
    } else {
        emit selectionSizeChanged(false, &m_MousePos);
    }
}

bool VeViewEdit::firstStepApplies(const QPointF &raw, const QPointF &snapped) const
{
    // Before the first step has been applied, at least one axis must have moved, with its snapped
    // distance pointing the same way. Raw 4 with snapped 0 is held back, as is raw 2 with snapped
    // -3, while raw 6 with snapped 10 goes through. Once FlagDrawDragged is set, every step
    // applies.
    return testFlag(Ve::FlagDrawDragged) || raw.x() * snapped.x() > 0.0 || raw.y() * snapped.y() > 0.0;
}

// ---- tool 0 ----

void VeViewEdit::moveSelectTool(const MoveStep &step)
{
    if (!step.drag) {
        hoverSelect(step);
        return;
    }
    if (!m_Editable)
        return;
    // Without a mark, the guide line takes precedence over the pressed item, and that over the
    // selection band.
    switch (m_TransformMark) {
    case Ve::MarkNone:
        if (m_GuideLine) {
            m_HoverGuideLine = m_GuideLine;
            moveGuideLine(m_GuideLine, step.raw, true);
        } else if (m_PressItem) {
            dragSelection(step);
        } else if (testFlag(Ve::FlagBandItems)) {
            bandSelectStep();
        }
        break;
    default:
        dragMark(step);
        break;
    }
}

// ---- tools 1 and 2 ----

void VeViewEdit::moveNodeTools(QMouseEvent *event, const MoveStep &step)
{
    if (step.drag) {
        if (m_GuideLine) {
            moveGuideLine(m_GuideLine, step.raw, true);
        } else if (testFlag(Ve::FlagTextEditor) && isTextItem(m_CurItem)) {
            // Calls the QGraphicsView handler directly, which passes the move on to the scene and
            // so to the text item being edited.
            QGraphicsView::mouseMoveEvent(event);
            setCursor(m_CursorEdit);
        } else {
            dragNodes(step);
        }
        updateSelection(VeSelectionChangeFlags(), true);
        return;
    }
    hoverNodeTools(event, step);
}

// ---- tools 3 to 5 ----

void VeViewEdit::moveLineTools(QMouseEvent *event, const MoveStep &step)
{
    // Set before the lock test, so the drawing cursor also shows over a locked layer, where
    // nothing is drawn.
    setCursor(m_ToolState == Ve::ToolLine ? m_CursorDrawLine : m_CursorDrawCurve);
    if (currentLayerLocked(m_Page))
        return;
    // The rubber node follows between clicks; a held button stops it.
    if (m_CurItem && event->buttons() == Qt::NoButton) {
        m_CurItem->newMoveNode(snapPoint(step.scene));
        updateSelection(Ve::SelectionMembership, true);
    }
}

void VeViewEdit::moveFreehandTool(const MoveStep &step)
{
    setCursor(m_CursorDrawFreeline);
    // Without a current item no stroke has begun, and there is nothing to add a point to.
    if (currentLayerLocked(m_Page) || !m_CurItem)
        return;
    // The hand, not the snap targets: small wobbles add no point.
    m_CurItem->newAddNode(&step.scene, 3);
    updateSelection(Ve::SelectionMembership, true);
}

// ---- tools 6, 7 and 9 ----

void VeViewEdit::moveShapeTools(const MoveStep &step)
{
    if (step.drag) {
        dragShape(step);
        return;
    }
    hoverShapeCursor(step);
}

// ---- tool 8 ----

void VeViewEdit::moveTextTool(QMouseEvent *event, const MoveStep &step)
{
    if (isTextItem(m_CurItem)) {
        // Away from a node, a move without a drag falls through to the hover code below; a drag
        // always ends inside this block.
        if (!step.drag) {
            if (m_CurItem->hitNode(m_MousePos)) {
                setCursor(m_CursorMoveNode);
                return;
            }
        } else {
            if (currentLayerLocked(m_Page))
                return;
            if (testFlag(Ve::FlagTextEditor)) {
                QGraphicsView::mouseMoveEvent(event);
                setCursor(m_CursorEdit);
            } else {
                dragTextFrame(step);
            }
            return;
        }
    }
    // The cast gives null for anything that is not a VeItem, so isTextItem() has to be tested
    // before the item is dereferenced.
    VeItem *item = dynamic_cast<VeItem *>(itemAt(m_MousePos, true));
    if (isTextItem(item) && item->isSelected()) {
        // The frame is the upright bounding box in viewport pixels, one pixel smaller on each
        // side: 100 by 40 becomes 98 by 38. On the outermost pixels the plain text cursor stays.
        const QRect frame = mapFromScene(item->sceneShapeRect(false)).boundingRect().adjusted(1, 1, -1, -1);
        if (frame.contains(m_MousePos)) {
            setCursor(m_CursorEdit);
            return;
        }
    }
    setCursor(m_CursorText);
}

// ---- tools 10 and 11 ----

void VeViewEdit::movePipetteTool(const MoveStep &step)
{
    // Shift shows the Get cursor in place of the Set one. A style state outside these three leaves
    // the cursor as it was.
    switch (m_StyleState) {
    case Ve::StylePen:
        setCursor(step.shift ? m_CursorPenGet : m_CursorPenSet);
        break;
    case Ve::StyleBrush:
        setCursor(step.shift ? m_CursorBrushGet : m_CursorBrushSet);
        break;
    case Ve::StyleFont:
        setCursor(step.shift ? m_CursorFontGet : m_CursorFontSet);
        break;
    default:
        break;
    }
}

void VeViewEdit::moveZoomTool(const MoveStep &step)
{
    // The zoom band needs no press flag: a read-only document zooms too.
    if (step.left)
        dragZoomBand();
    else
        setCursor(m_CursorZoom);
}
