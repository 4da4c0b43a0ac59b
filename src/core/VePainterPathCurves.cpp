/*
 * Reshapes curves: changes the kind of nodes, swaps lines and cubics, bends one cubic towards a
 * dragged point, fits cubics through points and counts what is selected. The editing methods that
 * are const walk the elements of this path and write to a separate result. A cubic takes three
 * elements, two control points and its end, so these walks pass it in one step. The kind of a node
 * lives in its flags, and alignControlPoints reads them to place the control points on either
 * side; flags must therefore be set before aligning.
 */
#include "core/VePainterPath.h"

#include "core/VeBezier.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

#include <QGraphicsItem>
#include <QPainterPathStroker>
#include <QtMath>

namespace {

bool finitePoint(const QPointF &p)
{
    return qIsFinite(p.x()) && qIsFinite(p.y());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Node editing: curve shape and selection counts

VePainterPath VePainterPath::curveCusp(bool all) const
{
    return changeNodeKind(NodeKind::Cusp, all);
}

VePainterPath VePainterPath::curveSmooth(bool all) const
{
    return changeNodeKind(NodeKind::Smooth, all);
}

VePainterPath VePainterPath::curveSymetric(bool all) const
{
    return changeNodeKind(NodeKind::Symmetric, all);
}

VePainterPath VePainterPath::changeNodeKind(NodeKind kind, bool all) const
{
    const NodeFlags marks = NodeSmooth | NodeSymetric;
    // The two marks exclude each other, so setting one clears the other.
    auto mark = [kind](VePainterPath &path, int node) {
        if (kind == NodeKind::Cusp) {
            path.clearNodeFlags(node, NodeSmooth | NodeSymetric);
        } else if (kind == NodeKind::Smooth) {
            path.clearNodeFlags(node, NodeSymetric);
            path.setNodeFlags(node, NodeSmooth);
        } else {
            path.clearNodeFlags(node, NodeSmooth);
            path.setNodeFlags(node, NodeSymetric);
        }
    };

    // Marking and aligning neither add nor remove elements, so an index found in this path holds
    // in the result too.
    VePainterPath result(*this);
    const int count = m_Path.elementCount();
    // subpath bounds for the alignment, kept up to date along the walk
    int start = 0;
    int length = subPathCount(0);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            if (m_Closed) {
                start = i;
                length = subPathCount(i);
            }
            if (all || isSelected(i))
                mark(result, i);
        } else if (e.isLineTo()) {
            // The end of a line loses its marks whatever kind is asked for; a cubic that starts
            // there can set them again in the next step.
            if (i > 0 && (all || isSelected(i)))
                result.clearNodeFlags(i, marks);
        } else if (isCubicStart(i)) {
            // A cusp is handled at the end of the cubic. The other kinds are set at its start,
            // node i - 1, because aligning begins at control point i and looks back for the one
            // before the node.
            if (kind == NodeKind::Cusp) {
                if (all || isSelected(i + 2))
                    result.clearNodeFlags(i + 2, marks);
            } else if (all || isSelected(i - 1)) {
                mark(result, i - 1);
                result.alignControlPoints(i, start, length);
            }
            i += 2;
        }
    }
    return result;
}

void VePainterPath::makeSmoothOrSymetric(int i)
{
    // dragCurve hands in neighbours without checking that they are control points and leans on
    // this return.
    if (!isBezierNode(i))
        return;
    int start = 0;
    if (m_Closed) {
        start = i;
        while (start > 0 && !m_Path.elementAt(start).isMoveTo())
            --start;
    }
    alignControlPoints(i, start, subPathCount(i));
}

