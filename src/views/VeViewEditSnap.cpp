// Snapping: every point the user places or drags is caught to the nearest node, path,
// intersection, centre, bounding box, guide line or grid node of the page, else rounded to
// whole view pixels.
#include "views/VeViewEdit.h"

#include "core/VeGeometry.h"
#include "core/VePainterPath.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"

#include <QLineF>
#include <QVector>

namespace {

// snapPoint() asks the items only when one of these bits is set, so a new target answered by
// snapToItems() has to be added here too, or it would have no effect when chosen alone.
constexpr int ITEM_TARGETS = Ve::SnapNodes | Ve::SnapIntersections | Ve::SnapPath | Ve::SnapCenters
    | Ve::SnapBoundingNodes | Ve::SnapBoundingEdges;

// The nearest candidate of one phase; the first of equally near ones stays.
struct Nearest {
    // Without any candidate the distance stays at PAGE_SIZE_MAX and the point at (0, 0). The point
    // may therefore be used only after a test such as distance < radius has passed.
    QPointF point;
    double distance = Ve::PAGE_SIZE_MAX;

    void offer(const QPointF &p, const QPointF &candidate)
    {
        const double d = Ve::pointDistance(p, candidate);
        if (d < distance) {
            distance = d;
            point = candidate;
        }
    }
};

} // namespace

QPointF VeViewEdit::snapPoint(double x, double y)
{
    return snapPoint(QPointF(x, y));
}

QPointF VeViewEdit::snapPoint(const QPoint &viewPoint)
{
    return snapPoint(mapToScene(viewPoint));
}

QPointF VeViewEdit::snapPoint(const QPointF &p)
{
    // m_Scale is a divisor from here on, in the helpers as well, so the zero case has to leave
    // first.
    if (!m_Page || m_Scale <= 0.0)
        return p;
    const VeSnapProps &snap = m_Page->m_Props.snap;
    // Ctrl inverts the page's switch for the gesture.
    const bool active = snap.snapEnabled != testFlag(Ve::FlagCtrl);
    if (!active)
        return roundToViewPixels(p);

    const int targets = snap.snapPoints;
    // The catch radius is fixed in view pixels and the scene distance shrinks with the zoom: at a
    // scale of 2 it is half of RADIUS_SNAP, at 0.5 twice as much.
    const double radius = Ve::RADIUS_SNAP / m_Scale;
    QPointF result;
    // This bit works the other way round from its neighbours: connectors are caught unless it is
    // set. The phases run in a fixed order and the first catch wins, even if a later phase would
    // find something nearer.
    if (!(targets & Ve::SnapConnectorsOff) && placesLineEnd() && snapToConnectors(p, radius, result))
        return result;
    if (targets & ITEM_TARGETS) {
        // The items answer through the current view: it must be this one.
        setView();
        // The answer is kept in a variable so that clearView() runs on both outcomes before the
        // method returns.
        const bool caught = snapToItems(p, targets, radius, result);
        clearView();
        if (caught)
            return result;
    }
    if ((targets & Ve::SnapGuideLines) && guideLinesVisible() && snapToGuideLines(p, targets, radius, result))
        return result;
    // The grid catches from any distance, without the radius. It has to stay behind all the other
    // targets, or they would never get a turn.
    if (targets & Ve::SnapGrid)
        return m_Page->catchGrid(p);
    return roundToViewPixels(p);
}

QPointF VeViewEdit::roundToViewPixels(const QPointF &p) const
{
    // The scene size of one view pixel comes from mapping two neighbouring view points. The raster
    // starts at the scene's origin and not at the view's corner, so scrolling does not shift it.
    // With pixels 0.5 wide, x = 10.3 becomes 10.5.
    const QPointF o = mapToScene(QPoint(0, 0));
    const double w = mapToScene(QPoint(1, 0)).x() - o.x();
    const double h = mapToScene(QPoint(0, 1)).y() - o.y();
    // Written as a negation so that NaN is turned away together with zero and negative sizes.
    if (!(w > 0.0) || !(h > 0.0))
        return p;
    return Ve::catchGrid(QPointF(0, 0), QSizeF(w, h), p);
}

