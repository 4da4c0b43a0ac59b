#ifndef VELINECROSSINGS_H
#define VELINECROSSINGS_H

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

class VeItem;

// Where an open line gives way to the lines it crosses without a junction, as its page's
// crossings say: the line is cut there and bridged by a half-circle jump or left open as a
// gap. Computed when the line is painted or exported, never stored, from the lines that the
// scene's index finds around it; so moving a line updates its crossings and its neighbours'.
//
// Of a horizontal and a vertical line the horizontal one gives way, otherwise the one drawn
// on top; a line crossing itself gives way with its later segment. Shapes' outlines, texts,
// lines on hidden or unprinted layers and the members of one symbol among themselves take
// no part, and crossings at a node or an end (a junction) get none.
class VeLineCrossings
{
public:
    // A jump in scene coordinates; the angles as DXF counts them (counter-clockwise with y up,
    // in degrees), the arc running from start to end.
    struct Jump {
        QPointF centre;
        double radius;
        double startAngle;
        double endAngle;
    };

    // The given line of the item (scene coordinates; the item's own path when empty) cut at
    // its crossings.
    VeLineCrossings(const VeItem *item, const QPainterPath &line);

    bool isEmpty() const { return m_Count == 0; }
    int count() const { return m_Count; }
    // The line to draw, jumps included.
    const QPainterPath &path() const { return m_Path; }
    // The line to draw with each jump as the given number of straight pieces: what a thin
    // pen on screen shows of a jump a few pixels wide, without the curves' cost.
    QPainterPath flattenedPath(int segments) const;
    // The pieces between the crossings and the jumps that bridge them, for DXF.
    const QList<QPolygonF> &pieces() const { return m_Pieces; }
    const QList<Jump> &jumps() const { return m_Jumps; }

    // Whether the item's page shows crossings and the item is a line that takes part.
    static bool applies(const VeItem *item);
    // How far jumps reach beyond the line, for its bounding rectangle.
    static double margin(const VeItem *item);

private:
    struct Cut {
        int polygon;
        int segment;
        double distance; // along the segment
    };
    void build(const QList<QPolygonF> &polygons, QList<Cut> &cuts, int style, double size);

    QPainterPath m_Path;
    QList<QPolygonF> m_Pieces;
    QList<Jump> m_Jumps;
    // For each piece the jump that follows it, -1 where the piece ends its line or a gap.
    QList<int> m_JumpAfter;
    int m_Count = 0;
};

#endif
