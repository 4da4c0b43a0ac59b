// Drawing a path click by click or freehand, and editing its nodes in the node tool.
#include "items/VeItemPolygon.h"

#include "core/VeUnits.h"
#include "items/VeCrossingCache.h"
#include "items/VeLinks.h"

namespace {

// A cubic takes three elements: a CurveToElement for its first control point, then two data
// elements for the second control point and the end. The bound i + 2 makes sure all three exist,
// so in a path of 4 elements only index 1 can pass.
bool isCubicStart(const VePainterPath &path, int i)
{
    return i >= 0 && i + 2 < path.elementCount() && path.elementAt(i).type == QPainterPath::CurveToElement;
}

} // namespace

// ---- interactive creation ----

void VeItemPolygon::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    VeItemShape::newInit(pos);
    m_Path.forceLineTo(0, 0, 0);
    // The last element is the one newMoveNode will place, so its index is stored as the move node
    // as soon as it exists.
    setEditViewMoveNodeIdx(m_Path.elementCount() - 1);
}

void VeItemPolygon::newMoveNode(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    const int index = editViewMoveNodeIdx();
    if (index < 0 || index >= m_Path.elementCount())
        return;
    VeCrossingCache::noteChange(this);
    // The graphics scene must hear of the change while boundingRect() still gives the old area, so
    // this comes before the path is touched.
    prepareGeometryChange();
    m_Path.setPositionAt(index, mapFromScene(pos), true);
    newNodeDone();
}

// A position means a freehand stroke, a null pointer a clicked node. The view's node indices are
// refreshed in both cases, even if the stroke was too short to add anything.
void VeItemPolygon::newAddNode(const QPointF *pos, int distance)
{
    if (!sm_ViewEdit || m_Path.isEmpty())
        return;
    const QPointF last = m_Path.positionAt(m_Path.elementCount() - 1);
    if (pos) {
        // Freehand strokes take a node only after a move of more than the distance.
        const QPointF q = mapFromScene(*pos);
        // The distance is checked per axis in item coordinates, not along the diagonal. With a
        // distance of 5, a move of (4, 4) adds nothing while (6, 0) adds a node.
        if (qAbs(q.x() - last.x()) > distance || qAbs(q.y() - last.y()) > distance) {
            VeCrossingCache::noteChange(this);
            prepareGeometryChange();
            m_Path.lineTo(q, 0);
        }
    } else {
        VeCrossingCache::noteChange(this);
        prepareGeometryChange();
        // The new node lies exactly on the last one. QPainterPath::lineTo ignores a point equal to
        // the current position, so the forced variant is used to get a separate element.
        m_Path.forceLineTo(last.x(), last.y(), 0);
    }
    newNodeDone();
}

// The last node follows the pointer; the one before it is the reference node.
void VeItemPolygon::newNodeDone()
{
    const int count = m_Path.elementCount();
    setEditViewNodeItem(this);
    setEditViewSelNodeIdx(count - 1);
    setEditViewRefNode(this, count - 2);
    setModified();
}

