// Hover feedback: what lies under the pointer and which cursor shows. The hover also leaves
// what the press and the context menu act on: the item and the guide line under the pointer,
// the mark under the pointer with its turning, and the hit node.
#include "views/VeViewEdit.h"

#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// Which column of the direction table a cursor comes from.
enum DirectionColumn { ScaleColumn, ShearColumn, NodeColumn };

// The square of a round mark, both ends included.
bool inMarkSquare(const QPoint &centre, const QPoint &p)
{
    // Measured in view pixels, so the catch area keeps its size at every zoom.
    return std::abs(p.x() - centre.x()) <= Ve::SIZE_ORIGIN && std::abs(p.y() - centre.y()) <= Ve::SIZE_ORIGIN;
}

} // namespace

bool VeViewEdit::isGroupItem(const VeItem *item) const
{
    return item && item->type() == VeItem::TypeGroup;
}

int VeViewEdit::getTransformRotation(Ve::TransformMark mark, QPointF a, QPointF b) const
{
    // Turns the direction of a mark's edge or diagonal into whole degrees for choosing a cursor.
    // 360 minus the QLineF angle makes it clockwise, then a fixed number of quarter turns per mark
    // comes off. For MarkScaleRight an edge at 270 gives 90, and 90 - 270 = -180 goes into
    // normalizeAngle.
    const double alpha = QLineF(a, b).angle();
    // Relies on the scale and shear marks standing together in the enum; marks outside that range
    // have no direction.
    if (mark < Ve::MarkScaleTopLeft || mark > Ve::MarkShearLeft)
        return 0;
    double v = 360.0 - alpha;
    switch (mark) {
    case Ve::MarkScaleTopLeft:
    case Ve::MarkScaleLeft:
    case Ve::MarkShearRight:
    case Ve::MarkShearLeft:
        v -= 90.0;
        break;
    case Ve::MarkScaleRight:
    case Ve::MarkScaleBottomRight:
        v -= 270.0;
        break;
    case Ve::MarkScaleBottom:
    case Ve::MarkScaleBottomLeft:
        v -= 180.0;
        break;
    default:
        break;
    }
    // The fraction is cut off, not rounded: 29.9 becomes 29.
    return int(Ve::normalizeAngle(v));
}

VeGuideLine *VeViewEdit::guideLineFromPos(const QPointF &pos, bool pointOnly)
{
    if (!m_Page)
        return nullptr;
    const VeGuideLines *lines = m_Page->guideLines();
    if (!lines || !lines->m_Visible)
        return nullptr;
    // Also a limit: a line this far away or farther never becomes the candidate.
    double best = Ve::PAGE_SIZE_MAX;
    VeGuideLine *candidate = nullptr;
    // From the last: on equal distances the later line stays found.
    for (int i = lines->count() - 1; i >= 0; --i) {
        VeGuideLine *line = lines->at(i);
        if (!line)
            continue;
        // With pointOnly a line that is not on top counts by its position point alone, while an
        // on-top line still counts along its length. The callers use this to let items win over
        // the rest of an ordinary line.
        const QPointF nearest =
            (pointOnly && !line->m_Props.onTop) ? line->position() : Ve::catchLine(line->line(), pos);
        const double distance = QLineF(pos, nearest).length();
        if (distance < best) {
            best = distance;
            candidate = line;
        }
    }
    // The catch radius is in view pixels and divided by the scale, so at scale 2 it reaches half
    // as far in the scene. A distance equal to the limit no longer catches.
    if (m_Scale <= 0.0 || best >= (Ve::RADIUS_CATCH + 1) / m_Scale)
        return nullptr;
    return candidate;
}

void VeViewEdit::setGuideLineCursor(VeGuideLine *line)
{
    if (!m_Page || !m_Editable || !line)
        return;
    // Matches moveGuideLine, which leaves a fixed line where it is.
    setCursor(line->m_Props.fixed ? m_CursorFixedGuideline : m_CursorMoveGuideline);
}

void VeViewEdit::setDirectionCursor(int code, int column)
{
    // Codes 0 and 1 have no shear cursor; unknown codes keep the cursor.
    const QCursor *scale[10] = {&m_CursorSizeDiag,    &m_CursorSizeDiag,    &m_CursorSizeVert,   &m_CursorSizeDiag22,
                                &m_CursorSizeDiag45,  &m_CursorSizeDiag67,  &m_CursorSizeHoriz,  &m_CursorSizeDiag112,
                                &m_CursorSizeDiag135, &m_CursorSizeDiag157};
    // The three tables share one code, so an entry must keep its position in all of them; a null
    // entry leaves the cursor as it was.
    const QCursor *shear[10] = {nullptr,
                                nullptr,
                                &m_CursorShearVert,
                                &m_CursorShearDiag22,
                                &m_CursorShearDiag45,
                                &m_CursorShearDiag67,
                                &m_CursorShearHoriz,
                                &m_CursorShearDiag112,
                                &m_CursorShearDiag135,
                                &m_CursorShearDiag157};
    const QCursor *node[10] = {&m_CursorMoveNode,        &m_CursorMoveNodeDiag,    &m_CursorMoveNodeVert,
                               &m_CursorMoveNodeDiag22,  &m_CursorMoveNodeDiag45,  &m_CursorMoveNodeDiag67,
                               &m_CursorMoveNodeHoriz,   &m_CursorMoveNodeDiag112, &m_CursorMoveNodeDiag135,
                               &m_CursorMoveNodeDiag157};
    if (code < 0 || code > 9)
        return;
    const QCursor *cursor = column == ScaleColumn ? scale[code] : column == ShearColumn ? shear[code] : node[code];
    if (cursor)
        setCursor(*cursor);
}

