// The eight handles of the rectangle family: where they sit in the view, what a pointer hits,
// rubber-band selection, dragging with the minimum size and the square and aspect rules,
// value entry and the undo command of a handle edit.
#include "items/VeItemRect.h"

#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/commands/RectNodeCommand.h"

#include <QPainter>
#include <QtMath>

namespace {

// A node's item point in a rectangle of the given size, clockwise from the top-left.
QPointF rectNodePoint(int index, double w, double h)
{
    switch (index) {
    case 0: return QPointF(0, 0);
    case 1: return QPointF(w / 2, 0);
    case 2: return QPointF(w, 0);
    case 3: return QPointF(w, h / 2);
    case 4: return QPointF(w, h);
    case 5: return QPointF(w / 2, h);
    case 6: return QPointF(0, h);
    // Handle 7 shares this branch with out-of-range numbers, so nodePos checks the range before it
    // calls.
    default: return QPointF(0, h / 2);
    }
}

QPointF middle(const QPointF &a, const QPointF &b)
{
    return QPointF((a.x() + b.x()) * 0.5, (a.y() + b.y()) * 0.5);
}

// A handle's offset from its corner, cut toward zero to whole pixels.
QPoint pixelOffset(double dx, double dy)
{
    return QPoint(int(dx), int(dy));
}

} // namespace

// ---- node flags ----

bool VeItemRect::testNodeFlags(int index, NodeFlags flags) const
{
    // Two bits per handle: handle 5 has NodeSelected in bit 10 and NodeBanded in bit 11. The mask
    // leaves room for 16 handles in the int, so handle 16 would share the bits of handle 0. With
    // several flags given, one set bit is enough for true.
    return (m_NodeFlags >> (2 * (index & 15))) & int(flags);
}

void VeItemRect::setNodeFlags(int index, NodeFlags flags, bool on)
{
    const int bits = int(flags) << (2 * (index & 15));
    if (on)
        m_NodeFlags |= bits;
    else
        m_NodeFlags &= ~bits;
}

bool VeItemRect::isNodeSelected(int index) const
{
    return testNodeFlags(index, NodeSelected);
}

int VeItemRect::firstSelectedNode() const
{
    for (int i = 0; i < RECT_NODES; ++i) {
        if (isNodeSelected(i))
            return i;
    }
    return -1;
}

// Adds to the caller's count without resetting it, so that one counter can run over several items.
// The unnamed counters stay untouched.
void VeItemRect::testNodeSel(int &selected, int &, int &, int &, int &, int &, int &, int &, int &)
{
    for (int i = 0; i < RECT_NODES; ++i) {
        if (isNodeSelected(i))
            ++selected;
    }
}

// ---- positions ----

QPointF VeItemRect::nodePos(int index) const
{
    if (index < 0 || index >= RECT_NODES)
        return QPointF(0, 0);
    // Uses the stored size, which may be below the minimum or negative while an item is drawn.
    // getNodes goes through transformRect instead, which raises the size to the minimum.
    return mapToScene(rectNodePoint(index, m_Width, m_Height));
}

int VeItemRect::refNodeIndex(int index) const
{
    // The opposite handle, half way round: 1 gives 5, and 7 gives (7 + 4) % 8 = 3.
    return index >= 0 && index < RECT_NODES ? (index + 4) % RECT_NODES : 0;
}

QPolygonF VeItemRect::getNodes() const
{
    // The rectangle becomes a closed polygon whose fifth point repeats the first, so just points 0
    // to 3 are read. Middles are taken between mapped corners, which keeps them right under
    // rotation and scaling.
    const QPolygonF c = mapToScene(QPolygonF(transformRect()));
    return QPolygonF({c.at(0), middle(c.at(0), c.at(1)), c.at(1), middle(c.at(1), c.at(2)), c.at(2),
                      middle(c.at(2), c.at(3)), c.at(3), middle(c.at(3), c.at(0))});
}

