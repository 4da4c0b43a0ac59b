/*
 * Computes angles, snapping points, clipped lines, rectangle corners and convex hulls from plain
 * coordinates, with no state kept between calls. Of the public functions, only clipLine and
 * chainHull2D change the geometry passed in; the others return new values. alphaFromDxDy supplies
 * the direction for setLineLength and polygonRotation, and normalizePolygon brings corners into a
 * fixed order before a rotation is measured. Near-zero vectors are caught with a tiny tolerance
 * ahead of divisions, while rectangle corners count as equal at the much coarser 0.001.
 */
#include "core/VeGeometry.h"

#include "core/VeUnits.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;
constexpr double ZERO_EPS = 1e-12;

double toRadians(double degrees)
{
    return degrees * PI / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / PI;
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= ZERO_EPS && qAbs(a.y() - b.y()) <= ZERO_EPS;
}

// Corners of a rectangle closer than this are one corner.
bool cornersCoincide(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 0.001 && qAbs(a.y() - b.y()) < 0.001;
}

// If the bounds are ever crossed, the lower one wins.
double clampValue(double value, double lower, double upper)
{
    return qMax(lower, qMin(upper, value));
}

QLineF reversed(const QLineF &line)
{
    return QLineF(line.p2(), line.p1());
}

// Both bounds count as inside, so an end point lying exactly on the border gives 0 and is not cut.
int outCode(double value, double lower, double upper)
{
    return value < lower ? -1 : (value > upper ? 1 : 0);
}

// Distance from p to the bounding box of a segment; no point of the segment is nearer.
double boxDistance(const QLineF &line, const QPointF &p)
{
    // Per axis at most one of the two differences is positive. For a box from x = 2 to 6, p.x = 9
    // gives 3, p.x = 0 gives 2, and p.x = 4 gives 0 because p lies within the span.
    const double dx = qMax(qMax(qMin(line.x1(), line.x2()) - p.x(), 0.0), p.x() - qMax(line.x1(), line.x2()));
    const double dy = qMax(qMax(qMin(line.y1(), line.y2()) - p.y(), 0.0), p.y() - qMax(line.y1(), line.y2()));
    return std::sqrt(dx * dx + dy * dy);
}

// Twice the signed area of the triangle a, b, c. With y downward a positive value is a clockwise
// turn on the screen: (0,0), (1,0), (0,1) gives 1. Zero means the points are collinear.
double hullTurn(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
}

} // namespace

namespace Ve {

// atan only covers -90 to 90 degrees, so the quadrant is restored from the signs: (-1,-1) gives 45
// + 180 = 225, and (1,-1) gives -45 + 360 = 315. The vertical case must come first, as it keeps dx
// = 0 out of the division.
double alphaFromDxDy(double dx, double dy)
{
    if (qAbs(dx) <= ZERO_EPS)
        return dy >= 0 ? 90.0 : 270.0;
    if (dx < 0)
        return toDegrees(std::atan(dy / dx)) + 180.0;
    // Without this, a tiny negative dy would have 360 added and round to 360 itself, outside the
    // promised range.
    if (qAbs(dy) <= ZERO_EPS)
        return 0.0;
    const double a = toDegrees(std::atan(dy / dx));
    return dy > 0 ? a : a + 360.0;
}

// Callers must stay within one turn of the range: 725 comes back as 365. Values within rounding of
// 360 become 0, so that a full turn and no turn compare alike.
double normalizeAngle(double angle)
{
    if (qAbs(angle) <= ZERO_EPS)
        return 0.0;
    if (qFuzzyCompare(angle, 360.0))
        return 0.0;
    if (angle > 360.0)
        return angle - 360.0;
    if (angle < 0.0)
        return angle + 360.0;
    return angle;
}

// Because y points down, a positive angle turns clockwise on the screen: (10,0) about the origin
// by 90 degrees lands on (0,10), up to rounding.
QPointF rotatePoint(const QPointF &centre, const QPointF &point, double angle)
{
    if (qAbs(angle) <= ZERO_EPS)
        return point;
    const double theta = toRadians(angle);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(centre.x() + c * dx - s * dy, centre.y() + c * dy + s * dx);
}

// The comparison is strict and per axis, so a tolerance of 0 rejects even identical points.
bool comparePoints(const QPointF &a, const QPointF &b, double tolerance)
{
    return qAbs(a.x() - b.x()) < tolerance && qAbs(a.y() - b.y()) < tolerance;
}

double pointDistance(const QPointF &a, const QPointF &b)
{
    const double dy = a.y() - b.y();
    const double dx = a.x() - b.x();
    return std::sqrt(dy * dy + dx * dx);
}

// Keeps p1 and returns the new second end, found by moving p2 along its own direction by the
// missing length. For (0,0) to (3,4) and length 10, 5 is missing and the result is (6,8).
// Coinciding points have no direction; the angle of 90 then sends the end straight down.
QPointF setLineLength(const QPointF &p1, const QPointF &p2, double length)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    const double alpha = toRadians(alphaFromDxDy(dx, dy));
    const double current = std::sqrt(dx * dx + dy * dy);
    const double delta = length - current;
    return QPointF(p2.x() + delta * std::cos(alpha), p2.y() + delta * std::sin(alpha));
}