bool VeViewEdit::snapToItems(const QPointF &p, int targets, double radius, QPointF &result)
{
    // While the flag is set the items answer with their bounding rectangles, so the scene's
    // index hands over every item whose box holds the point, and nothing else.
    m_Flags |= Ve::FlagSnapQuery;
    // The topmost item comes first. As Nearest keeps the first of equally near candidates, the
    // upper item wins a tie.
    const QList<QGraphicsItem *> hits =
        m_Page->scene()->items(p, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    m_Flags &= ~Ve::FlagSnapQuery;

    QVector<VeItem *> items;
    items.reserve(hits.size());
    for (QGraphicsItem *hit : hits) {
        if (VeItem *item = dynamic_cast<VeItem *>(hit))
            items.append(item);
    }
    if (items.isEmpty())
        return false;

    const bool selectTool = m_ToolState == Ve::ToolSelect;
    // Nodes and paths share the scene paths of the items that the select tool does not skip.
    QVector<VePainterPath> paths;
    // Runs parallel to paths: the same index means the same item, so both lists must be filled
    // together.
    QVector<VeItem *> pathItems;
    if (targets & (Ve::SnapNodes | Ve::SnapIntersections | Ve::SnapPath)) {
        paths.reserve(items.size());
        pathItems.reserve(items.size());
        for (VeItem *item : qAsConst(items)) {
            if (selectTool && snapIsItemSelected(item))
                continue;
            pathItems.append(item);
            paths.append(item->scenePath());
        }
    }
    // With the select tool selected items are already left out of pathItems, so only the other
    // tools pass true here. The index from skipIndex is that of the node being moved, which must
    // not be caught to its own old place; -1 stands for no node.
    const auto skipSelected = [selectTool](const VeItem *item) { return !selectTool && item->isSelected(); };
    const auto skipIndex = [this](const VeItem *item) { return item == m_NodeItem ? m_MoveNodeIdx : -1; };

    if (targets & Ve::SnapNodes) {
        Nearest nearest;
        for (int i = 0; i < pathItems.size(); ++i) {
            bool found = false;
            const QPointF q = paths.at(i).catchNode(p, skipSelected(pathItems.at(i)), skipIndex(pathItems.at(i)), &found);
            if (found)
                nearest.offer(p, q);
        }
        // Nodes are settled before paths are looked at. With a radius of 8, a node 5 away wins
        // over a path that passes only 1 away.
        if (nearest.distance < radius) {
            result = nearest.point;
            return true;
        }
    }

    if (targets & (Ve::SnapIntersections | Ve::SnapPath)) {
        const bool intersections = targets & Ve::SnapIntersections;
        // One view pixel more than the radius, for collecting the lines that may cross. The
        // crossing itself still has to lie within the radius.
        const double reach = (Ve::RADIUS_SNAP + 1) / m_Scale;
        Nearest nearest;
        QList<QLineF> lines;
        for (int i = 0; i < pathItems.size(); ++i) {
            bool found = false;
            const QPointF q = paths.at(i).catchPath(p, skipSelected(pathItems.at(i)), skipIndex(pathItems.at(i)),
                                                    intersections ? &lines : nullptr, reach, &found);
            if (found)
                nearest.offer(p, q);
        }
        // The nearest path point counts only if paths are a target; the loop above also runs for
        // intersections alone, to fill lines.
        bool caught = (targets & Ve::SnapPath) && nearest.distance < radius;
        QPointF point = nearest.point;
        // A crossing takes at least two lines and replaces the path point, even though that one is
        // usually nearer.
        if (intersections && lines.size() > 1) {
            bool found = false;
            const QPointF cross = Ve::catchIntersection(lines, p, &found);
            if (found && Ve::pointDistance(p, cross) < radius) {
                point = cross;
                caught = true;
            }
        }
        // Near a path but without the path target and without a crossing, nothing is caught:
        // the later phases still get the point.
        if (caught) {
            result = point;
            return true;
        }
    }

    if (!(targets & (Ve::SnapCenters | Ve::SnapBoundingNodes | Ve::SnapBoundingEdges)))
        return false;
    // The outer phases see whole items of the open level, never the selection.
    QVector<VeItem *> outer;
    outer.reserve(items.size());
    for (VeItem *item : qAsConst(items)) {
        if (snapIsItemSelected(item))
            continue;
        // Several hits inside one group lead to the same outer item, which may then be listed more
        // than once. That only repeats an equal distance, which Nearest ignores.
        if (VeItem *top = dynamic_cast<VeItem *>(snapCurGroupItem(item)))
            outer.append(top);
    }

    if (targets & Ve::SnapCenters) {
        Nearest nearest;
        for (const VeItem *item : qAsConst(outer))
            nearest.offer(p, item->sceneCenter());
        if (nearest.distance < radius) {
            result = nearest.point;
            return true;
        }
    }
    if (targets & (Ve::SnapBoundingNodes | Ve::SnapBoundingEdges)) {
        QVector<VePainterPath> boxes;
        boxes.reserve(outer.size());
        for (const VeItem *item : qAsConst(outer))
            boxes.append(item->sceneShapeRectPath());
        // Corners go before edges for the same reason as nodes before paths: a corner also lies on
        // an edge, and the edge would otherwise nearly always be the nearer one.
        for (const int target : {int(Ve::SnapBoundingNodes), int(Ve::SnapBoundingEdges)}) {
            if (!(targets & target))
                continue;
            Nearest nearest;
            for (const VePainterPath &box : qAsConst(boxes)) {
                bool found = false;
                const QPointF q = target == Ve::SnapBoundingNodes ? box.catchNode(p, false, -1, &found)
                                                                  : box.catchPath(p, false, -1, nullptr, 0.0, &found);
                if (found)
                    nearest.offer(p, q);
            }
            if (nearest.distance < radius) {
                result = nearest.point;
                return true;
            }
        }
    }
    return false;
}

// Needs a page with guide lines and a positive scale, which snapPoint() has checked. The result is
// written only when true is returned.
bool VeViewEdit::snapToGuideLines(const QPointF &p, int targets, double radius, QPointF &result) const
{
    const VeGuideLines *guideLines = m_Page->guideLines();
    const double reach = (Ve::RADIUS_SNAP + 1) / m_Scale;
    Nearest nearest;
    QPointF point = p;
    const VeGuideLine *caught = nullptr;
    QList<QLineF> lines;
    const int count = guideLines->count();
    for (int i = 0; i < count; ++i) {
        const VeGuideLine *line = guideLines->at(i);
        // The line being dragged or selected never catches itself.
        if (!line || line == m_GuideLine)
            continue;
        const QLineF segment = line->line();
        const QPointF q = Ve::catchLine(segment, p);
        const double d = Ve::pointDistance(p, q);
        if (d < reach)
            lines.append(segment);
        // Done by hand instead of with offer(), because the grid step below also needs to know
        // which line was caught.
        if (d < nearest.distance) {
            nearest.distance = d;
            caught = line;
            point = q;
        }
    }
    // A crossing lies on its lines and cannot be nearer than the nearest of them, so no crossing
    // is missed by leaving here.
    if (nearest.distance >= radius)
        return false;

    bool found = false;
    const QPointF cross = lines.size() > 1 ? Ve::catchIntersection(lines, p, &found) : p;
    if (found && Ve::pointDistance(p, cross) < radius) {
        point = cross;
    } else if (caught && (targets & Ve::SnapGrid)) {
        // Where the caught line crosses the grid row or column through the nearest grid node.
        const QSizeF interval = m_Page->m_Props.grid.gridInterval;
        // For a vertical guide line at x = 103, a grid of 10 and p = (104, 48), the nearest node
        // is (100, 50). The row through it crosses the guide line at (103, 50), about 2.2 from p,
        // so the point lies on both.
        const QPointF g = m_Page->catchGrid(p);
        const QList<QLineF> grid{QLineF(g.x() - interval.width(), g.y(), g.x() + interval.width(), g.y()),
                                 QLineF(g.x(), g.y() - interval.height(), g.x(), g.y() + interval.height())};
        const QPointF onGrid = Ve::catchIntersection(grid, caught->line(), p, &found);
        if (found && Ve::pointDistance(p, onGrid) < radius)
            point = onGrid;
    }
    result = point;
    return true;
}

// A child of a selected group counts as selected too, since it moves along with the group. A null
// item gives false.
bool VeViewEdit::snapIsItemSelected(const QGraphicsItem *item) const
{
    for (; item; item = item->parentItem()) {
        if (item->isSelected())
            return true;
    }
    return false;
}

// Climbs to the ancestor that lies directly in the open group. For a leaf in group B in group A,
// it gives B while A is open and A while no group is open. An item outside the open group ends at
// its topmost ancestor.
QGraphicsItem *VeViewEdit::snapCurGroupItem(QGraphicsItem *item) const
{
    const QGraphicsItem *level = m_CurGroup;
    while (item && item->parentItem() && item->parentItem() != level)
        item = item->parentItem();
    return item;
}

// Also the null check for page and guide lines on which snapToGuideLines() relies.
bool VeViewEdit::guideLinesVisible() const
{
    return m_Page && m_Page->guideLines() && m_Page->guideLines()->m_Visible;
}