QPolygon VeItemRect::getNodePoints() const
{
    if (!sm_ViewEdit)
        return QPolygon();
    // The corners as seen on screen, and which item corner each of them is.
    QVector<int> idx;
    QPolygonF e = Ve::normalizePolygon(mapToScene(QPolygonF(transformRect())), &idx);
    // Without four usable corners the item's own order serves, each corner standing for itself.
    if (e.size() < 4 || idx.size() < 4) {
        e = mapToScene(QPolygonF(transformRect()));
        idx = {0, 1, 2, 3};
    }
    // At rotation 0, t is -45 degrees and u is 45. With d = 10, corner 0 would move by (-7.07,
    // -7.07), cut to (-7, -7), so up and left; corner 1 by (7, -7), so up and right. Corners 2 and
    // 3 get the opposite offsets.
    const double t = sceneRotation(true) * M_PI / 180 - M_PI / 4;
    const double u = t + M_PI / 2;
    const double d = Ve::DELTA_NODERECT;
    // Corner handles sit diagonally outside the corners.
    QPoint c[4];
    // The offset follows the corner's place on screen, but the result is stored under the item's
    // corner number. Handle 0 therefore remains the item's own top-left corner when the item
    // appears turned or mirrored, and the editing code can rely on the numbers.
    c[idx[0]] = editViewPixel(e.at(0)) + pixelOffset(d * std::sin(t), -d * std::cos(t));
    c[idx[2]] = editViewPixel(e.at(2)) + pixelOffset(-d * std::sin(t), d * std::cos(t));
    c[idx[1]] = editViewPixel(e.at(1)) + pixelOffset(d * std::sin(u), -d * std::cos(u));
    c[idx[3]] = editViewPixel(e.at(3)) + pixelOffset(-d * std::sin(u), d * std::cos(u));
    // Edge handles are halfway between the corner handles already moved out, not on the edge
    // itself, so they too sit clear of the frame.
    auto m = [](const QPoint &p, const QPoint &q) {
        return editViewPixel(QPoint(int((p.x() + q.x()) * 0.5), int((p.y() + q.y()) * 0.5)));
    };
    return QPolygon({c[0], m(c[0], c[1]), c[1], m(c[1], c[2]), c[2], m(c[2], c[3]), c[3], m(c[3], c[0])});
}

bool VeItemRect::isNodeVisible(const QPolygon &, int) const
{
    // Kinds override this to hide handles; painting and hit tests then skip them.
    return true;
}

QPolygonF VeItemRect::getNodePoly(const QPolygonF &points, int index, bool enlarged, double angle) const
{
    const QPointF p = points.at(index);
    // Half the side of the square. The enlarged form, used for hits, adds one pixel on each side,
    // so a near miss still catches the handle.
    const double r = Ve::SIZE_NODERECT + (enlarged ? 1 : 0);
    QPolygonF poly;
    for (const QPointF &corner : {QPointF(p.x() - r, p.y() - r), QPointF(p.x() + r, p.y() - r),
                                  QPointF(p.x() + r, p.y() + r), QPointF(p.x() - r, p.y() + r)})
        poly << Ve::rotatePoint(p, corner, angle);
    poly << poly.first();
    return poly;
}

int VeItemRect::nodeMoveDirection(int index, bool directedCorners) const
{
    if (index < 0 || index >= RECT_NODES)
        return 0;
    // The marks count from 1, so handle 0 is passed as mark 1. Numbers beyond the eight handles
    // give 0 instead.
    return Ve::moveDirection(Ve::TransformMark(index + 1), sceneRotation(false), !directedCorners);
}

// ---- painting, hits and rubber band (view pixels) ----

void VeItemRect::paintNodes(QPainter *painter) const
{
    if (!sm_ViewEdit)
        return;
    const QPolygon points = getNodePoints();
    const QPolygonF pointsF(points);
    // Rounded to whole degrees as in hitNode, so that the squares drawn and the squares hit are
    // turned alike.
    const int angle = qRound(sceneRotation(false));
    for (int i = 0; i < qMin(int(RECT_NODES), points.size()); ++i) {
        if (!isNodeVisible(points, i))
            continue;
        setNodeStyle(painter, i, angle);
        painter->drawPolygon(getNodePoly(pointsF, i, false, angle));
    }
    const int r = Ve::SIZE_NODECIRCLE;
    // Handles that a kind adds from 8 on are drawn as circles, without asking isNodeVisible.
    for (int i = RECT_NODES; i < points.size(); ++i) {
        setNodeStyle(painter, i, angle);
        painter->drawEllipse(QRect(points.at(i).x() - r, points.at(i).y() - r, 2 * r, 2 * r));
    }
}