// `i` is a control point of the subpath of `length` elements from `start`.
void VePainterPath::alignControlPoints(int i, int start, int length)
{
    const int count = m_Path.elementCount();
    int node, after, before;
    // A CurveToElement is a first control point, so its node lies before it: in a path of two
    // cubics, 4 has node 3 and counterpart 2. A second control point looks ahead instead: 2 has
    // node 3 and counterpart 4.
    if (m_Path.elementAt(i).type == QPainterPath::CurveToElement) {
        node = i - 1;
        after = i;
        // The first cubic of a closed outline finds its counterpart at the far end: with a MoveTo
        // and four cubics, thirteen elements, control point 1 is paired with 11.
        if (start + 1 < i && isBezierNode(i - 2))
            before = i - 2;
        else if (i == start + 1 && m_Closed && isBezierNode(start + length - 2))
            before = start + length - 2; // the cubic that closes the outline
        else
            return;
    } else {
        node = i + 1;
        before = i;
        if (i + 2 < start + length && i + 2 < count && m_Path.elementAt(i + 2).type == QPainterPath::CurveToElement)
            after = i + 2;
        else if (i == start + length - 2 && m_Closed && start + 1 < count
                 && m_Path.elementAt(start + 1).type == QPainterPath::CurveToElement)
            after = start + 1; // the outline's first cubic
        else
            return;
    }

    const char flags = nodeFlags(node);
    // At a node with neither mark the two control points are independent and stay where they are.
    if (!(flags & (NodeSmooth | NodeSymetric)))
        return;
    const QPointF p = positionAt(node);
    const QPointF a = positionAt(after);
    const QPointF b = positionAt(before);
    // Runs from the control point before the node to the one after it. With p = (0, 0), a = (0, 4)
    // and b = (-3, 0) it is (3, 4), and a symmetric node gets (1.5, 2) and (-1.5, -2), both at
    // distance 2.5.
    const QPointF s = a - b;
    const double eps = Ve::ITEM_SIZE_EPS;
    QPointF newA = p + s / 2.0;
    QPointF newB = p - s / 2.0;
    if (flags & NodeSmooth) {
        // A smooth node takes only the direction of s and keeps each distance: the same points
        // give u = (0.6, 0.8), newA = (2.4, 3.2) and newB = (-1.8, -2.4).
        if (qAbs(s.x()) > eps && qAbs(s.y()) > eps) {
            const QPointF u = s / qSqrt(s.x() * s.x() + s.y() * s.y());
            newA = p + Ve::pointDistance(a, p) * u;
            newB = p - Ve::pointDistance(p, b) * u;
        } else if (!(qAbs(a.x() - p.x()) > eps && qAbs(p.x() - b.x()) > eps && qAbs(a.y() - p.y()) > eps
                     && qAbs(p.y() - b.y()) > eps)) {
            // Here s is nearly parallel to an axis and some offset from the node is within eps, as
            // with control points already on a horizontal through it: they stay. With all four
            // offsets larger, as for a = (4, 3) and b = (-2, 3) around (0, 0), the halves of s are
            // used: (3, 0) and (-3, 0).
            return;
        }
    }
    setPositionAt(after, newA, true);
    setPositionAt(before, newB, true);
}

VePainterPath VePainterPath::lineToCurve(bool all) const
{
    // A line turned into a cubic adds two elements, so indices in the result run ahead; positions
    // and flags are read by the index in this path.
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(i));
        } else if (e.isLineTo()) {
            if (i == 0)
                continue;
            // A segment counts as selected when the nodes at both its ends are.
            if (all || (isSelected(i) && isSelected(i - 1))) {
                const QPointF p = positionAt(i - 1);
                const QPointF d = QPointF(e) - p;
                // Control points at a quarter and three quarters of the line keep its shape: (0,
                // 0) to (8, 0) gets (2, 0) and (6, 0).
                result.cubicTo(p + d / 4.0, p + 3.0 * d / 4.0, e, nodeFlags(i));
            } else {
                result.lineTo(e, nodeFlags(i));
            }
        } else if (isCubicStart(i)) {
            result.cubicTo(positionAt(i), positionAt(i + 1), positionAt(i + 2), nodeFlags(i + 2));
            i += 2;
        }
    }
    return result;
}