QPointF catchLine(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double xmin = qMin(a.x(), b.x());
    const double xmax = qMax(a.x(), b.x());
    const double ymin = qMin(a.y(), b.y());
    const double ymax = qMax(a.y(), b.y());
    // Nearly axis-parallel segments are treated as exactly so; this also covers a
    // segment of zero length.
    if (qAbs(dy) < 1e-4)
        return QPointF(clampValue(p.x(), xmin, xmax), a.y());
    if (qAbs(dx) < 1e-4)
        return QPointF(a.x(), clampValue(p.y(), ymin, ymax));
    // Projects p onto the line through a and b. t is left unclamped; clamping both coordinates to
    // the segment's box has the same effect, because a point of a slanted line beyond an end
    // exceeds the box on both axes and falls back to that end.
    const double t = ((p.y() - a.y()) * dy + (p.x() - a.x()) * dx) / (dx * dx + dy * dy);
    return QPointF(clampValue(a.x() + dx * t, xmin, xmax), clampValue(a.y() + dy * t, ymin, ymax));
}

QPointF catchLine(const QLineF &line, const QPointF &p)
{
    return catchLine(line.p1(), line.p2(), p);
}

QPointF catchIntersection(const QList<QLineF> &lines, const QPointF &p, bool *found)
{
    if (found)
        *found = false;
    QPointF result = p;
    double best = PAGE_SIZE_MAX;

    // This runs on every snapped mouse move over all segments of the page. A bounded
    // intersection lies on both segments, so a segment whose bounding box is not nearer
    // than the best distance so far cannot improve the result, and two segments whose
    // boxes are apart cannot meet. Skipping those pairs leaves the result unchanged.
    const int n = lines.size();
    QVector<double> distance(n);
    QVector<QRectF> box(n);
    for (int i = 0; i < n; ++i) {
        const QLineF &l = lines.at(i);
        distance[i] = boxDistance(l, p);
        box[i] = QRectF(QPointF(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2())),
                        QPointF(qMax(l.x1(), l.x2()), qMax(l.y1(), l.y2())));
    }
    constexpr double margin = 1e-9; // the toolkit's own test may round an end point inside
    for (int i = 0; i < n; ++i) {
        if (distance[i] >= best)
            continue;
        const QLineF &li = lines.at(i);
        const QRectF &bi = box[i];
        for (int j = i + 1; j < n; ++j) {
            // distance[i] is tested again because best may have shrunk since the outer loop
            // checked it.
            if (distance[j] >= best || distance[i] >= best)
                continue;
            const QRectF &bj = box[j];
            if (bj.left() > bi.right() + margin || bi.left() > bj.right() + margin
                || bj.top() > bi.bottom() + margin || bi.top() > bj.bottom() + margin)
                continue;
            const QLineF &lj = lines.at(j);
            // Segments joined head to tail (a polyline's consecutive edges) do not count.
            if (samePoint(li.p2(), lj.p1()) || samePoint(li.p1(), lj.p2()))
                continue;
            QPointF cross;
            if (li.intersects(lj, &cross) != QLineF::BoundedIntersection)
                continue;
            const double d = pointDistance(cross, p);
            // Strictly nearer, so of several crossings at the same distance the first one found
            // stays.
            if (d < best) {
                best = d;
                result = cross;
                if (found)
                    *found = true;
            }
        }
    }
    return result;
}