// Although const, a hit changes the view's state: it records the handle as both the moving and the
// hit one and may begin a new undo step. Callers should not use it as a mere query. A miss leaves
// the recorded handles as they were.
bool VeItemRect::hitNode(const QPoint &pixel) const
{
    if (!sm_ViewEdit)
        return false;
    const QPolygon points = getNodePoints();
    const QPolygonF pointsF(points);
    const int angle = qRound(sceneRotation(false));
    // Later handles lie on top of earlier ones.
    for (int i = points.size() - 1; i >= 0; --i) {
        if (!isNodeVisible(points, i))
            continue;
        if (!getNodePoly(pointsF, i, true, angle).containsPoint(pixel, Qt::WindingFill))
            continue;
        // Edits of another handle are another undo step.
        if (i != editViewMoveNodeIdx())
            ++VeCommand::sm_CmdId;
        // Must follow the comparison above, which needs the handle of the previous edit.
        setEditViewMoveNodeIdx(i);
        setEditViewHitNodeIdx(i);
        return true;
    }
    return false;
}

// Runs again as the band changes. Touching a handle's upright square is enough to select it.
// Without Ctrl, a selected handle outside the band loses its selection, even if it was selected
// before the band started; with Ctrl the selection can just grow.
void VeItemRect::selNodes(const QRect &band)
{
    if (!sm_ViewEdit)
        return;
    const QPolygon points = getNodePoints();
    const int r = Ve::SIZE_NODERECT;
    const bool adding = editViewCtrl();
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = points.at(i);
        if (band.intersects(QRect(QPoint(p.x() - r, p.y() - r), QPoint(p.x() + r, p.y() + r)))) {
            if (!isNodeSelected(i))
                setNodeFlags(i, NodeSelected | NodeBanded, true);
        } else if (!adding && testNodeFlags(i, NodeSelected | NodeBanded)) {
            setNodeFlags(i, NodeSelected, false);
        }
    }
}

// Unless all is set, the handle last hit on this item survives if it was selected. It is looked up
// before the loop, since the loop erases the selection it depends on.
void VeItemRect::clearNodeSel(bool all)
{
    if (!sm_ViewEdit)
        return;
    int kept = -1;
    if (!all && editViewNodeItem() == this) {
        const int hit = editViewHitNodeIdx();
        if (hit >= 0 && isNodeSelected(hit))
            kept = hit;
    }
    for (int i = 0; i < nodeCount(); ++i)
        setNodeFlags(i, NodeSelected, false);
    if (kept >= 0)
        setNodeFlags(kept, NodeSelected, true);
}

// ---- dragging ----

void VeItemRect::moveNodesInit(const QPoint &pixel)
{
    if (!sm_ViewEdit)
        return;
    // The snapshot taken here is the base for each later step of the drag; without it moveNodesDo
    // and setNodePos do nothing.
    createSave();
    initAdjustOrigin();
    bool anySelected = false;
    for (int i = 0; i < nodeCount(); ++i) {
        setNodeFlags(i, NodeBanded, false);
        anySelected = anySelected || isNodeSelected(i);
    }
    if (anySelected)
        setEditViewFlags(Ve::FlagNodesSelected);
    // If the view already has a node item, hitNode is not called at all, so its changes to the hit
    // handle and undo step do not happen.
    if (editViewNodeItem() || !hitNode(pixel))
        return;
    setEditViewNodeItem(this);
    // Deltas count from the node itself.
    const QPolygonF nodes = getNodes();
    // hitNode has just set this index from getNodePoints. The range is checked again because
    // getNodes may give a kind fewer points than that.
    const int moving = editViewMoveNodeIdx();
    if (moving >= 0 && moving < nodes.size())
        setEditViewMoveStart(nodes.at(moving));
    const int k = editViewHitNodeIdx();
    // Ctrl toggles the handle. A plain press on an unselected one adds it and flags it as newly
    // selected; other selected handles are left alone here.
    if (editViewCtrl()) {
        setNodeFlags(k, NodeSelected, !isNodeSelected(k));
    } else if (!isNodeSelected(k)) {
        setNodeFlags(k, NodeSelected, true);
        setEditViewFlags(Ve::FlagNodeNewSel);
    }
    // A Ctrl press that has just deselected the handle starts no drag.
    if (isNodeSelected(k))
        setEditViewFlags(Ve::FlagNodeDrag);
    ++VeCommand::sm_CmdId;
}