VePainterPath VePainterPath::curveToLine(bool all) const
{
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(i));
        } else if (e.isLineTo()) {
            if (i > 0)
                result.lineTo(e, nodeFlags(i));
        } else if (isCubicStart(i)) {
            const int end = i + 2;
            // The end node keeps its flags, the control points go. A cubic that ends where it
            // began leaves no element, as the toolkit takes no line of zero length.
            if (all || (isSelected(end) && isSelected(i - 1)))
                result.lineTo(positionAt(end), nodeFlags(end));
            else
                result.cubicTo(positionAt(i), positionAt(i + 1), positionAt(end), nodeFlags(end));
            i = end;
        }
    }
    return result;
}

// `i` is the end element of the dragged cubic and `t` the curve parameter given to `point`;
// everything else is copied unchanged before the neighbours are aligned.
VePainterPath VePainterPath::dragCurve(int i, double t, const QPointF &point) const
{
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int j = 0; j < count; ++j) {
        const QPainterPath::Element e = m_Path.elementAt(j);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(j));
        } else if (e.isLineTo()) {
            if (j > 0)
                result.lineTo(e, nodeFlags(j));
        } else if (isCubicStart(j)) {
            const QPointF c1 = positionAt(j), c2 = positionAt(j + 1), end = positionAt(j + 2);
            if (j + 2 != i) {
                result.cubicTo(c1, c2, end, nodeFlags(j + 2));
                j += 2;
                continue;
            }
            // The last element of the result is the node this cubic starts from.
            const QPointF from = result.positionAt(result.elementCount() - 1);
            QPainterPath curve;
            curve.moveTo(from);
            curve.cubicTo(c1, c2, end);
            QPolygonF points;
            QVector<double> params;
            auto sample = [&](const QPointF &p, double param) {
                points << p;
                params << param;
            };
            sample(curve.pointAtPercent(0.0), 0.0);
            // Samples of the old curve hold its shape while `point` pulls at t. They are chosen
            // away from t, so the parameters stay in order: t = 0.8 gives 0, 0.25, 0.8, 1 and t =
            // 0.5 gives 0, 0.15, 0.5, 0.85, 1.
            if (t > 0.666) {
                sample(curve.pointAtPercent(0.25), 0.25);
                sample(point, t);
            } else if (t < 0.333) {
                sample(point, t);
                sample(curve.pointAtPercent(0.75), 0.75);
            } else {
                sample(curve.pointAtPercent(0.15), 0.15);
                sample(point, t);
                sample(curve.pointAtPercent(0.85), 0.85);
            }
            sample(curve.pointAtPercent(1.0), 1.0);
            const QBezier fit = VeBezier::fromPolygon(points, &params);

            // At t = 0 or 1 the fit has no solution; the toolkit refuses such a cubic, keep the old one.
            bool accepted = finitePoint(fit.pt2()) && finitePoint(fit.pt3());
            // Tried on a path of its own, where a MoveTo and an accepted cubic make four elements.
            // A refusal in the result would lose the segment and shift the indices after it.
            if (accepted) {
                QPainterPath check;
                check.moveTo(curve.pointAtPercent(0.0));
                check.cubicTo(fit.pt2(), fit.pt3(), end);
                accepted = check.elementCount() >= 4;
            }
            // The end point is passed on as it was, not as fitted; only the two control points
            // change.
            if (accepted)
                result.cubicTo(fit.pt2(), fit.pt3(), end, nodeFlags(i));
            else
                result.cubicTo(c1, c2, end, nodeFlags(i));
            j += 2;
        }
    }
    // smooth and symmetric end nodes pull the neighbouring control points along
    result.makeSmoothOrSymetric(i - 4);
    // For i = 6 the cubic is elements 4 to 6: i - 4 = 2 is the control point before its start
    // node, i + 1 = 7 the one after its end node.
    result.makeSmoothOrSymetric(i + 1);
    // Where an outline closes, the two control points of the node lie at opposite ends of its
    // elements, out of reach of i - 4 and i + 1.
    if (m_Closed)
        result.makeSmoothOrSymetric(result.searchLastNode(i) - 1);
    return result;
}