bool VeItemPolygon::newDone()
{
    if (!sm_ViewEdit)
        return false;
    const int tool = editViewTool();
    VePainterPath path;
    if (tool == Ve::ToolFreehand) {
        path = m_Path.simplifyPath(10);
    } else if (!m_Path.isEmpty()) {
        // The node that followed the pointer is dropped.
        path.moveTo(m_Path.positionAt(0), 0);
        // The bound leaves out the last element. Three clicked nodes plus the pointer node make 4
        // elements, and the loop copies 1 and 2 after the start.
        for (int i = 1; i < m_Path.elementCount() - 1; ++i)
            path.lineTo(m_Path.positionAt(i), 0);
        if (tool == Ve::ToolCurve) {
            path = path.lineToCurve(true);
            path.setNodeFlags(0, VePainterPath::NodeSelected);
        }
    }
    // Without a second clicked node the path keeps a single node and is not valid: the
    // drawing is dropped rather than kept up to where the pointer was.
    if (tool != Ve::ToolFreehand || path.elementCount() > 1) {
        VeCrossingCache::noteChange(this);
        prepareGeometryChange();
        m_Path = path;
    }
    if (isValid() && editViewFlag(Ve::FlagDoubleClick)) {
        // A double click ends the drawing closed, filled with the current brush.
        m_Path.closeSubpath();
        if (tool == Ve::ToolCurve) {
            // The first conversion ran on the open path. Closing comes afterwards, so the curve
            // tool converts once more with the closed path.
            m_Path = m_Path.lineToCurve(true);
            m_Path.setNodeFlags(0, VePainterPath::NodeSelected);
        }
        editViewTakeBrush(this);
    }
    // The indices left from drawing may lie beyond the end of the rebuilt path, so they are set
    // back to its beginning.
    setEditViewMoveNodeIdx(0);
    setEditViewHitNodeIdx(0);
    setEditViewRefNode(this, 1);
    setEditViewNodeItem(this);
    // Ends drawn onto connection points are glued; the create command keeps the links.
    if (isValid())
        VeLinks::linkEnds(this);
    return VeItem::newDone();
}

// ---- hits ----

bool VeItemPolygon::hitElement(int index, const QPoint &pixel) const
{
    // The test is made in view pixels, so a node is equally easy to hit at any zoom. QRect
    // includes both corners: with s = 3 and a node at pixel 20, the pixels 15 to 24 count as a
    // hit.
    const QPoint p = editViewPixel(mapToScene(m_Path.positionAt(index)));
    const int s = Ve::SIZE_NODERECT;
    // The drawn mark grown by two pixels on every side.
    return QRect(QPoint(p.x() - s - 2, p.y() - s - 2), QPoint(p.x() + s + 1, p.y() + s + 1)).contains(pixel);
}

bool VeItemPolygon::hitBezierNode(int index, const QPoint &pixel) const
{
    return m_Path.isBezierNode(index) && hitElement(index, pixel);
}

bool VeItemPolygon::hitLineNode(int index, const QPoint &pixel) const
{
    return index >= 0 && index < m_Path.elementCount() && !m_Path.isBezierNode(index) && hitElement(index, pixel);
}

// Usually the control points lie within two elements of k. On a closed subpath the start and close
// nodes are one corner, so the search wraps around. For two cubics at 0 to 6, n is 7: k = 6 also
// tries 2 and 1, and k = 0 also tries 4 and 5. Candidates can fall outside the path, and
// isBezierNode is the filter for them. hitNode takes the first match, so the order decides when
// control points overlap.
QList<int> VeItemPolygon::controlPointsOf(int k) const
{
    QList<int> candidates = {k + 1, k - 1, k + 2, k - 2};
    const int n = m_Path.subPathCount(k);
    if (m_Path.isCloseNode(k))
        candidates << k - n + 3 << k - n + 2;
    if (m_Path.isOpenNode(k) && m_Path.isCloseNode(k + n - 1))
        candidates << k + n - 3 << k + n - 2;
    QList<int> result;
    for (int c : qAsConst(candidates)) {
        if (m_Path.isBezierNode(c))
            result << c;
    }
    return result;
}

bool VeItemPolygon::hitNode(const QPoint &pixel) const
{
    if (!sm_ViewEdit)
        return false;
    const int count = m_Path.elementCount();
    const int k = editViewHitNodeIdx();
    if (!editViewFlag(Ve::FlagCtrl) && !editViewFlag(Ve::FlagMultiNodes) && k >= 0 && k < count) {
        // Control points are tried before nodes, so one lying on a node can still be grabbed. Only
        // the move index changes: the hit index stays on the node they belong to, which
        // moveNodesInit then selects.
        for (int c : controlPointsOf(k)) {
            if (hitBezierNode(c, pixel)) {
                setEditViewMoveNodeIdx(c);
                return true;
            }
        }
    }
    // Searching backwards gives later nodes precedence. Where the start and close nodes of a
    // closed path coincide, the close node is found, and that is the one whose move carries the
    // start along.
    for (int i = count - 1; i >= 0; --i) {
        if (hitLineNode(i, pixel)) {
            setEditViewMoveNodeIdx(i);
            setEditViewHitNodeIdx(i);
            return true;
        }
    }
    return false;
}