// Needs the snapshot. Subtracting the mapped origin cancels the item's position and leaves its
// rotation and scale: for an item turned by 90 degrees, originTo(10, 0) shifts the position by (0,
// 10) in the parent. Starting from the snapshot, repeated calls do not add up.
void VeItemRect::originTo(double x, double y)
{
    // The frame's own shift that keeps the opposite edges in place: never snapped, also not
    // with Shift, which snaps whole-item moves only.
    setPos(m_Save->position + mapToParent(QPointF(x, y)) - mapToParent(QPointF(0, 0)));
}

// The square rule wins over the aspect rule. The ratio comes from the current size, so callers
// must run this before storing the new one. The longer side leads: for a 200 x 100 item, a drag to
// 300 x 120 gives 300 x 150.
void VeItemRect::constrain(double &width, double &height) const
{
    if (makeSquare()) {
        width = height = qMin(width, height);
    } else if (keepAspectRatio() && m_Width > 0 && m_Height > 0) {
        const double ratio = m_Width / m_Height;
        if (m_Height > m_Width)
            width = ratio * height;
        else
            height = width / ratio;
    }
}

// The delta is a scene vector counted from the start of the drag, not from the previous step.
// Opposite corners are tested first, then the lowest selected handle decides: a corner goes to
// moveCornerNodes, an edge is handled here. False means that nothing was moved.
bool VeItemRect::moveNodesDo(const QPointF &delta)
{
    if (!m_Save || !sm_ViewEdit)
        return false;
    prepareGeometryChange();
    // Two opposite corners move the whole item.
    if ((isNodeSelected(0) && isNodeSelected(4)) || (isNodeSelected(2) && isNodeSelected(6))) {
        moveItem(delta, true);
        // Set after moveItem, so that the move ends as a handle edit in nodeCommand.
        setCommandId(VeCommand::CmdRectNode);
        return true;
    }
    const int node = firstSelectedNode();
    if (node < 0)
        return false;
    // Every step starts from the snapshot, so a drag never accumulates error.
    const QPointF d = mapFromScene(delta) - mapFromScene(QPointF(0, 0));
    if (!moveCornerNodes(node, d)) {
        const double w0 = m_Save->transformRect.width();
        const double h0 = m_Save->transformRect.height();
        switch (node) {
        case 1: {
            // The top edge stops at the minimum height, and the origin moves by the same t, so the
            // bottom edge stays. With h0 = 100 and a minimum of 25, a drag by 90 gives t = 75 and
            // height 25; a drag by -20 gives height 120.
            const double t = qMin(d.y(), h0 - minHeight());
            originTo(0, t);
            m_Height = h0 - t;
            break;
        }
        case 3:
            originTo(0, 0);
            m_Width = qMax(d.x() + w0, minWidth());
            break;
        case 5:
            m_Height = qMax(d.y() + h0, minHeight());
            break;
        // Just handle 7 arrives here, since the corners were taken above. The left edge moves and
        // the right one stays.
        default: {
            const double l = qMin(d.x(), w0 - minWidth());
            originTo(l, 0);
            m_Width = w0 - l;
            break;
        }
        }
    }
    setCommandId(VeCommand::CmdRectNode);
    setModified();
    return true;
}

