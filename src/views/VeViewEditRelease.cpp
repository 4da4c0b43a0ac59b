// The mouse release, the end of every gesture: the items push the commands of what the
// gesture did, new items are finished or begun, styles are picked or assigned, the zoom
// band and the placements act, and the press's macro closes.
#include "views/VeViewEdit.h"

#include "core/VeGeometry.h"
#include "items/VeItem.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "items/VeLinks.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"

#include <QCursor>
#include <QMouseEvent>
#include <QRubberBand>

#include <cmath>

namespace {

// A band this small in both directions is a click.
bool isClickBand(const QRect &band)
{
    // Both sides must be small: a band of 2 by 40 pixels still counts as a band.
    return band.width() <= 2 && band.height() <= 2;
}

} // namespace

// Clears the drag state, offers the release to releaseTagLabel, then lets the active tool finish
// its gesture. When releaseTagLabel returns true, both the tool's part and releaseEnding are
// skipped.
void VeViewEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_Page)
        return;
    // The press happened outside the view.
    if (!m_MouseDown)
        return;
    m_Flags &= ~(Ve::FlagMoved | Ve::FlagDragging);
    m_Cursor = nullptr;
    m_MouseDown = false;
    event->accept();
    if (releaseTagLabel())
        return;

    switch (m_ToolState) {
    case Ve::ToolSelect:
        releaseSelect(event);
        break;
    case Ve::ToolNode:
    case Ve::ToolEditText:
        releaseNodes(event);
        break;
    case Ve::ToolLine:
    case Ve::ToolCurve:
        releaseLine(event);
        break;
    case Ve::ToolFreehand:
        if (m_Editable && isLayerAccessible(false) && m_CurItem) {
            // The stroke follows the hand: the last point is not snapped.
            const QPointF p = mapToScene(m_MousePos);
            m_CurItem->newAddNode(&p, 0);
            clearCurItem();
        }
        break;
    case Ve::ToolRect:
    case Ve::ToolEllipse:
        // With no item under construction the gesture moved nodes of selected items, so those
        // moves are completed instead.
        if (releaseCreates(event)) {
            if (m_CurItem)
                clearCurItem();
            else
                moveNodesDoneSelection();
        }
        break;
    case Ve::ToolText:
        releaseText(event);
        break;
    case Ve::ToolPicture:
        if (releaseCreates(event)) {
            if (!m_CurItem) {
                moveNodesDoneSelection();
            } else {
                // The picture is finished before the tool changes; unlike rectangles and ellipses,
                // one picture leads back to the select tool.
                clearCurItem();
                requestSelectTool();
            }
        }
        break;
    case Ve::ToolPipette:
        releasePipette();
        break;
    case Ve::ToolZoom:
        if (event->button() == Qt::LeftButton)
            releaseZoom();
        break;
    case Ve::ToolPaste:
    case Ve::ToolDuplicate:
        releasePlace(event);
        break;
    default:
        break;
    }
    // Reached even when a tool's handler returned early, so the macro and the press state are
    // cleaned up for ignored buttons too.
    releaseEnding();
}

// The common condition for placing something new; the second release of a double click is
// rejected, so it does not create another item.
bool VeViewEdit::releaseCreates(QMouseEvent *event)
{
    return m_Editable && isLayerAccessible(false) && event->button() == Qt::LeftButton
        && !testFlag(Ve::FlagDoubleClick);
}

void VeViewEdit::requestSelectTool()
{
    if (m_ToolState == Ve::ToolSelect)
        return;
    emitToolState(Ve::ToolSelect);
    updateCursor();
}

void VeViewEdit::moveNodesDoneSelection()
{
    // The loop walks a copy, so that a rebuild of m_Selection during moveNodesDone cannot disturb
    // it.
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        item->moveNodesDone();
}

// A press without a drag ends here and makes no transformDone call.
void VeViewEdit::transformDoneSelection()
{
    if (!m_DragStarted)
        return;
    const QList<VeItem *> items = m_Selection;
    for (VeItem *item : items)
        item->transformDone(true);
}

// ---- tool 0: select and transform ----

