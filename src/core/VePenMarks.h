#ifndef VEPENMARKS_H
#define VEPENMARKS_H

#include <QList>
#include <QPainterPath>
#include <QPolygonF>

class VePen;

// What a pen draws along an open line besides its stroke: the markers at its ends, the flow
// arrows and the cross strokes of the pneumatic signal line. Computed from the line in scene
// units whenever it is drawn or exported, never stored, so moving a node moves them along.
class VePenMarks
{
public:
    VePenMarks() = default;
    // The marks of the given open path (scene coordinates).
    VePenMarks(const VePen &pen, const QPainterPath &path);

    bool isEmpty() const { return m_Filled.isEmpty() && m_Stroked.isEmpty(); }
    // Convex areas in the line colour.
    const QList<QPolygonF> &filled() const { return m_Filled; }
    // Open polylines drawn solid at the line's width.
    const QList<QPolygonF> &stroked() const { return m_Stroked; }
    // The line to draw in place of the given one: it stops inside a filled arrow, so that a
    // wide line end never shows beyond the arrow's tip.
    const QPainterPath &line() const { return m_Line; }

    // Everything as one area to fill, the strokes widened with the pen's width, cap and join.
    QPainterPath area(const VePen &pen) const;
    // Everything as outlines, for the outline view.
    QPainterPath outline() const;

    // How far the marks reach beyond the line, for its bounding rectangle.
    static double extent(const VePen &pen);
    // The length of a marker or an arrow in scene units.
    static double markerLength(const VePen &pen);

private:
    void addMarker(int marker, const QPointF &tip, const QPointF &direction, double length, double width);
    void addArrow(const QPointF &tip, const QPointF &direction, double length);
    void addFlowArrows(const VePen &pen, const QPainterPath &path, double length);
    void addCrossStrokes(const QPainterPath &path, double unit);
    void trimEnd(bool atStart, double by);

    QList<QPolygonF> m_Filled;
    QList<QPolygonF> m_Stroked;
    QPainterPath m_Line;
};

#endif