// Two selected neighbouring corners move the edge between them, and then the square and aspect
// rules are skipped. As node is the lowest selected handle, a case needs to look for partners with
// higher numbers alone. Returns false for edge handles, before any change.
bool VeItemRect::moveCornerNodes(int node, const QPointF &d)
{
    const double w0 = m_Save->transformRect.width();
    const double h0 = m_Save->transformRect.height();
    const double minW = minWidth();
    const double minH = minHeight();
    double width = 0;
    double height = 0;
    switch (node) {
    case 0: {
        // With node 2 the top edge moves, with node 6 the left edge.
        const bool top = isNodeSelected(2);
        const bool left = isNodeSelected(6);
        double l = qMin(top ? 0.0 : d.x(), w0 - minW);
        double t = qMin(left ? 0.0 : d.y(), h0 - minH);
        width = w0 - l;
        height = h0 - t;
        // The offsets are worked out again from the constrained size, or the bottom-right corner
        // would drift. For a square of 100 dragged by (10, 30), 90 x 70 becomes 70 x 70, so l and
        // t both become 30.
        if (!top && !left) {
            constrain(width, height);
            l = w0 - width;
            t = h0 - height;
        }
        originTo(l, t);
        break;
    }
    case 2: {
        // With node 4 the right edge moves.
        const bool right = isNodeSelected(4);
        double t = qMin(right ? 0.0 : d.y(), h0 - minH);
        width = qMax(d.x() + w0, minW);
        height = h0 - t;
        if (!right) {
            constrain(width, height);
            t = h0 - height;
        }
        originTo(0, t);
        break;
    }
    case 4: {
        // With node 6 the bottom edge moves.
        const bool bottom = isNodeSelected(6);
        // The top-left corner is the origin and stays, so no originTo is needed.
        width = qMax((bottom ? 0.0 : d.x()) + w0, minW);
        height = qMax(d.y() + h0, minH);
        if (!bottom)
            constrain(width, height);
        break;
    }
    case 6: {
        width = w0 - qMin(d.x(), w0 - minW);
        height = qMax(d.y() + h0, minH);
        // No partner check: a selected corner 0, 2 or 4 would have been the lowest handle instead.
        // The origin shift is taken from the constrained width, which holds the right edge.
        constrain(width, height);
        originTo(w0 - width, 0);
        break;
    }
    default:
        return false;
    }
    m_Width = width;
    m_Height = height;
    return true;
}

void VeItemRect::moveNodesDone()
{
    if (!sm_ViewEdit)
        return;
    for (int i = 0; i < nodeCount(); ++i)
        setNodeFlags(i, NodeBanded, false);
    doneAdjustOrigin(false);
    // nodeCommand reads the snapshot, so it must come before deleteSave.
    nodeCommand();
    deleteSave();
}

// The snapshot carries this command id once moveNodesDo or setNodePos has changed something, so a
// press without an edit adds no undo step.
void VeItemRect::nodeCommand()
{
    if (m_Save && sm_ViewEdit && m_Save->commandId == VeCommand::CmdRectNode)
        pushCommand(new RectNodeCommand(this));
}

// ---- placing a handle and value entry ----