QPointF catchIntersection(const QList<QLineF> &lines, const QLineF &line, const QPointF &p, bool *found)
{
    if (found)
        *found = false;
    QPointF result = p;
    double best = PAGE_SIZE_MAX;
    for (const QLineF &l : lines) {
        QPointF cross;
        // Only parallel lines are rejected. Crossings beyond the ends of the segments count, which
        // is why the bounding-box shortcut of the other overload cannot be used here.
        if (l.intersects(line, &cross) == QLineF::NoIntersection)
            continue;
        const double d = pointDistance(cross, p);
        if (d < best) {
            best = d;
            result = cross;
            if (found)
                *found = true;
        }
    }
    return result;
}

// Rounds the number of grid steps from the origin, each axis on its own. With origin 5 and spacing
// 10, x = 22 is 1.7 steps, rounded to 2, giving 25. Both spacings must be non-zero since they are
// divisors.
QPointF catchGrid(QPointF origin, QSizeF spacing, const QPointF &p)
{
    const double x = origin.x() + qRound((p.x() - origin.x()) / spacing.width()) * spacing.width();
    const double y = origin.y() + qRound((p.y() - origin.y()) / spacing.height()) * spacing.height();
    return QPointF(x, y);
}

int clipLine(const QRectF &rect, QPointF &p1, QPointF &p2)
{
    // An empty rectangle means no clipping: the points stay as they are and the line counts as
    // visible.
    if (rect.width() <= 0 || rect.height() <= 0)
        return 1;
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();

    double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const int cx1 = outCode(x1, left, right);
    const int cx2 = outCode(x2, left, right);
    int cy1 = outCode(y1, top, bottom);
    int cy2 = outCode(y2, top, bottom);
    if (cx1 == 0 && cx2 == 0 && cy1 == 0 && cy2 == 0)
        return 1;
    // Both ends beyond the same side: the line cannot reach the rectangle, and the points are left
    // unchanged.
    if ((cx1 != 0 && cx1 == cx2) || (cy1 != 0 && cy1 == cy2))
        return 0;
    // Must be noted now, because the codes are recomputed after the cuts at the left and right
    // sides.
    const bool secondCut = cx2 != 0 || cy2 != 0;

    // Cut points are whole numbers: the guide line draws them on a pixel grid.
    if (!qFuzzyCompare(x1, x2)) {
        // Moves the end to the side it lies beyond and interpolates y. With left = 0, the line
        // (-50,10) to (50,61) gets y1 = trunc(50 * 51 / 100 + 10) = 35 and x1 = 0.
        if (cx1 != 0) {
            const double xe = cx1 < 0 ? left : right;
            if (!qFuzzyCompare(y1, y2))
                y1 = std::trunc((xe - x1) * (y2 - y1) / (x2 - x1) + y1);
            x1 = xe;
        }
        if (cx2 != 0 && x2 != x1) {
            const double xe = cx2 < 0 ? left : right;
            if (!qFuzzyCompare(y1, y2))
                y2 = std::trunc((xe - x1) * (y2 - y1) / (x2 - x1) + y1);
            x2 = xe;
        }
        // The cuts above changed y, so the old codes no longer say which ends lie above or below.
        cy1 = outCode(y1, top, bottom);
        cy2 = outCode(y2, top, bottom);
    }
    if (!qFuzzyCompare(y1, y2)) {
        if (cy1 != 0) {
            const double ye = cy1 < 0 ? top : bottom;
            if (!qFuzzyCompare(x1, x2))
                x1 = std::trunc((ye - y1) * (x2 - x1) / (y2 - y1) + x1);
            y1 = ye;
        }
        if (cy2 != 0 && y2 != y1) {
            const double ye = cy2 < 0 ? top : bottom;
            if (!qFuzzyCompare(x1, x2))
                x2 = std::trunc((ye - y1) * (x2 - x1) / (y2 - y1) + x1);
            y2 = ye;
        }
    }

    p1 = QPointF(x1, y1);
    p2 = QPointF(x2, y2);
    // A line passing a corner outside survives the early test and is caught here. In a rectangle
    // from 0 to 100 on both axes, (-50,10) to (10,-50) is first cut to (0,-40), then both ends
    // become (-40,0), still left of it. The caller's points have been overwritten by then, so they
    // must not be used after a result of 0.
    if (outCode(x1, left, right) != 0 || outCode(y1, top, bottom) != 0
        || outCode(x2, left, right) != 0 || outCode(y2, top, bottom) != 0)
        return 0;
    return secondCut ? 2 : 1;
}