VePainterPath VePainterPath::simplifyPath(int pointsPerCurve) const
{
    const int count = m_Path.elementCount();
    if (pointsPerCurve <= 2 || count <= 2)
        return *this;
    const int p = pointsPerCurve;
    // Spreads the points evenly instead of leaving a short rest: ten points at p = 4 give 10 / 3 =
    // 3 per curve, eight give 4. With nothing left it returns p, so it is never 0.
    auto chunkSize = [p](int n) { return n % p == 0 ? p : n / (n / p + 1); };

    int chunk = chunkSize(count);
    QPolygonF pending;
    pending.reserve(p + 2);
    pending << positionAt(0);
    // The result is open even when this path is closed.
    VePainterPath result(false);
    result.moveTo(positionAt(0), 0);
    for (int i = 1; i < count; ++i) {
        const QPointF e = positionAt(i);
        const bool last = i == count - 1;
        if (pending.size() >= chunk || last) {
            // The last point joins the pending ones before the fit, so the final curve takes in
            // the end of the path.
            if (last)
                pending << e;
            const QBezier fit = VeBezier::fromPolygon(pending);
            result.cubicTo(fit.pt2(), fit.pt3(), fit.pt4(), 0);
            pending.clear();
            if (m_Path.elementAt(i).isMoveTo())
                result.moveTo(e, 0);
            chunk = chunkSize(count - 1 - i);
        }
        pending << e;
    }
    // Each curve is fitted without regard to its neighbours; smoothing then lines up the control
    // points where two of them meet.
    return result.curveSmooth(true);
}

// Adds to the counters and resets none, so the caller must initialise them. An open path of one
// line and one cubic with every node selected adds three nodes, one line, one curve, two end
// nodes, one inner node and two curve nodes.
void VePainterPath::testSel(int &selectedNodes, int &selectedPathNodes, int &selectedLines, int &selectedCurves,
                            int &selectedInnerNodes, int &selectedEndNodes, int &curveNodes, int &singleClosedPaths,
                            int &compoundClosedPaths) const
{
    const int count = m_Path.elementCount();
    bool previousSelected = false;
    bool cubicSegment = false;
    int moves = 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo() && m_Closed) {
            ++moves;
            // The first subpath counts as a single outline, the second turns that into a compound
            // one, and further ones change nothing.
            if (moves == 1) {
                ++singleClosedPaths;
            } else if (moves == 2) {
                --singleClosedPaths;
                ++compoundClosedPaths;
            }
        }
        if (e.type == QPainterPath::CurveToElement) {
            // Counts the selected node this cubic starts from; its end is counted below when
            // selected. A selected node between two cubics thus adds two.
            if (previousSelected) {
                ++curveNodes;
                cubicSegment = true;
            }
            ++i; // the second control point
            continue;
        }
        // a node: move, line end or cubic end
        if (!isSelected(i)) {
            // A segment counts only with both ends selected, so the next one starts afresh.
            previousSelected = false;
            cubicSegment = false;
            continue;
        }
        // In a closed path the MoveTo shares its node with the last element of the subpath, which
        // is counted instead.
        if (!(e.isMoveTo() && m_Closed)) {
            ++selectedNodes;
            ++selectedPathNodes;
        }
        // a move starts a subpath and ends no segment
        if (previousSelected && !e.isMoveTo()) {
            // cubicSegment was set at the first control point if the segment is a cubic; otherwise
            // a line led here.
            if (cubicSegment)
                ++selectedCurves;
            else
                ++selectedLines;
        }
        if (!m_Closed && (i == 0 || i == count - 1))
            ++selectedEndNodes;
        else
            ++selectedInnerNodes;
        if (e.type == QPainterPath::CurveToDataElement)
            ++curveNodes;
        previousSelected = true;
        cubicSegment = false;
    }
}
