/*
 * Turns the drag of a transform mark into a scaled, sheared or rotated selection, or into a moved
 * reference point. dragMark() picks the handler from m_TransformMark. Scaling and shearing derive
 * a new four-corner polygon from m_StartPolygon and let each selected item map the old one onto
 * the new one, while rotating passes an angle about m_Origin. step.raw covers the whole drag since
 * the press, so the start polygon and start rectangle must stay unchanged until it ends. The line
 * helpers keep moved corners on their lines while pulling them to snap positions.
 */
#include "views/VeViewEdit.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"

#include <cmath>

namespace {

// Crossing of two infinite lines; `fallback` when they are parallel.
QPointF crossing(const QLineF &a, const QLineF &b, const QPointF &fallback)
{
    QPointF p;
    // Only parallel lines count as a miss; a crossing beyond the ends of the given segments is
    // accepted too.
    if (a.intersects(b, &p) == QLineF::NoIntersection)
        return fallback;
    return p;
}

QLineF horizontalThrough(const QPointF &p)
{
    // The 100 units to either side only give the line a direction, because crossing() treats it as
    // infinite.
    return QLineF(p.x() - 100.0, p.y(), p.x() + 100.0, p.y());
}

QLineF verticalThrough(const QPointF &p)
{
    return QLineF(p.x(), p.y() - 100.0, p.x(), p.y() + 100.0);
}

bool fuzzySame(double p, double q)
{
    // The tolerance is relative: near 100 it is about 1e-10, but against 0 only an exact 0 is
    // equal.
    return std::abs(p - q) * 1e12 <= qMin(std::abs(p), std::abs(q));
}

// The end of a line whose length is set from its start; a line of no length keeps its end.
QPointF withLength(const QPointF &start, const QPointF &end, double length)
{
    if (fuzzySame(start.x(), end.x()) && fuzzySame(start.y(), end.y()))
        return end;
    QLineF line(start, end);
    line.setLength(length);
    return line.p2();
}

double distance(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

} // namespace

void VeViewEdit::dragMark(const MoveStep &step)
{
    // The range tests rely on the scale marks, and likewise the shear marks, being numbered
    // without gaps.
    if (m_TransformMark >= Ve::MarkScaleTopLeft && m_TransformMark <= Ve::MarkScaleLeft)
        dragScaleMark(step);
    else if (m_TransformMark >= Ve::MarkShearTop && m_TransformMark <= Ve::MarkShearLeft)
        dragShearMark(step);
    else if (m_TransformMark == Ve::MarkRotate)
        dragRotateMark(step);
    else if (m_TransformMark == Ve::MarkOrigin)
        dragOriginMark(step);
}

void VeViewEdit::dragScaleMark(const MoveStep &step)
{
    invalidateSelection();
    const QPolygonF &old = m_StartPolygon;
    if (old.size() < 4)
        return;
    QPolygonF poly = old;
    // The index wraps around, so k - 1 for corner 0 gives corner 3 and k + 2 for corner 3 gives
    // corner 1. It returns a reference, so assigning to c() changes poly.
    auto c = [&poly](int k) -> QPointF & { return poly[(k + 4) % 4]; };
    const int mark = m_TransformMark;
    // Odd marks are corners and even ones edges: marks 1, 3, 5, 7 map to corners 0 to 3, and marks
    // 2, 4, 6, 8 to rows 0 to 3 of the side table.
    const bool corner = mark % 2 == 1;
    if (corner) {
        const int k = (mark - 1) / 2;
        const QPointF ck = c(k);
        const QPointF q = snapPoint(ck + step.raw);
        const QPointF d = q - ck;
        const QPointF opposite = c(k + 2);
        // Each neighbour slides along its line from the fixed opposite corner until it meets the
        // dragged edge's new position. With corners (0,0), (100,0), (100,50), (0,50) and corner 2
        // pulled by (20,10), corner 1 becomes (120,0) and corner 3 becomes (0,60).
        for (int n : {k - 1, k + 1}) {
            const QPointF p = c(n);
            c(n) = crossing(QLineF(opposite, p), QLineF(ck + d, p + d), p);
        }
        c(k) = q;
    } else {
        // The side lines of the dragged edge, each from its fixed corner to its moving one.
        static const int sides[4][4] = {{3, 0, 2, 1}, {0, 1, 3, 2}, {0, 3, 1, 2}, {1, 0, 2, 3}};
        const int *s = sides[(mark - 2) / 2];
        QLineF first(c(s[0]), c(s[1]));
        QLineF second(c(s[2]), c(s[3]));
        enlargeLines(first, second, step.raw);
        c(s[1]) = first.p2();
        c(s[3]) = second.p2();
    }

    // The dimension that was the smaller one at the press follows the larger one. A press
    // rectangle without width and height has no ratio: its corners are left free.
    const double r = QLineF(old.at(0), old.at(1)).length() / QLineF(old.at(1), old.at(2)).length();
    // Only 0/0 gives NaN. Holding Shift frees the ratio. For a 100 by 50 press rectangle r is 2,
    // so a new width of 120 forces a height of 60, whatever height the pointer asked for.
    if (corner && !testFlag(Ve::FlagShift) && !std::isnan(r)) {
        const bool wide = r >= 1.0;
        const double length = wide ? QLineF(c(0), c(1)).length() / r : QLineF(c(0), c(3)).length() * r;
        // Per corner mark: the two lines (start, end) for a wide and for a tall press rectangle.
        static const int lines[4][2][4] = {
            {{3, 0, 2, 1}, {1, 0, 2, 3}},
            {{3, 0, 2, 1}, {0, 1, 3, 2}},
            {{0, 3, 1, 2}, {0, 1, 3, 2}},
            {{0, 3, 1, 2}, {1, 0, 2, 3}},
        };
        const int *l = lines[(mark - 1) / 2][wide ? 0 : 1];
        const QPointF e1 = withLength(c(l[0]), c(l[1]), length);
        const QPointF e2 = withLength(c(l[2]), c(l[3]), length);
        c(l[1]) = e1;
        c(l[3]) = e2;
    }

    for (VeItem *item : qAsConst(m_Selection))
        item->transformItem(old, poly);
    updateSelection(VeSelectionChangeFlags(Ve::SelectionGeometry), true);
}

void VeViewEdit::dragShearMark(const MoveStep &step)
{
    invalidateSelection();
    const QPolygonF &old = m_StartPolygon;
    if (old.size() < 4)
        return;
    QPolygonF poly = old;
    const int i = m_TransformMark - Ve::MarkShearTop;
    // The edge runs from corner i to the next one, and the last edge closes from corner 3 to
    // corner 0. The other two corners stay where they were.
    const int j = (i + 1) % 4;
    QLineF edge(poly.at(i), poly.at(j));
    shiftLine(edge, step.raw);
    poly[i] = edge.p1();
    poly[j] = edge.p2();
    for (VeItem *item : qAsConst(m_Selection))
        item->transformItem(old, poly);
    updateSelection(VeSelectionChangeFlags(), true);
}

void VeViewEdit::dragRotateMark(const MoveStep &step)
{
    invalidateSelection();
    m_RotateDragPos = m_RotateHandle + step.raw;
    // Has to come before the angle is computed, because it replaces m_RotateDragPos with the
    // snapped position.
    snapRotateDrag();
    // The raw difference: a pointer passing the reference point's far side turns on past 180.
    const double angle = selRotateAngle(m_RotateDragPos) - selRotateAngle(m_RotateHandle);
    for (VeItem *item : qAsConst(m_Selection))
        item->rotateItem(m_StartRect, m_Origin, angle);
    updateSelection(VeSelectionChangeFlags(), true);
}

void VeViewEdit::dragOriginMark(const MoveStep &step)
{
    // Called before and after the change, so that both the old and the new place of the origin are
    // repainted.
    invalidateOrigin();
    if (m_Selection.size() == 1) {
        VeItem *item = m_Selection.first();
        m_Origin = item->snapOrigin(step.raw, true);
        m_OriginState = item->originState();
    } else {
        m_Origin = snapOriginPos(m_MoveStart + step.snapped);
        m_OriginState = originStateFromPos(m_Origin);
    }
    initRotateDrag();
    invalidateOrigin();
}

QPointF VeViewEdit::snapOriginPos(QPointF p)
{
    if (testFlag(Ve::FlagShift))
        return p;
    // Filled only while empty, so the list must be cleared whenever the selection or its shape
    // changes, or the origin snaps to outdated points.
    if (m_OriginSnapPoints.isEmpty()) {
        const QRectF &r = m_SelShapeRect;
        m_OriginSnapPoints << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft()
                           << r.center();
        for (const VeItem *item : qAsConst(m_Selection))
            m_OriginSnapPoints << item->originPoints(false);
    }
    QPointF result = p;
    double best = Ve::ITEM_SIZE_INF;
    for (const QPointF &q : qAsConst(m_OriginSnapPoints)) {
        // Distance is the sum of both axes: a point 3 off in x and 3 in y counts 6 and loses to
        // one 5 off in x alone. There is no snap radius, so the nearest point wins however far
        // away it is.
        const double d = std::abs(q.x() - p.x()) + std::abs(q.y() - p.y());
        if (d < best) {
            best = d;
            result = q;
        }
    }
    return result;
}

void VeViewEdit::invalidateOrigin() const
{
    if (m_Page)
        viewport()->update(originAndRotateRect());
}

void VeViewEdit::snapRotateDrag()
{
    const QPointF o = snapPoint(m_Origin);
    const QPointF m = snapPoint(m_RotateDragPos);
    // Makes the direction from the origin to the handle equal to that between the two snapped
    // points. With the origin at (3,4) snapping to (0,0) and the handle to (10,10), the handle
    // becomes (13,14), exactly on the diagonal.
    m_RotateDragPos = m - (o - m_Origin);
    m_RotateRadius = distance(m_Origin, m_RotateDragPos);
    const QPointF d = m_Origin - m_RotateDragPos;
    m_RotateAngle = Ve::normalizeAngle(Ve::alphaFromDxDy(d.x(), d.y()) - 90.0);
}

double VeViewEdit::selRotateAngle(const QPointF &p) const
{
    const QPointF d = p - m_Origin;
    return Ve::alphaFromDxDy(d.x(), d.y());
}

// The line moved to its snapped end: its end on the horizontal or the vertical through the
// snapped position, whichever lies nearer; `error` is how far the end had to go.
QLineF VeViewEdit::snapAlongLine(const QLineF &line, const QPointF &end, double *error)
{
    const QPointF s = snapPoint(end);
    // A horizontal line has no crossing with the horizontal, so its old end stands in. For
    // (0,0)-(100,0), a wanted end at (117,0) and a snap at (120,0), that candidate is 17 away and
    // the vertical's 3, so the end goes to (120,0).
    const QPointF h = crossing(line, horizontalThrough(s), line.p2());
    const QPointF v = crossing(line, verticalThrough(s), line.p2());
    const double dh = distance(end, h);
    const double dv = distance(end, v);
    *error = dh <= dv ? dh : dv;
    return QLineF(line.p1(), dh <= dv ? h : v);
}

void VeViewEdit::enlargeLines(QLineF &first, QLineF &second, QPointF delta)
{
    double errors[2];
    QLineF candidates[2];
    QLineF *lines[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const QLineF e = Ve::enlargeLine(lines[i]->p1(), lines[i]->p2(), delta);
        candidates[i] = snapAlongLine(*lines[i], e.p2(), &errors[i]);
    }
    // The line whose end needed the smaller correction sets the pace, the first one on a tie. The
    // other follows its actual movement and is not snapped itself, so the two ends do not snap to
    // different targets.
    const int winner = errors[1] < errors[0] ? 1 : 0;
    const int other = 1 - winner;
    const QPointF moved = candidates[winner].p2() - lines[winner]->p2();
    const QLineF follower = Ve::enlargeLine(lines[other]->p1(), lines[other]->p2(), moved);
    *lines[winner] = candidates[winner];
    *lines[other] = follower;
}

void VeViewEdit::shiftLine(QLineF &edge, QPointF delta)
{
    const QLineF s = Ve::shiftLine(edge.p1(), edge.p2(), delta);

    // Start and end each propose a snapped shift of the whole edge, and the one straying less from
    // s wins, the start on a tie. If a horizontal edge's start would be corrected by 2 and its end
    // by 1, the end decides. Translating keeps length and direction.
    const QPointF qs = snapPoint(s.p1());
    const QPointF hs = crossing(s, horizontalThrough(qs), s.p1());
    const QPointF vs = crossing(s, verticalThrough(qs), s.p1());
    const QPointF startTarget = distance(qs, hs) <= distance(qs, vs) ? hs : vs;
    const QLineF byStart = edge.translated(startTarget - edge.p1());

    const QPointF qe = snapPoint(s.p2());
    const QPointF he = crossing(s, horizontalThrough(qe), s.p2());
    const QPointF ve = crossing(s, verticalThrough(qe), s.p2());
    const QPointF endTarget = distance(qe, ve) < distance(qe, he) ? ve : he;
    const QLineF byEnd = edge.translated(endTarget - edge.p2());

    edge = distance(byEnd.p2(), s.p2()) < distance(byStart.p1(), s.p1()) ? byEnd : byStart;
}