namespace {

// Component of delta along the line p1 -> p2 of the given length.
double alongLine(const QPointF &p1, const QPointF &p2, double length, const QPointF &delta)
{
    // Dot product of delta with the unit vector of the line. length must not be zero; both callers
    // return earlier in that case.
    return (p2.x() - p1.x()) / length * delta.x() + (p2.y() - p1.y()) / length * delta.y();
}

} // namespace

// p1 stays put and only the part of delta along the line counts: (0,0) to (10,0) with delta (3,7)
// ends at (13,0). A line without length has no direction and is returned unchanged.
QLineF enlargeLine(const QPointF &p1, const QPointF &p2, const QPointF &delta)
{
    QLineF line(p1, p2);
    const double length = line.length();
    if (line.isNull() || length == 0.0)
        return line;
    line.setLength(length + alongLine(p1, p2, length, delta));
    return line;
}

QLineF shiftLine(const QPointF &p1, const QPointF &p2, const QPointF &delta)
{
    QLineF line(p1, p2);
    const double length = line.length();
    if (line.isNull() || length == 0.0)
        return line;
    const double s = alongLine(p1, p2, length, delta);
    // setLength keeps the first point, so the line is reversed to move the other end. It is
    // lengthened before it is shortened; the other order could pass through zero length and lose
    // the direction. For (0,0) to (10,0) and s = 3: stretched to (13,0), reversed, cut back to 10,
    // reversed again, giving (3,0) to (13,0).
    if (s > 0) {
        line.setLength(length + s);
        line = reversed(line);
        line.setLength(line.length() - s);
        line = reversed(line);
    } else {
        line = reversed(line);
        line.setLength(length - s);
        line = reversed(line);
        line.setLength(line.length() + s);
    }
    return line;
}

// Returns the corners as a closed ring that starts at the left end of the top edge and runs along
// that edge first, whatever corner and direction the input used. With fewer than two points the
// result is empty and indexes is not even cleared.
QPolygonF normalizePolygon(const QPolygonF &polygon, QVector<int> *indexes)
{
    if (polygon.size() < 2)
        return QPolygonF();
    QPolygonF poly = polygon;
    // A repeated closing point would otherwise count as a corner and become its own neighbour.
    if (samePoint(poly.first(), poly.last()))
        poly.removeLast();
    const int m = poly.size() - 1;

    // Top-most corner, the left-most of those at the same top, the first of equal ones;
    // measured from the bounding box so that the fuzzy comparison works near the origin
    // of the drawing as well as far from it.
    const QPointF topLeft = poly.boundingRect().topLeft();
    int f = 0;
    double fy = poly.at(0).y() - topLeft.y();
    double fx = poly.at(0).x() - topLeft.x();
    for (int k = 1; k <= m; ++k) {
        const double y = poly.at(k).y() - topLeft.y();
        const double x = poly.at(k).x() - topLeft.x();
        if (y < fy) {
            f = k;
            fy = y;
            fx = x;
        } else if (qFuzzyCompare(y, fy) && x < fx) {
            f = k;
            fx = x;
        }
    }

    // Its neighbour along the top edge: the one joined by the flatter edge.
    const int prev = f == 0 ? m : f - 1;
    const int next = f == m ? 0 : f + 1;
    const QPointF pf = poly.at(f);
    int g;
    if (poly.at(next).x() == pf.x()) {
        g = prev;
    } else if (poly.at(prev).x() == pf.x()) {
        g = next;
    } else {
        // Slopes are compared without sign, so it does not matter to which side an edge leads. The
        // tests for equal x above keep a vertical edge out of these divisions. When both edges are
        // equally steep, prev is taken.
        const double prevAngle = std::atan(qAbs(poly.at(prev).y() - pf.y()) / qAbs(poly.at(prev).x() - pf.x()));
        const double nextAngle = std::atan(qAbs(poly.at(next).y() - pf.y()) / qAbs(poly.at(next).x() - pf.x()));
        g = nextAngle < prevAngle ? next : prev;
    }
    const int s = poly.at(g).x() < pf.x() ? g : f;
    const int t = s == f ? g : f;

    QPolygonF result;
    result.reserve(m + 2);
    if (indexes)
        indexes->clear();
    // Walks in whichever direction leads from s straight to t, wrapping at the ends. For corners
    // (0,10), (0,0), (10,0), (10,10) the top edge is 1 to 2, so the order is 1, 2, 3, 0. indexes
    // gets these four entries, one fewer than the points, as the closing point is added
    // afterwards.
    const bool forward = t == s + 1 || (s == m && t == 0);
    int k = s;
    for (int count = 0; count <= m; ++count) {
        result.append(poly.at(k));
        if (indexes)
            indexes->append(k);
        k = forward ? (k == m ? 0 : k + 1) : (k == 0 ? m : k - 1);
    }
    result.append(result.first());
    return result;
}