void VeViewEdit::releaseSelect(QMouseEvent *event)
{
    if (!m_Editable || event->button() != Qt::LeftButton || testFlag(Ve::FlagDoubleClick))
        return;
    // The branches are tried in order and the first match decides: reference point, other handle,
    // guide line, pressed item, rubber band.
    if (m_TransformMark == Ve::MarkOrigin) {
        if (m_DragStarted && m_Selection.size() == 1)
            m_Selection.first()->transformDone(true);
        // Empty flags recompute the rectangles only. SelectionGeometry would derive m_Origin anew
        // and, with several items selected, could discard the point just dragged.
        updateSelection(VeSelectionChangeFlags(), true);
    } else if (m_TransformMark != Ve::MarkNone) {
        transformDoneSelection();
        // One item supplies its own origin after the transformation. For several items the
        // geometry flag is left out, so the reference point stays where it is instead of jumping
        // to the centre.
        updateSelection(m_Selection.size() == 1
                            ? VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry
                            : VeSelectionChangeFlags(Ve::SelectionMembership),
                        true);
    } else if (m_GuideLine) {
        doneMoveGuideLine(m_GuideLine);
        m_GuideLine = nullptr;
    } else if (m_PressItem) {
        transformDoneSelection();
        updateSelection(VeSelectionChangeFlags(), true);
        m_Flags &= ~Ve::FlagDrawDragged;
    } else if (testFlag(Ve::FlagBandItems)) {
        m_RubberBand->hide();
        // The geometry of a hidden band is still readable. A click on empty ground without Ctrl
        // clears the selection; with Ctrl the selection is kept.
        if (!testFlag(Ve::FlagCtrl) && isClickBand(m_RubberBand->geometry()))
            clearSelection(true);
        if (testFlag(Ve::FlagCtrl)) {
            m_OldSelection.clear();
            m_OldShapeRect = QRectF();
            m_OldBoundRect = QRectF();
        }
        m_BandItems.clear();
        // Both flags are set, so the list is read again from the scene and the origin is derived
        // from the result.
        updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, true);
        m_Flags &= ~Ve::FlagDrawDragged;
    }
    m_RotateHandle = m_RotateDragPos;
    invalidate();
    clearCurItem();
}

// ---- tools 1 and 2: edit nodes and edit text ----

void VeViewEdit::releaseNodes(QMouseEvent *event)
{
    if (!m_Editable)
        return;
    // The right button can end a node drag but nothing else; guide lines, the text editor and
    // bands wait for the left button.
    if (event->button() == Qt::RightButton) {
        if (testFlag(Ve::FlagNodeDrag)) {
            moveNodesDoneSelection();
            updateSelection(Ve::SelectionMembership, true);
            m_Flags &= ~Ve::FlagNodeDrag;
        }
        return;
    }
    if (event->button() != Qt::LeftButton || testFlag(Ve::FlagDoubleClick))
        return;

    if (m_GuideLine) {
        doneMoveGuideLine(m_GuideLine);
        m_GuideLine = nullptr;
    } else if (testFlag(Ve::FlagTextEditor)) {
        // The base class passes the release on to the scene, which an embedded text editor needs
        // to end its own mouse handling.
        QGraphicsView::mouseReleaseEvent(event);
        m_Flags &= ~Ve::FlagTextEditor;
    } else if (testFlag(Ve::FlagNodeDrag)) {
        moveNodesDoneSelection();
        updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, true);
        m_Flags &= ~Ve::FlagNodeDrag;
    } else if (testFlag(Ve::FlagCurveDrag) && m_NodeItem) {
        // A curve drag concerns m_NodeItem alone, whereas a node drag is completed for the whole
        // selection.
        m_NodeItem->moveNodesDone();
        updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, true);
        m_Flags &= ~Ve::FlagCurveDrag;
    } else {
        releaseNodeBand();
    }

    // Releasing on an item that is neither text nor group leaves text editing for the node tool.
    // This relies on m_PressItem, which releaseEnding clears only afterwards.
    if (m_ToolState == Ve::ToolEditText && m_PressItem && m_PressItem->type() != VeItem::TypeText
        && m_PressItem->type() != VeItem::TypeGroup) {
        emitToolState(Ve::ToolNode);
        updateCursor();
    }
}