double VeItemPolygon::curveCatchWidth() const
{
    const double scale = viewScale();
    // The pixel width is divided by the zoom to give scene units: a catch radius of 4 at scale 2
    // gives 9 / 2 = 4.5, plus catchWidth(). A scale of zero leaves only catchWidth() and avoids
    // the division.
    return (scale > 0 ? (2 * Ve::RADIUS_CATCH + 1) / scale : 0.0) + catchWidth();
}

bool VeItemPolygon::hitCurve(const QPoint &pixel) const
{
    if (!sm_ViewEdit)
        return false;
    const int i = m_Path.hitTest(mapFromScene(editViewToScene(pixel)), curveCatchWidth());
    // Straight segments are never grabbed.
    if (i <= 0 || !m_Path.isBezierNode(i - 1))
        return false;
    setEditViewHitCurveIdx(i);
    return true;
}

// ---- node selection ----

void VeItemPolygon::selNodes(const QRect &band)
{
    if (!sm_ViewEdit)
        return;
    const bool ctrl = editViewFlag(Ve::FlagCtrl);
    // The rubber band flag marks nodes selected by the band itself. When the band shrinks, only
    // these lose their selection again, while nodes selected earlier stay. With Ctrl held, nodes
    // the band has left stay selected too.
    for (int i = 0; i < m_Path.elementCount(); ++i) {
        if (m_Path.isBezierNode(i))
            continue;
        const bool inside = band.contains(editViewPixel(mapToScene(m_Path.positionAt(i))));
        if (inside && !m_Path.testNodeFlags(i, VePainterPath::NodeSelected))
            m_Path.setNodeFlags(i, VePainterPath::NodeSelected | VePainterPath::NodeRubberBand);
        else if (!inside && !ctrl && m_Path.testNodeFlags(i, VePainterPath::NodeRubberBand))
            m_Path.clearNodeFlags(i, VePainterPath::NodeSelected);
    }
    update();
}

// With all false, the hit node survives if it belongs to this item and is selected.
void VeItemPolygon::clearNodeSel(bool all)
{
    int keep = -1;
    const int k = editViewHitNodeIdx();
    if (!all && editViewNodeItem() == this && m_Path.testNodeFlags(k, VePainterPath::NodeSelected))
        keep = k;
    for (int i = 0; i < m_Path.elementCount(); ++i) {
        if (i != keep)
            m_Path.clearNodeFlags(i, VePainterPath::NodeSelected);
    }
    update();
}