// Measures the direction of the first edge and snaps it to a quarter turn when it is within half a
// degree, so that rounding in the corners does not make an upright rectangle look rotated.
double polygonRotation(QPolygonF polygon, bool normalise)
{
    if (polygon.size() != 4 && polygon.size() != 5)
        return 0.0;
    if (normalise)
        polygon = normalizePolygon(polygon);
    const QPointF p0 = polygon.at(0);
    const QPointF p1 = polygon.at(1);
    const QPointF p2 = polygon.at(2);
    double angle;
    if (samePoint(p0, p1)) {
        // With zero width the first edge has no direction, so the second one is used, less the
        // right angle between them: an edge pointing straight down gives 90 - 90 = 0.
        angle = alphaFromDxDy(p2.x() - p1.x(), p2.y() - p1.y()) - 90.0;
        if (angle < 0)
            angle += 360.0;
    } else {
        angle = alphaFromDxDy(p1.x() - p0.x(), p1.y() - p0.y());
    }
    if (angle >= 359.5 || angle <= 0.5)
        return 0.0;
    if (angle >= 89.5 && angle <= 90.5)
        return 90.0;
    if (angle >= 179.5 && angle <= 180.5)
        return 180.0;
    if (angle >= 269.5 && angle <= 270.5)
        return 270.0;
    return angle;
}

// Needs at least four corners in ring order. The first test accepts an upright rectangle whose
// first edge is horizontal.
bool isRectRotated(const QPolygonF &polygon)
{
    const QPointF p0 = polygon.at(0);
    const QPointF p1 = polygon.at(1);
    const QPointF p3 = polygon.at(3);
    if (qAbs(p0.x() - p3.x()) < 0.001 && qAbs(p0.y() - p1.y()) < 0.001)
        return false;
    // What remains is a rectangle turned by a quarter, whose first edge is vertical; its sides are
    // still parallel to the axes, so it does not count as rotated.
    if (qAbs(p0.y() - p3.y()) >= 0.001)
        return true;
    return qAbs(p0.x() - p1.x()) >= 0.001;
}