// Finishes a band over items or over nodes, treating a tiny band as a click, then chooses the
// current node again and rebuilds the selection.
void VeViewEdit::releaseNodeBand()
{
    const bool click = isClickBand(m_RubberBand->geometry());
    const bool ctrl = testFlag(Ve::FlagCtrl);
    if (testFlag(Ve::FlagBandItems)) {
        m_RubberBand->hide();
        if (!ctrl && click && !m_Selection.isEmpty())
            clearSelection(false);
    } else if (testFlag(Ve::FlagBandNodes)) {
        m_RubberBand->hide();
        const bool nodesAtPress = testFlag(Ve::FlagNodesSelected);
        // A plain click with no nodes selected at the press clears the selection on empty ground,
        // or selects the pressed item if it was not selected yet.
        if (!ctrl && !nodesAtPress && click) {
            if (!m_Selection.isEmpty() && !m_PressItem)
                clearSelection(false);
            else if (m_PressItem && !isSelected(m_PressItem))
                setSelection(m_PressItem);
        }
        // If nodes were selected at the press, a click drops only these and keeps the items
        // selected; a further click on empty ground then clears the items.
        if (nodesAtPress && !ctrl && click)
            clearSelectedNodes(true);
    }
    updateSelNodeIdx();
    updateRefNodeIdx();
    m_HitNodeIdx = -1;
    updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, true);
}

// ---- tools 3 and 4: line and curve ----

void VeViewEdit::releaseLine(QMouseEvent *event)
{
    if (!m_Editable || !isLayerAccessible(false))
        return;
    // Another button or a double click finishes the line being drawn.
    if (event->button() != Qt::LeftButton || testFlag(Ve::FlagDoubleClick)) {
        clearCurItem();
        return;
    }
    // While a line is under construction, a left release must not begin a second one.
    if (m_CurItem)
        return;
    const QPointF local = event->localPos();
    // Floor after adding 0.5 rounds to the nearest pixel on both sides of zero: -2.7 becomes -3,
    // where a plain cast of -2.2 would give -2.
    m_PressPos = QPoint(int(std::floor(local.x() + 0.5)), int(std::floor(local.y() + 0.5)));
    VeItem *item = new VeItemPolygon(0);
    setCurItem(item);
    item->newInit(snapPoint(mapToScene(m_PressPos)));
    // clearCurItem resets this flag and releases the application's wait cursor when the line ends.
    m_WaitCursor = true;
}

// ---- tool 8: write text ----

void VeViewEdit::releaseText(QMouseEvent *event)
{
    if (!m_Editable || !isLayerAccessible(false))
        return;
    if (testFlag(Ve::FlagTextEditor)) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || testFlag(Ve::FlagDoubleClick))
        return;
    if (isTextItem(m_CurItem)) {
        // The press grabbed a handle of the text's frame.
        m_CurItem->moveNodesDone();
        // Going on from here would finish the text being written and start another.
        return;
    }
    // A text still under construction is finished first, because m_CurItem holds only one item.
    clearCurItem();
    VeItem *item = new VeItemText(0);
    setCurItem(item);
    item->newInit(snapPoint(mapToScene(m_PressPos)));
    updateSelection(VeSelectionChangeFlags(), true);
}

// ---- tool 10: pick and assign attributes ----

void VeViewEdit::releasePipette()
{
    if (!m_Editable)
        return;
    // The item is looked up at the press position, so a small slip before the release does not
    // change the target. Scene items that are not a VeItem give null.
    VeItem *item = dynamic_cast<VeItem *>(itemAt(m_PressPos, false));
    m_PressItem = item;
    if (!item)
        return;
    // With Shift the style is taken from the item into the view's current font, brush or pen; the
    // item stays unchanged and no macro is opened.
    if (testFlag(Ve::FlagShift)) {
        if (m_StyleState == Ve::StyleFont && item->hasFont()) {
            m_CurFont = item->font();
            emit fontChanged();
        } else if (m_StyleState == Ve::StyleBrush && item->hasBrush()) {
            m_CurBrush = item->brush();
            emit brushChanged();
        } else if (m_StyleState == Ve::StylePen && item->hasPen()) {
            m_CurPen = item->pen();
            emit penChanged();
        }
        return;
    }
    // Repeated clicks on one item merge into one undo step.
    if (item != m_PickItem)
        ++VeCommand::sm_CmdId;
    // Remembered for the next click: after some other item, clicking A, A, B raises sm_CmdId at
    // the first and third click, so the two steps on A can merge.
    m_PickItem = item;
    setView();
    if (m_StyleState == Ve::StyleFont) {
        beginMacro(tr("Schriftattribute ändern"), true);
        item->fontCommand(m_CurFont);
    } else if (m_StyleState == Ve::StyleBrush) {
        beginMacro(tr("Füllattribute ändern"), true);
        item->brushCommand(m_CurBrush);
    } else if (m_StyleState == Ve::StylePen) {
        beginMacro(tr("Linienattribute ändern"), true);
        item->penCommand(m_CurPen);
    } else {
        // The setView above has to be balanced on this path too.
        clearView();
        return;
    }
    endMacro();
    clearView();
    setModified();
}