void VeItemRect::setNodePos(int index, const QPointF &pos)
{
    if (!m_Save || !sm_ViewEdit || index < 0 || index >= RECT_NODES)
        return;
    prepareGeometryChange();
    const double w0 = m_Save->transformRect.width();
    const double h0 = m_Save->transformRect.height();
    const double minW = minWidth();
    const double minH = minHeight();
    // The handles right of or below the origin keep the item where it is.
    if (index != 4 && index != 5)
        setPos(m_Save->position);
    // Mapped after the position is reset, because the mapping depends on it; the point is then
    // relative to the snapshot's origin.
    const QPointF p = mapFromScene(pos);
    switch (index) {
    // The origin moves to the point and the bottom-right corner stays. In a 100 x 80 snapshot, the
    // point (-10, 20) gives 110 x 60.
    case 0: {
        const double l = qMin(p.x(), w0 - minW);
        const double t = qMin(p.y(), h0 - minH);
        originTo(l, t);
        m_Width = w0 - l;
        m_Height = h0 - t;
        break;
    }
    case 1: {
        const double t = qMin(p.y(), h0 - minH);
        originTo(0, t);
        m_Height = h0 - t;
        break;
    }
    // The left edge is at x = 0, so p.x() is the new width itself, while the height comes from the
    // shift of the top edge.
    case 2: {
        m_Width = qMax(p.x(), minW);
        const double t = qMin(p.y(), h0 - minH);
        originTo(0, t);
        m_Height = h0 - t;
        break;
    }
    case 3:
        m_Width = qMax(p.x(), minW);
        break;
    case 4:
        m_Width = qMax(p.x(), minW);
        m_Height = qMax(p.y(), minH);
        break;
    case 5:
        m_Height = qMax(p.y(), minH);
        break;
    case 6: {
        const double l = qMin(p.x(), w0 - minW);
        originTo(l, 0);
        m_Width = w0 - l;
        m_Height = qMax(p.y(), minH);
        break;
    }
    default: {
        const double l = qMin(p.x(), w0 - minW);
        originTo(l, 0);
        m_Width = w0 - l;
        break;
    }
    }
    setCommandId(VeCommand::CmdRectNode);
    setModified();
}

namespace {

// The corner of the snapshot's frame that value entry of a handle keeps on one axis:
// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, -1 for a handle without one.
int xEntryCorner(int index)
{
    switch (index) {
    case 0: return 0;
    case 2: case 3: return 1;
    case 4: return 2;
    case 6: case 7: return 3;
    // Handles 1 and 5 move up and down alone, so they take no x value.
    default: return -1;
    }
}

int yEntryCorner(int index)
{
    switch (index) {
    case 0: case 1: return 0;
    case 2: return 1;
    case 4: case 5: return 2;
    case 6: return 3;
    // Handles 3 and 7 move sideways alone, so they take no y value.
    default: return -1;
    }
}

// The snapshot frame's corner in the scene.
QPointF saveCorner(const VeItem *item, int corner)
{
    const VeItem::ItemSave *save = item->itemSave();
    const QRectF r = save->transformRect;
    const QPointF points[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    QTransform toScene = save->transform * QTransform::fromTranslate(save->position.x(), save->position.y());
    if (const QGraphicsItem *parent = item->parentItem())
        toScene *= parent->sceneTransform();
    return toScene.map(points[corner]);
}

} // namespace

// The view's current handle comes first if it is selected here, then the lowest selected one, then
// handle 0 if the view is editing this item's handles. A current number outside 0 to 7 gives -1
// even when other handles are selected.
int VeItemRect::entryNode() const
{
    if (!m_Save || !sm_ViewEdit)
        return -1;
    const int current = editViewSelNodeIdx();
    if (current < 0 || current >= RECT_NODES)
        return -1;
    if (isNodeSelected(current))
        return current;
    const int first = firstSelectedNode();
    if (first >= 0)
        return first;
    return editViewNodeItem() == this ? 0 : -1;
}

void VeItemRect::setNodesXPos(double x)
{
    const int node = entryNode();
    if (node >= 0)
        setNodeXPos(node, x);
}

void VeItemRect::setNodesYPos(double y)
{
    const int node = entryNode();
    if (node >= 0)
        setNodeYPos(node, y);
}

void VeItemRect::setNodeXPos(int index, double x)
{
    const int corner = xEntryCorner(index);
    if (corner < 0 || !m_Save)
        return;
    // The y value comes from the snapshot's corner, so repeated entries do not shift the handle on
    // the other axis. With the top-right corner saved at (100, 20), entering 50 for handle 2
    // places it at (50, 20).
    setNodePos(index, QPointF(x, saveCorner(this, corner).y()));
}

void VeItemRect::setNodeYPos(int index, double y)
{
    const int corner = yEntryCorner(index);
    if (corner < 0 || !m_Save)
        return;
    setNodePos(index, QPointF(saveCorner(this, corner).x(), y));
}
