#ifndef VEDXFBOUNDS_H
#define VEDXFBOUNDS_H

#include <QPointF>
#include <QRectF>

// The extent of what a block of a DXF file draws, in drawing units, gathered from its records
// before anything is drawn. Lines, points and sides of no length count as well.
class VeDxfBounds
{
public:
    bool isEmpty() const { return !m_Any; }
    // Left and top are the smallest x and y, as the drawing's extents are kept.
    QRectF rect() const;

    void add(const QPointF &p);
    void add(const VeDxfBounds &other);
    // The arc of the ellipse c + major × cos t + minor × sin t for t from t1 to t2 (radians,
    // counter-clockwise); a sweep of no length or of a full turn is the whole ellipse.
    void addArc(const QPointF &c, const QPointF &major, const QPointF &minor, double t1, double t2);
    // A polyline segment: straight, or the arc that the bulge gives it.
    void addSegment(const QPointF &from, const QPointF &to, double bulge);

private:
    bool m_Any = false;
    double m_Left = 0.0;
    double m_Right = 0.0;
    double m_Bottom = 0.0; // the smallest y
    double m_Top = 0.0;    // the largest y
};

#endif