// ---- tool 11: zoom ----

void VeViewEdit::releaseZoom()
{
    m_RubberBand->hide();
    const QRect band = m_RubberBand->geometry();
    // One short side is enough here, unlike in isClickBand: a band of 100 by 3 pixels makes a
    // single zoom step at the cursor, which Shift reverses.
    if (band.width() <= 3 || band.height() <= 3) {
        const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
        zoomWheel(pos, testFlag(Ve::FlagShift) ? -1 : 1);
        return;
    }
    // The band lies in its parent's coordinates.
    const QPoint offset = viewport()->mapTo(m_RubberBand->parentWidget(), QPoint(0, 0));
    // mapToScene expects viewport coordinates: with the viewport at (20,10) in the parent, a band
    // at (120,60) moves to (100,50).
    zoomRect(mapToScene(band.translated(-offset)).boundingRect());
}

// ---- tools 12 and 13: place the clipboard or a duplicate ----

void VeViewEdit::releasePlace(QMouseEvent *event)
{
    if (!releaseCreates(event))
        return;
    // The placement goes by the snapped press position, not by where the button was released.
    const QPointF p = snapPoint(mapToScene(m_PressPos));
    if (m_ToolState == Ve::ToolPaste)
        paste(p);
    else
        duplicate(p);
    // With Shift the tool stays for further placements.
    if (!testFlag(Ve::FlagShift))
        requestSelectTool();
}

// ---- after every tool ----

void VeViewEdit::releaseEnding()
{
    if (m_MacroDepth > 0)
        endMacro();
    // A drag that made no step leaves the lines that followed it as they were.
    VeLinks::endFollow();
    m_DragStarted = false;
    // The pressed item becomes the hovered one before the pointer is cleared, so this order
    // matters.
    m_HoverItem = m_PressItem;
    m_PressItem = nullptr;
    if (testFlag(Ve::FlagAutoScrolled)) {
        updateSceneRect(true);
        m_Flags &= ~Ve::FlagAutoScrolled;
    }
    // A cursor chosen again during the release replays a move: it leaves no gesture bits.
    m_Flags &= ~(Ve::FlagShift | Ve::FlagCtrl | Ve::FlagDoubleClick | Ve::FlagMoved | Ve::FlagDragging);
    // While an item is still being drawn, the signal for the finished gesture is held back.
    if (!m_CurItem)
        emit selectionSizeChanged(false, &m_MousePos);
}

// Settles the command prepared for a guide line drag: it is pushed if the line really moved,
// otherwise discarded. m_GuideLineCommand is null afterwards in both cases.
void VeViewEdit::doneMoveGuideLine(VeGuideLine *line)
{
    if (!m_Page || !m_Editable || !line)
        return;
    const QPointF delta = line->position() - m_GuideLinePos;
    // The tolerance absorbs rounding, so a line dragged back to its start adds no undo step.
    const bool moved = std::abs(delta.x()) > 1e-12 || std::abs(delta.y()) > 1e-12;
    if (!line->m_Props.fixed && moved) {
        VeCommand *command = m_GuideLineCommand;
        // The member is cleared before the push, so the view keeps no pointer to a command it has
        // handed over.
        m_GuideLineCommand = nullptr;
        pushCommand(command, false);
        invalidateGuideLine(line);
        setModified();
        return;
    }
    invalidateGuideLine(line);
    // A command that belongs to a macro is left to that macro; deleting it here would leave the
    // macro with a dangling pointer.
    if (m_GuideLineCommand && !m_GuideLineCommand->parentMacro())
        delete m_GuideLineCommand;
    m_GuideLineCommand = nullptr;
}

// Keeps a current node that is already set. Otherwise it takes the selected node with the highest
// index in the last item of the list that has one, which is the uppermost by z.
void VeViewEdit::updateSelNodeIdx()
{
    if (m_SelNodeIdx >= 0)
        return;
    for (int i = m_Selection.size() - 1; i >= 0; --i) {
        VeItem *item = m_Selection.at(i);
        for (int n = item->nodeCount() - 1; n >= 0; --n) {
            if (item->isNodeSelected(n)) {
                m_SelNodeIdx = n;
                m_NodeItem = item;
                return;
            }
        }
    }
    // With no node selected, the first item's default node serves; an empty selection leaves the
    // index negative.
    if (!m_Selection.isEmpty()) {
        m_NodeItem = m_Selection.first();
        m_SelNodeIdx = m_NodeItem->defSelNodeIndex();
    }
}
