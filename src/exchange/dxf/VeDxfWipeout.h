#ifndef VEDXFWIPEOUT_H
#define VEDXFWIPEOUT_H

#include <QPointF>
#include <QPolygonF>

// A WIPEOUT read from its groups, which dxflib does not know: the mask of the paper's colour
// that our own files write for white fills, and CAD programs for areas they blank out.
class VeDxfWipeout
{
public:
    void take(int code, double value);
    // The outline in drawing units, closed; empty when the entity has no area.
    QPolygonF outline() const;

private:
    // Boundary points beyond this are no outline of a drawing but damage.
    static constexpr int VERTICES_MAX = 100000;

    QPointF m_Origin;
    QPointF m_U; // one pixel along the image's width
    QPointF m_V; // one pixel along its height
    QPointF m_Size{1, 1};
    int m_Kind = 2; // 1 a rectangle of two corners, 2 a polygon
    QPolygonF m_Boundary; // in pixels from the upper left corner, less half a pixel
};

#endif
