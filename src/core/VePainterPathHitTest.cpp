/*
 * Finds what lies at or near a point of a path: the segment under it, the position on a curve, the
 * nearest node or the nearest place on the outline, and the rectangle around a node and its
 * curves. The methods address m_Path by element index, where a cubic takes three elements: two
 * controls and then its end node. A hit is reported as the index of the segment's end element, and
 * percentAtPoint counts back from it to rebuild the curve. The path is not changed, and the two
 * catch methods hand back the given point when nothing qualifies.
 */
#include "core/VePainterPath.h"

#include "core/VeBezier.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

#include <QGraphicsItem>
#include <QPainterPathStroker>
#include <QtMath>

namespace {

// Takes the first point as the starting bounds, so the list must not be empty. Points on one
// horizontal or vertical line give a rectangle without height or width.
QRectF controlBounds(std::initializer_list<QPointF> points)
{
    double x1 = points.begin()->x(), x2 = x1, y1 = points.begin()->y(), y2 = y1;
    for (const QPointF &p : points) {
        x1 = qMin(x1, p.x());
        x2 = qMax(x2, p.x());
        y1 = qMin(y1, p.y());
        y2 = qMax(y2, p.y());
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// Zero inside or on the edge; outside, the two axes' overshoots are combined. For a rectangle from
// (0,0) to (10,10) and the point (13,-4), dx is 3 and dy is 4, so the distance is 5.
double distanceToRect(const QRectF &r, const QPointF &p)
{
    const double dx = qMax(qMax(r.left() - p.x(), 0.0), p.x() - r.right());
    const double dy = qMax(qMax(r.top() - p.y(), 0.0), p.y() - r.bottom());
    return qSqrt(dx * dx + dy * dy);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Hit tests and catching

int VePainterPath::hitTest(const QPointF &point, double width) const
{
    // Returns the end element of the first hit segment in path order. Element 0 ends no segment,
    // which leaves 0 free to mean a miss.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // No stroke reaches farther from its control points than this; cheaper than stroking.
    const double margin = 1.5 * qAbs(width) + 1.0;
    auto hits = [&](const QPainterPath &segment, const QRectF &bounds) {
        // The cheap test comes first. Widening the bounds also gives a straight horizontal or
        // vertical line an area that can contain a point.
        return bounds.adjusted(-margin, -margin, margin, margin).contains(point)
            && stroker.createStroke(segment).contains(point);
    };
    const int count = m_Path.elementCount();
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (isCubicStart(i)) {
            const QPointF s = positionAt(i - 1), c1 = positionAt(i), c2 = positionAt(i + 1), end = positionAt(i + 2);
            QPainterPath segment;
            segment.moveTo(s);
            segment.cubicTo(c1, c2, end);
            if (hits(segment, controlBounds({s, c1, c2, end})))
                return i + 2;
            i += 2;
        } else if (e.isLineTo()) {
            const QPointF s = positionAt(i - 1);
            QPainterPath segment;
            segment.moveTo(s);
            segment.lineTo(e);
            if (hits(segment, controlBounds({s, QPointF(e)})))
                return i;
        }
    }
    return 0;
}

// Gives the position on the hit curve from 0 to 1, in the scale of pointAtPercent. A miss and a
// hit on a straight line both give 0, which is also the curve's start, so the result alone cannot
// tell them apart.
double VePainterPath::percentAtPoint(const QPointF &point, double width) const
{
    const int hit = hitTest(point, width);
    if (hit == 0 || !isBezierNode(hit - 1))
        return 0.0;
    // hit is the curve's end node, so its start node is three elements back and the two controls
    // lie between.
    QPainterPath curve;
    curve.moveTo(positionAt(hit - 3));
    curve.cubicTo(positionAt(hit - 2), positionAt(hit - 1), positionAt(hit));

    double best = 1000000.0;
    double bestT = 0.0;
    auto probe = [&](double t) {
        const QPointF c = curve.pointAtPercent(t);
        const double d = qAbs(c.x() - point.x()) + qAbs(c.y() - point.y());
        // The strict test keeps the earlier position when two are equally near.
        if (d < best) {
            best = d;
            bestT = t;
        }
    };
    for (double t = 0.0; t <= 1.0; t += 0.1)
        probe(t);
    // Both passes search ten steps to either side of the best position so far. A best of 0.3 is
    // refined over 0.2 to 0.4 in steps of 0.01; if that gives 0.34, the next pass covers 0.33 to
    // 0.35 in steps of 0.001.
    for (double step : {0.01, 0.001}) {
        const double low = qMax(bestT - 10.0 * step, 0.0);
        const double high = qMin(bestT + 10.0 * step, 1.0);
        const int steps = qRound((high - low) / step);
        // The last probe uses high itself, since low + k * step can miss it by rounding. The clamp
        // keeps the argument in the range that pointAtPercent accepts.
        for (int k = 0; k <= steps; ++k)
            probe(k == steps ? high : qMin(low + k * step, 1.0));
    }
    return bestT;
}

// Returns the nearest node, or the point itself with *found false when none is nearer than
// PAGE_SIZE_MAX. Controls are no candidates. A dragIndex of -1 is no control, so skipSelected then
// applies as given.
QPointF VePainterPath::catchNode(const QPointF &point, bool skipSelected, int dragIndex, bool *found) const
{
    if (found)
        *found = false;
    // dragging a control point: it may snap to any node of its own path
    const bool skip = skipSelected && !isBezierNode(dragIndex);
    QPointF result = point;
    double best = Ve::PAGE_SIZE_MAX;
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        if (!isNode(i) || (skip && isSelected(i)))
            continue;
        const QPointF node = positionAt(i);
        const double d = Ve::pointDistance(point, node);
        if (d < best) {
            best = d;
            result = node;
            if (found)
                *found = true;
        }
    }
    return result;
}

// Like catchNode, but for places between the nodes; curves are flattened into short lines first.
// nearLines is appended to without being cleared, and receives the pieces closer than lineDistance
// whether or not they hold the best match.
QPointF VePainterPath::catchPath(const QPointF &point, bool skipSelected, int dragIndex, QList<QLineF> *nearLines,
                                 double lineDistance, bool *found) const
{
    if (found)
        *found = false;
    // From here on -1 means that no control is dragged. While one is, selected segments stay
    // candidates and just the curve that owns the control is left out, as its shape follows the
    // drag.
    if (!isBezierNode(dragIndex))
        dragIndex = -1;
    const bool skip = skipSelected && dragIndex == -1;
    QPointF result = point;
    double best = Ve::PAGE_SIZE_MAX;
    auto piece = [&](const QPointF &a, const QPointF &b) {
        const QPointF c = Ve::catchLine(a, b, point);
        const double d = Ve::pointDistance(point, c);
        if (d < best) {
            best = d;
            result = c;
            if (found)
                *found = true;
        }
        if (nearLines && d < lineDistance)
            nearLines->append(QLineF(a, b));
    };
    const int count = m_Path.elementCount();
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (isCubicStart(i)) {
            const int end = i + 2;
            const bool skipped = (skip && (isSelected(i - 1) || isSelected(end))) || dragIndex == i
                || dragIndex == i + 1;
            const QPointF s = positionAt(i - 1), c1 = positionAt(i), c2 = positionAt(i + 1), p = positionAt(end);
            // Moved on before the tests below, so that their continue statements leave the whole
            // curve behind.
            i = end;
            if (skipped)
                continue;
            // The curve lies inside its control points' bounds: far away, it can change nothing.
            const double away = distanceToRect(controlBounds({s, c1, c2, p}), point);
            // piece accepts a candidate only when it is strictly nearer, so a distance equal to
            // best can be dropped too. With nearLines given, the curve must also be out of
            // lineDistance, or its pieces would be missing from that list.
            if (away >= best && (!nearLines || away >= lineDistance))
                continue;
            const QPolygonF flat = QBezier::fromPoints(s, c1, c2, p).toPolygon(0.1);
            for (int k = 1; k < flat.size(); ++k)
                piece(flat.at(k - 1), flat.at(k));
        } else if (e.isLineTo()) {
            if (skip && (isSelected(i - 1) || isSelected(i)))
                continue;
            piece(positionAt(i - 1), e);
        }
    }
    return result;
}

// Bounds the node that element i belongs to together with the points of its curves, controls
// included. An index outside the path gives a null rectangle.
QRectF VePainterPath::controlPointRectAt(int i) const
{
    const int count = m_Path.elementCount();
    if (i < 0 || i >= count)
        return QRectF();
    // A first control belongs to the node before it, a second control to the node after it. With a
    // move at 0 and a cubic at 1 to 3, element 1 leads to node 0 and element 2 to node 3.
    int n = i;
    if (m_Path.elementAt(i).type == QPainterPath::CurveToElement)
        n = i - 1;
    else if (isBezierNode(i))
        n = i + 1;

    QPolygonF points;
    points << positionAt(n);
    auto add = [&](int a, int b, int c) { points << positionAt(a) << positionAt(b) << positionAt(c); };
    auto isLineNode = [&](int k) {
        return k >= 0 && k < count && (m_Path.elementAt(k).isMoveTo() || m_Path.elementAt(k).isLineTo());
    };
    // the segment that starts at node k
    auto addAfter = [&](int k) {
        // The last element starts no segment, and the bound on the cubic below keeps k + 3 inside
        // the path.
        if (k >= count - 1)
            return;
        if (m_Path.elementAt(k + 1).isLineTo())
            points << positionAt(k + 1);
        else if (k < count - 3)
            add(k + 1, k + 2, k + 3);
    };
    // the cubic that ends at node k; n >= 3 also on closed paths, so the cubic of element 3 counts
    auto addCubicBefore = [&](int k) {
        if (k >= 3 && isBezierNode(k - 1))
            add(k - 1, k - 2, k - 3);
    };

    if (!m_Closed) {
        if (isLineNode(n - 1))
            points << positionAt(n - 1);
        else if (n >= 3)
            add(n - 1, n - 2, n - 3);
        addAfter(n);
    } else if (isOpenNode(n)) {
        // The start of a closed outline is reached by the curve that ends at the subpath's last
        // node, so that one is looked up.
        addCubicBefore(searchLastNode(n));
        addAfter(n);
    } else if (isCloseNode(n)) {
        addCubicBefore(n);
        // After the last node a closed outline goes on with its first segment, so walk back to the
        // subpath's move and take the segment behind it.
        int start = n;
        while (start > 0 && !m_Path.elementAt(start).isMoveTo())
            --start;
        addAfter(start);
    } else {
        addCubicBefore(n);
        addAfter(n);
    }
    return points.boundingRect();
}