// ---- tool 0 ----

int VeViewEdit::hoverMark()
{
    // The first hit wins: rotate, origin, shear, then scale, so a round mark lying over another
    // one is the one grabbed. Only shear and scale marks write m_MarkDirection.
    const int states = Ve::transformStates;
    if ((states & Ve::TransformRotate) && inMarkSquare(devicePixel(m_RotateDragPos), m_MousePos))
        return Ve::MarkRotate;
    if ((states & Ve::TransformOrigin) && inMarkSquare(devicePixel(m_Origin), m_MousePos))
        return Ve::MarkOrigin;
    const QPointF p(m_MousePos);
    if (states & Ve::TransformShear) {
        const QList<QPolygonF> rects = getShearRects(Ve::SIZE_SHEARRECT, Ve::DELTA_SHEARRECT);
        for (int i = 0; i < rects.size(); ++i) {
            const QPolygonF &poly = rects.at(i);
            // Tests the upright bounding box, so the empty corners around a diamond or a turned
            // square catch the pointer too.
            if (poly.size() >= 4 && poly.boundingRect().contains(p)) {
                // getShearRects returns the edges from the top onward, and the shear marks must
                // follow in that same order in the enum.
                const auto mark = Ve::TransformMark(Ve::MarkShearTop + i);
                m_MarkDirection = getTransformRotation(mark, poly.at(1), poly.at(3));
                return mark;
            }
        }
    }
    if (states & Ve::TransformScale) {
        // Two more than the mark's size makes half the size one larger, a pixel of tolerance on
        // each side.
        const QList<QPolygonF> rects = getScaleRects(Ve::SIZE_SCALERECT + 2, Ve::DELTA_SCALERECT);
        for (int i = 0; i < rects.size(); ++i) {
            const QPolygonF &poly = rects.at(i);
            if (poly.size() >= 2 && poly.boundingRect().contains(p)) {
                // Corners have even indexes and edges odd ones: 0 is the top left corner, 1 the
                // edge after it, up to 7.
                const auto mark = Ve::TransformMark(Ve::MarkScaleTopLeft + i);
                m_MarkDirection = getTransformRotation(mark, poly.at(0), poly.at(1));
                return mark;
            }
        }
    }
    return Ve::MarkNone;
}

void VeViewEdit::hoverSelect(const MoveStep &step)
{
    // While a button is held the mark stays, so a drag that leaves the mark's square does not lose
    // it.
    if (!m_MouseDown) {
        m_TransformMark = Ve::MarkNone;
        m_MarkDirection = 0;
    }
    if (m_Editable && !m_Selection.isEmpty() && m_TransformMark == Ve::MarkNone)
        m_TransformMark = hoverMark();

    const int mark = m_TransformMark;
    if (mark >= Ve::MarkScaleTopLeft && mark <= Ve::MarkShearLeft) {
        const int code = Ve::moveDirection(Ve::TransformMark(mark), m_MarkDirection, !step.shift);
        // Scale marks come before shear marks in the enum, so this one comparison picks the
        // column.
        setDirectionCursor(code, mark <= Ve::MarkScaleLeft ? ScaleColumn : ShearColumn);
        return;
    }
    if (mark == Ve::MarkOrigin) {
        setCursor(m_CursorMoveOrigin);
        return;
    }
    if (mark == Ve::MarkRotate) {
        setCursor(m_CursorRotate);
        return;
    }
    // Leaves before the lookups below, so a drawing that may not be edited gets no item or guide
    // line from here.
    if (!m_Editable) {
        setCursor(m_CursorArrow);
        return;
    }
    // A guide line under the items is caught near its point before the items.
    if (VeGuideLine *line = guideLineFromPos(step.scene, true)) {
        m_HoverGuideLine = line;
        setGuideLineCursor(line);
        return;
    }
    // The cast gives null for a scene item of another class, which then counts as empty page.
    m_HoverItem = dynamic_cast<VeItem *>(itemAt(m_MousePos, true));
    if (m_HoverItem) {
        setCursor(m_CursorSizeAll);
        return;
    }
    // With no item in the way, a guide line is caught along its whole length.
    if (VeGuideLine *line = guideLineFromPos(step.scene, false)) {
        m_HoverGuideLine = line;
        setGuideLineCursor(line);
        return;
    }
    // A page must be shown by now. The range test below rests on the enum order from AreaHeader to
    // AreaFrame.
    const Ve::PageArea area = m_Page->hitTest(step.scene, false);
    setCursor(area >= Ve::AreaHeader && area <= Ve::AreaFrame ? m_CursorBlackArrow : m_CursorArrow);
}

