#ifndef VEGEOMETRY_H
#define VEGEOMETRY_H

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// Plane geometry on scene coordinates (x to the right, y downward). Angles are in
// degrees from +x towards +y, which is clockwise on the screen.
namespace Ve {

// Handles of the selection rectangle. Scale marks run clockwise from the top-left
// corner (odd: corners, even: edge middles), shear marks from the top edge.
enum TransformMark : int {
    MarkNone = 0,
    MarkScaleTopLeft = 1,
    MarkScaleTop = 2,
    MarkScaleTopRight = 3,
    MarkScaleRight = 4,
    MarkScaleBottomRight = 5,
    MarkScaleBottom = 6,
    MarkScaleBottomLeft = 7,
    MarkScaleLeft = 8,
    MarkShearTop = 9,
    MarkShearRight = 10,
    MarkShearBottom = 11,
    MarkShearLeft = 12,
    MarkOrigin = 13,
    MarkRotate = 14
};

// Angles and points.
double alphaFromDxDy(double dx, double dy);   // 0 <= a < 360; the zero vector gives 90
double normalizeAngle(double angle);           // one step of 360 at most
QPointF rotatePoint(const QPointF &centre, const QPointF &point, double angle);
bool comparePoints(const QPointF &a, const QPointF &b, double tolerance);
double pointDistance(const QPointF &a, const QPointF &b);

// Lines and snapping.
QPointF setLineLength(const QPointF &p1, const QPointF &p2, double length);
QPointF catchLine(const QPointF &a, const QPointF &b, const QPointF &p);
QPointF catchLine(const QLineF &line, const QPointF &p);
// Nearest intersection of two segments of the list within PAGE_SIZE_MAX of p;
// p itself (and *found false) when there is none.
QPointF catchIntersection(const QList<QLineF> &lines, const QPointF &p, bool *found = nullptr);
// Nearest intersection of the infinite line with the infinite lines of the list.
QPointF catchIntersection(const QList<QLineF> &lines, const QLineF &line, const QPointF &p,
                          bool *found = nullptr);
QPointF catchGrid(QPointF origin, QSizeF spacing, const QPointF &p);
// Returns 0 when nothing remains inside, 2 when the second end was cut, else 1.
int clipLine(const QRectF &rect, QPointF &p1, QPointF &p2);
QLineF enlargeLine(const QPointF &p1, const QPointF &p2, const QPointF &delta);
QLineF shiftLine(const QPointF &p1, const QPointF &p2, const QPointF &delta);

// Rectangles and handles.
QPolygonF normalizePolygon(const QPolygonF &polygon, QVector<int> *indexes = nullptr);
double polygonRotation(QPolygonF polygon, bool normalise);
bool isRectRotated(const QPolygonF &polygon);
int moveDirection(TransformMark mark, double angle, bool directedCorners);
bool testRect(const QPolygonF &polygon);
QPolygonF checkRect(const QPolygonF &polygon, double tolerance);

} // namespace Ve

// Closed convex hull of the points (clockwise on the screen, from the left-most point,
// or from the top-most one with startAtTop). Sorts `points` in place.
QPolygonF chainHull2D(QPolygonF &points, bool startAtTop = false);
// x ascending, then y ascending; answers true for equal points, so it is no strict
// ordering and chainHull2D does not sort with it.
bool isLessThan(const QPointF &a, const QPointF &b);

#endif