// Returns 0 for marks without a direction, 1 for corners when these are not directed, otherwise 2
// to 9 in steps of 22.5 degrees. The angle is expected within 0 to 360; a negative one matches no
// sector and is treated as no rotation.
int moveDirection(TransformMark mark, double angle, bool directedCorners)
{
    int base;
    switch (mark) {
    case MarkScaleTopLeft:
    case MarkScaleBottomRight:
        base = 8;
        break;
    case MarkScaleTopRight:
    case MarkScaleBottomLeft:
        base = 4;
        break;
    case MarkScaleTop:
    case MarkScaleBottom:
    case MarkShearRight:
    case MarkShearLeft:
        base = 2;
        break;
    case MarkScaleRight:
    case MarkScaleLeft:
    case MarkShearTop:
    case MarkShearBottom:
        base = 6;
        break;
    default:
        return 0;
    }
    const bool corner = mark == MarkScaleTopLeft || mark == MarkScaleTopRight
        || mark == MarkScaleBottomRight || mark == MarkScaleBottomLeft;
    if (corner && !directedCorners)
        return 1;

    // Sectors of 22.5 degrees centred on the cursor directions, modulo 180.
    int steps = 0;
    for (int k = 1; k <= 7; ++k) {
        const double lower = 11.25 + 22.5 * (k - 1);
        const double upper = lower + 22.5;
        if ((angle > lower && angle <= upper) || (angle > lower + 180.0 && angle <= upper + 180.0)) {
            steps = k;
            break;
        }
    }
    // Opposite directions share a cursor, so eight values cover the half turn. MarkScaleTop at 50
    // degrees falls in sector 2 and gives 2 + (0 + 2) % 8 = 4, the value of an upright top-right
    // corner; a base of 8 with two steps wraps to 2.
    return 2 + ((base - 2 + steps) % 8);
}

bool testRect(const QPolygonF &polygon)
{
    switch (polygon.size()) {
    // An empty polygon passes, unlike a single point. From three points on, only a rectangle whose
    // first three corners coincide fails; one with merely zero width or height passes.
    case 0:
        return true;
    case 1:
        return false;
    case 2:
        return !cornersCoincide(polygon.at(0), polygon.at(1));
    default:
        return !(cornersCoincide(polygon.at(0), polygon.at(1)) && cornersCoincide(polygon.at(1), polygon.at(2)));
    }
}

namespace {

// Half-widths of a band around the segment a -> b at both ends: the first line runs
// from a + t*n to a - t*n, the second from b - t*n to b + t*n, n being the unit normal.
void bandEnds(const QPointF &a, const QPointF &b, double t, QLineF &atA, QLineF &atB)
{
    // setLength works from the first point, so the normal is cut to t, reversed to start at its
    // tip, then stretched through a to the far side. For a = (0,0), b = (10,0), t = 1 this gives
    // (0,-1) to (0,1), and (10,1) to (10,-1) at b, whose normal is taken from the reversed
    // segment.
    atA = QLineF(a, b).normalVector();
    atA.setLength(t);
    atA = reversed(atA);
    atA.setLength(2 * t);
    atB = QLineF(b, a).normalVector();
    atB.setLength(t);
    atB = reversed(atB);
    atB.setLength(2 * t);
}

// topFirst picks the starting corner so that the ring begins at the top left: true suits a segment
// running to the right, false one running down.
QPolygonF band(const QPointF &a, const QPointF &b, double t, bool topFirst)
{
    QLineF atA, atB;
    bandEnds(a, b, t, atA, atB);
    QPolygonF result;
    if (topFirst)
        result << atA.p1() << atB.p2() << atB.p1() << atA.p2();
    else
        result << atA.p2() << atA.p1() << atB.p2() << atB.p1();
    return result;
}

} // namespace

// Gives a rectangle without extent an area that can be hit or drawn: a point becomes a square of
// side 2t, a segment a band 2t wide. Proper rectangles are returned without being widened.
QPolygonF checkRect(const QPolygonF &polygon, double tolerance)
{
    const double t = tolerance;
    const int n = polygon.size();
    if (n == 0)
        return QPolygonF() << QPointF(-t, -t) << QPointF(t, -t) << QPointF(t, t) << QPointF(-t, t);

    const QPointF p0 = polygon.at(0);
    const bool same01 = n >= 2 && cornersCoincide(p0, polygon.at(1));
    const bool same12 = n >= 3 && cornersCoincide(polygon.at(1), polygon.at(2));
    if (n == 1 || (n == 2 && same01) || (n >= 3 && same01 && same12)) {
        return QPolygonF() << QPointF(p0.x() - t, p0.y() - t) << QPointF(p0.x() + t, p0.y() - t)
                           << QPointF(p0.x() + t, p0.y() + t) << QPointF(p0.x() - t, p0.y() + t);
    }
    if (n == 2 || (n == 3 && cornersCoincide(p0, polygon.at(2))))
        return band(p0, polygon.at(1), t, false);
    if (same01) // zero width
        return band(polygon.at(1), polygon.at(2), t, false);
    if (same12) // zero height
        return band(p0, polygon.at(2), t, true);
    // Drops the closing point of a five-point ring; a polygon of three distinct corners stays at
    // three.
    return polygon.mid(0, qMin(n, 4));
}

} // namespace Ve

