/*
 * Gathers the group values of one entity and computes its outline in the drawing from them. take
 * files each number under its group code, in any order except that a boundary point's x has to
 * come before its y. outline then maps the pixel boundary through the origin and the two pixel
 * vectors, so it is called after the last group.
 */
#include "exchange/dxf/VeDxfWipeout.h"

#include <cmath>

void VeDxfWipeout::take(int code, double value)
{
    switch (code) {
    case 10:
        m_Origin.setX(value);
        break;
    case 20:
        m_Origin.setY(value);
        break;
    case 11:
        m_U.setX(value);
        break;
    case 21:
        m_U.setY(value);
        break;
    case 12:
        m_V.setX(value);
        break;
    case 22:
        m_V.setY(value);
        break;
    case 13:
        m_Size.setX(value);
        break;
    case 23:
        m_Size.setY(value);
        break;
    case 71:
        m_Kind = int(value);
        break;
    case 14:
        if (m_Boundary.size() < VERTICES_MAX)
            m_Boundary.append(QPointF(value, 0));
        break;
    case 24:
        if (!m_Boundary.isEmpty())
            m_Boundary.last().setY(value);
        break;
    default:
        break;
    }
}

QPolygonF VeDxfWipeout::outline() const
{
    QPolygonF pixels = m_Boundary;
    // Two opposite corners (0,0) and (4,3) become (0,0), (4,0), (4,3), (0,3).
    if (m_Kind == 1 && pixels.size() == 2) {
        const QPointF a = pixels.at(0);
        const QPointF b = pixels.at(1);
        pixels = QPolygonF({a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())});
    }
    if (pixels.size() < 3)
        return QPolygonF();
    // Pixel rows count downward from the image's upper edge.
    QPolygonF outline;
    for (const QPointF &p : pixels) {
        // The half pixel undoes the shift of the stored points: with a height of 1, (-0.5, -0.5)
        // lands on m_Origin + m_V, the upper left corner.
        const QPointF point = m_Origin + m_U * (p.x() + 0.5) + m_V * (m_Size.y() - (p.y() + 0.5));
        // One overflowing or undefined coordinate discards the whole outline.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return QPolygonF();
        outline.append(point);
    }
    if (outline.first() != outline.last())
        outline.append(outline.first());
    return outline;
}