void VeItemPolygon::testNodeSel(int &c1, int &c2, int &c3, int &c4, int &c5, int &c6, int &c7, int &c8, int &c9)
{
    int n[9] = {};
    m_Path.testSel(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    // The counts are added to the caller's values, so calls on several items build up a total.
    c1 += n[0];
    c2 += n[1];
    c3 += n[2];
    c4 += n[3];
    c5 += n[4];
    c6 += n[5];
    c7 += n[6];
    c8 += n[7];
    c9 += n[8];
}

// ---- drags ----

void VeItemPolygon::moveNodesInit(const QPoint &pixel)
{
    if (!sm_ViewEdit)
        return;
    // The snapshot is taken before this press changes the selection. That is why moveSelectedNodes
    // reads positions from the snapshot but selection flags from the current path.
    createSave();
    initAdjustOrigin();
    bool anySelected = false;
    for (int i = 0; i < m_Path.elementCount(); ++i) {
        m_Path.clearNodeFlags(i, VePainterPath::NodeRubberBand);
        anySelected = anySelected || m_Path.testNodeFlags(i, VePainterPath::NodeSelected);
    }
    if (anySelected)
        setEditViewFlags(Ve::FlagNodesSelected);
    // The first item that claims the press keeps it.
    if (editViewNodeItem())
        return;
    const bool ctrl = editViewFlag(Ve::FlagCtrl);
    if (hitNode(pixel)) {
        setEditViewNodeItem(this);
        const int move = editViewMoveNodeIdx();
        // The press may be a few pixels off the node, so the start is set to the node's own scene
        // position.
        if (move >= 0 && move < m_Path.elementCount())
            setEditViewMoveStart(mapToScene(m_Path.positionAt(move)));
        const int k = editViewHitNodeIdx();
        if (ctrl) {
            m_Path.toggleNodeFlags(k, VePainterPath::NodeSelected);
        } else if (!m_Path.testNodeFlags(k, VePainterPath::NodeSelected)) {
            m_Path.setNodeFlags(k, VePainterPath::NodeSelected);
            // This flag records that the press itself selected the node, as opposed to one that
            // was selected before.
            setEditViewFlags(Ve::FlagNodeNewSel);
        }
        if (!ctrl && m_Path.testNodeFlags(k, VePainterPath::NodeSelected))
            setEditViewFlags(Ve::FlagNodeDrag);
    } else if (hitCurve(pixel) && editViewItemAt(pixel) == this) {
        // The grabbed place is kept as a curve parameter, which moveNodesDo passes to dragCurve
        // for the whole drag.
        sm_Percent = m_Path.percentAtPoint(mapFromScene(editViewToScene(pixel)), curveCatchWidth());
        setEditViewNodeItem(this);
        setEditViewFlags(Ve::FlagCurveDrag);
    } else {
        return;
    }
    // The node command of this press never merges with the previous one.
    ++VeCommand::sm_CmdId;
    update();
}

// The snapshot must exist, which the callers check. The displacement is read back from the path
// after the move.
QPointF VeItemPolygon::placeFromSave(int index, const QPointF &delta)
{
    const QPointF saved = savedPath()->positionAt(index);
    m_Path.setPositionAt(index, mapFromScene(mapToScene(saved) + delta), true);
    return mapToScene(m_Path.positionAt(index)) - mapToScene(saved);
}

QPointF VeItemPolygon::moveNode(int index, const QPointF &delta, bool snap, bool bound)
{
    const VePainterPath *saved = savedPath();
    if (!saved || index < 0 || index >= saved->elementCount())
        return QPointF();
    // The delta is a direction, not a point, so the mapped origin is subtracted to remove the
    // item's position. For an unrotated item at (100, 50), a delta of (10, 0) maps to (-90, -50);
    // minus (-100, -50) that is (10, 0) again.
    QPointF p = saved->positionAt(index) + mapFromScene(delta) - mapFromScene(QPointF(0, 0));
    if (snap)
        p = snapPoint(p);
    if (bound)
        p = sceneBoundPoint(p);
    m_Path.setPositionAt(index, p, true);
    // After snapping, the displacement can differ from the delta. moveAttached uses this value, so
    // the control points keep their offset from the node.
    return mapToScene(p) - mapToScene(saved->positionAt(index));
}

// For cubics at 0 to 6, node 3 takes its control points 2 and 4 along. If the subpath is closed,
// node 6 takes 5, and also the start node 0 with its control point 1, so the outline stays joined.
void VeItemPolygon::moveAttached(int i, int start, const QPointF &d)
{
    const VePainterPath &saved = *savedPath();
    const bool endsCubic = i >= 1 && saved.isBezierNode(i - 1);
    if (endsCubic)
        placeFromSave(i - 1, d);
    if (isCubicStart(saved, i + 1))
        placeFromSave(i + 1, d);
    if (saved.isCloseNode(i) && start >= 0) {
        placeFromSave(start, d);
        if (endsCubic && isCubicStart(saved, start + 1))
            placeFromSave(start + 1, d);
    }
}

bool VeItemPolygon::moveSelectedNodes(const std::function<QPointF(int)> &place)
{
    const VePainterPath &saved = *savedPath();
    bool found = false;
    int start = -1;
    for (int i = 0; i < saved.elementCount() && i < m_Path.elementCount(); ++i) {
        if (saved.isBezierNode(i))
            continue;
        // Each subpath begins with a move element, so start is always the start node of the
        // subpath that i lies in.
        if (saved.elementAt(i).isMoveTo())
            start = i;
        if (!m_Path.testNodeFlags(i, VePainterPath::NodeSelected))
            continue;
        found = true;
        moveAttached(i, start, place(i));
    }
    return found;
}

// The delta covers the whole drag so far, and each call computes from the snapshot, so rounding
// and snapping do not add up. A grabbed curve segment comes first, then a single control point,
// then the selected nodes.
bool VeItemPolygon::moveNodesDo(const QPointF &delta)
{
    const VePainterPath *saved = savedPath();
    if (!m_Save || !sm_ViewEdit || !saved)
        return false;
    VeCrossingCache::noteChange(this);
    prepareGeometryChange();
    const bool nodeItem = editViewNodeItem() == this;
    const int curve = editViewHitCurveIdx();
    if (editViewFlag(Ve::FlagCurveDrag) && nodeItem && curve > 0 && curve < saved->elementCount()) {
        m_Path = saved->dragCurve(curve, sm_Percent, mapFromScene(delta));
        setCommandId(VeCommand::CmdPolygonNode);
        setModified();
        return true;
    }
    const int move = editViewMoveNodeIdx();
    if (editViewFlag(Ve::FlagNodeDrag) && nodeItem && saved->isBezierNode(move)) {
        moveNode(move, delta, editViewShift(), false);
        m_Path.makeSmoothOrSymetric(move);
        // The dragged control point itself always snaps.
        m_Path.setPositionAt(move, snapPoint(m_Path.positionAt(move)), true);
        // Snapping may have shifted the control point after the first adjustment, so the
        // adjustment is repeated from its final position.
        m_Path.makeSmoothOrSymetric(move);
        setCommandId(VeCommand::CmdPolygonNode);
        setModified();
        return true;
    }
    const bool shift = editViewShift();
    const bool found = moveSelectedNodes([&](int i) { return moveNode(i, delta, shift, true); });
    setCommandId(VeCommand::CmdPolygonNode);
    if (found)
        setModified();
    return found;
}

void VeItemPolygon::moveNodesDone()
{
    for (int i = 0; i < m_Path.elementCount(); ++i)
        m_Path.clearNodeFlags(i, VePainterPath::NodeRubberBand);
    // Without a snapshot no drag was prepared, so only the rubber band marks are cleared and no
    // command is made.
    if (!m_Save)
        return;
    doneAdjustOrigin(false);
    nodeCommand();
    deleteSave();
}

// ---- value entry ----

QPointF VeItemPolygon::setNodePosEx(int index, Qt::Orientation axis, double value)
{
    const VePainterPath *saved = savedPath();
    if (!saved || index < 0 || index >= saved->elementCount() || index >= m_Path.elementCount())
        return QPointF();
    const QPointF from = mapToScene(saved->positionAt(index));
    const QPointF to = axis == Qt::Horizontal ? QPointF(value, from.y()) : QPointF(from.x(), value);
    const QPointF p = mapFromScene(sceneBoundPoint(to));
    m_Path.setPositionAt(index, p, true);
    return mapToScene(p) - from;
}

QPointF VeItemPolygon::setNodeXPosEx(int index, double x)
{
    return setNodePosEx(index, Qt::Horizontal, x);
}

QPointF VeItemPolygon::setNodeYPosEx(int index, double y)
{
    return setNodePosEx(index, Qt::Vertical, y);
}

void VeItemPolygon::setNodeXPos(int index, double x)
{
    setNodeXPosEx(index, x);
}

void VeItemPolygon::setNodeYPos(int index, double y)
{
    setNodeYPosEx(index, y);
}

// All selected nodes get the same coordinate, which lines them up on that axis. A current control
// point takes the value alone, and with nothing selected the first element takes it. Without a
// snapshot nothing happens.
void VeItemPolygon::setNodesPos(Qt::Orientation axis, double value)
{
    const VePainterPath *saved = savedPath();
    if (!saved || !sm_ViewEdit)
        return;
    VeCrossingCache::noteChange(this);
    prepareGeometryChange();
    const bool nodeItem = editViewNodeItem() == this;
    const int current = editViewSelNodeIdx();
    if (nodeItem && saved->isBezierNode(current)) {
        setNodePosEx(current, axis, value);
        m_Path.makeSmoothOrSymetric(current);
    } else if (!moveSelectedNodes([&](int i) { return setNodePosEx(i, axis, value); }) && nodeItem) {
        setNodePosEx(0, axis, value);
    }
    setCommandId(VeCommand::CmdPolygonNode);
    setModified();
}

void VeItemPolygon::setNodesXPos(double x)
{
    setNodesPos(Qt::Horizontal, x);
}

void VeItemPolygon::setNodesYPos(double y)
{
    setNodesPos(Qt::Vertical, y);
}

// ---- node queries ----

bool VeItemPolygon::isNodeSelected(int index) const
{
    if (m_Path.testNodeFlags(index, VePainterPath::NodeSelected))
        return true;
    if (editViewNodeItem() != this || !m_Path.isBezierNode(index))
        return false;
    // A control point counts as selected when a node within two elements is. In a cubic at 0 to 3,
    // control point 1 sees node 0 next to it and node 3 two further on.
    for (int j : {index - 1, index - 2, index + 1, index + 2}) {
        if (j >= 0 && j < m_Path.elementCount() && m_Path.testNodeFlags(j, VePainterPath::NodeSelected))
            return true;
    }
    return false;
}

bool VeItemPolygon::isRectNode(int index) const
{
    return index >= 0 && index < m_Path.elementCount() && !m_Path.isBezierNode(index) && !m_Path.isOpenNode(index);
}

QPointF VeItemPolygon::nodePos(int index) const
{
    // An index outside the path gives the scene origin, which a caller cannot tell from a node
    // that lies there.
    if (index < 0 || index >= m_Path.elementCount())
        return QPointF(0, 0);
    return mapToScene(m_Path.positionAt(index));
}

int VeItemPolygon::defSelNodeIndex() const
{
    // On a closed path the last node stands for the corner it shares with the start.
    return m_Path.isClosed() ? m_Path.searchLastNode(0) : 0;
}

// The reference is the previous node, or the next one for index 0, with control points skipped. In
// a cubic at 0 to 3, index 0 gives 3 and index 3 gives 0. On a closed path a start node found this
// way is replaced by its last node: with cubics at 0 to 6, index 3 gives 6 instead of 0.
int VeItemPolygon::refNodeIndex(int index) const
{
    const int count = m_Path.elementCount();
    int j = index;
    if (index <= 0) {
        j = qMax(index + 1, 0);
        while (j < count - 1 && m_Path.isBezierNode(j))
            ++j;
    } else {
        j = qMin(index - 1, count - 1);
        while (j > 0 && m_Path.isBezierNode(j))
            --j;
    }
    if (m_Path.isClosed() && m_Path.isOpenNode(j))
        j = m_Path.searchLastNode(j);
    return j;
}