// ---- nodes ----

VeItem *VeViewEdit::hoverNode()
{
    // Reset first because the callers read the index afterwards: -1 means no node. Where nodes of
    // several selected items overlap, the first item in the selection wins.
    m_MoveNodeIdx = -1;
    for (VeItem *item : qAsConst(m_Selection)) {
        if (item->hitNode(m_MousePos))
            return item;
    }
    return nullptr;
}

void VeViewEdit::hoverNodeTools(QMouseEvent *event, const MoveStep &step)
{
    // Must come before hoverNode, which would reset m_MoveNodeIdx and lose the node being dragged.
    if (m_MouseDown && m_NodeItem) {
        // Another button is held: the grabbed node keeps its cursor.
        setDirectionCursor(m_NodeItem->nodeMoveDirection(m_MoveNodeIdx, step.shift), NodeColumn);
        return;
    }
    if (VeItem *item = hoverNode()) {
        m_HoverItem = item;
        setDirectionCursor(item->nodeMoveDirection(m_MoveNodeIdx, step.shift), NodeColumn);
        return;
    }
    if (VeGuideLine *line = guideLineFromPos(step.scene, true)) {
        m_HoverGuideLine = line;
        setGuideLineCursor(line);
        return;
    }
    VeItem *under = dynamic_cast<VeItem *>(itemAt(m_MousePos, true));
    if (m_ToolState == Ve::ToolNode) {
        // Returns without setting m_HoverItem, as the event goes on to the text instead.
        if (isTextItem(m_CurItem) && under == m_CurItem) {
            // The text being edited shows its own cursor.
            QGraphicsView::mouseMoveEvent(event);
            return;
        }
        m_HoverItem = under;
        if (under) {
            bool curve = false;
            // Asks the selected items, not the one under the pointer: the curve cursor shows if
            // any of them is hit here, even beneath another item.
            for (VeItem *item : qAsConst(m_Selection)) {
                if (item->hitCurve(m_MousePos)) {
                    curve = true;
                    break;
                }
            }
            setCursor(curve ? m_CursorMoveCurve : m_CursorNode);
            return;
        }
        // Reached with nothing under the pointer, so here the whole line may catch; the result may
        // be null.
        m_HoverGuideLine = guideLineFromPos(step.scene, false);
        if (m_HoverGuideLine)
            setGuideLineCursor(m_HoverGuideLine);
        else
            setCursor(m_CursorNoNode);
        return;
    }
    m_HoverItem = under;
    if (isTextItem(under)) {
        setCursor(m_CursorEdit);
        return;
    }
    // A group does not stop here: m_HoverItem keeps it while the search goes on to the guide
    // lines. If both are set, contextMenuEvent puts the guide line first.
    if (under && !isGroupItem(under)) {
        setCursor(m_CursorNoNode);
        return;
    }
    m_HoverGuideLine = guideLineFromPos(step.scene, false);
    if (m_HoverGuideLine)
        setGuideLineCursor(m_HoverGuideLine);
    else
        setCursor(m_CursorNoEdit);
}

// ---- tools 6, 7 and 9 ----

void VeViewEdit::hoverShapeCursor(const MoveStep &step)
{
    // A node held by the press is taken as it is; hoverNode would reset the index that goes with
    // it.
    VeItem *item = nullptr;
    if (m_MouseDown && m_NodeItem)
        item = m_NodeItem;
    else
        item = hoverNode();
    // Read after hoverNode, which rewrites it.
    const int index = m_MoveNodeIdx;
    if (!item || index < 0) {
        // Away from a node the cursor announces the shape to be drawn: circle or square without
        // Shift, free ellipse or rectangle with it. Pictures ignore Shift.
        if (m_ToolState == Ve::ToolPicture)
            setCursor(m_CursorCreatePixmap);
        else if (m_ToolState == Ve::ToolEllipse)
            setCursor(step.shift ? m_CursorCreateEllipse : m_CursorCreateCircle);
        else
            setCursor(step.shift ? m_CursorCreateRect : m_CursorCreateSquare);
        return;
    }
    const int type = item->type();
    // Indexes 0 to 7 of ellipses and rectangles get the zoom cursors; higher indexes and other
    // item types get the plain node cursor.
    if (index >= 8 || (type != VeItem::TypeEllipse && type != VeItem::TypeRect)) {
        setCursor(m_CursorMoveNode);
        return;
    }
    // Even handles are the corners: without Shift they keep the proportions.
    const bool even = index % 2 == 0 && !step.shift;
    // On an ellipse, handle 2 without Shift shows the circle cursor; handle 3, or handle 2 with
    // Shift, shows the ellipse cursor.
    if (type == VeItem::TypeEllipse)
        setCursor(even ? m_CursorZoomCircle : m_CursorZoomEllipse);
    else
        setCursor(even ? m_CursorZoomSquare : m_CursorZoomRect);
}