bool isLessThan(const QPointF &a, const QPointF &b)
{
    if (a.x() < b.x())
        return true;
    if (a.x() > b.x())
        return false;
    return a.y() <= b.y();
}

QPolygonF chainHull2D(QPolygonF &points, bool startAtTop)
{
    const int n = points.size();
    if (n == 0)
        return QPolygonF();

    // A strict order: isLessThan answers true for equal points, which std::sort must
    // never be given. The hull does not depend on the order of duplicates.
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    const QPolygonF &P = points;

    // After sorting, minmin to minmax are the points sharing the smallest x, from smallest to
    // largest y; maxmin to maxmax are the same for the largest x.
    const int minmin = 0;
    int minmax = 1;
    while (minmax < n && P.at(minmax).x() == P.at(0).x())
        ++minmax;
    --minmax;

    // The stack grows on demand: rounding in the turn test must never write past its end.
    QPolygonF H;
    H.reserve(n + 1);
    // All points share one x, so the hull is a vertical line there and back. A single point yields
    // two copies of itself, which keeps the ring closed.
    if (minmax == n - 1) {
        H << P.at(minmin);
        if (P.at(minmax).y() != P.at(minmin).y())
            H << P.at(minmax);
        H << P.at(minmin);
        return H;
    }

    const int maxmax = n - 1;
    int maxmin = n - 2;
    while (maxmin >= 0 && P.at(maxmin).x() == P.at(n - 1).x())
        --maxmin;
    ++maxmin;

    // Lower chain (smaller y) from the left-most to the right-most points.
    H << P.at(minmin);
    for (int i = minmax + 1; i <= maxmin; ++i) {
        // Points on or below the line between the chain's ends on the screen cannot belong to this
        // chain and are left to the second one.
        if (i < maxmin && hullTurn(P.at(minmin), P.at(maxmin), P.at(i)) >= 0)
            continue;
        // Removes earlier points until the last three turn clockwise. Zero is removed as well, so
        // points in the middle of a straight edge do not remain as corners.
        while (H.size() >= 2 && hullTurn(H.at(H.size() - 2), H.last(), P.at(i)) <= 0)
            H.removeLast();
        H << P.at(i);
    }

    // Upper chain back to the left.
    // Compared as points, not as indexes: a repeated right-most or left-most point
    // would otherwise turn up twice in the hull.
    if (P.at(maxmax) != P.at(maxmin))
        H << P.at(maxmax);
    // The second chain must not pop past this point, or it would take apart the finished first
    // chain.
    const int bottom = H.size() - 1;
    for (int i = maxmin - 1; i >= minmax; --i) {
        if (i > minmax && hullTurn(P.at(maxmax), P.at(minmax), P.at(i)) >= 0)
            continue;
        while (H.size() - 1 > bottom && hullTurn(H.at(H.size() - 2), H.last(), P.at(i)) <= 0)
            H.removeLast();
        H << P.at(i);
    }
    // Closes the ring. If the left-most points are one and the same, the loop above has already
    // appended the start.
    if (P.at(minmax) != P.at(minmin))
        H << P.at(minmin);

    if (startAtTop) {
        // Each step drops the first point and repeats the new first one at the end, so the ring
        // stays closed: (0,5), (5,0), (10,5), (0,5) becomes (5,0), (10,5), (0,5), (5,0). It stops
        // once the next point is no higher, and guard bounds the number of steps.
        for (int guard = H.size(); guard > 0 && H.size() >= 2 && H.at(1).y() < H.at(0).y(); --guard) {
            H.removeFirst();
            H << H.first();
        }
    }
    return H;
}
