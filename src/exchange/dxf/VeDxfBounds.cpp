/*
 * Grows a box around points, other boxes, arcs and polyline segments. Everything ends in adding
 * single points, where those that are not finite are dropped and the first one kept starts the
 * box. A bulged segment is turned into a circle's arc, and an arc adds its ends and the extremes
 * that its sweep passes.
 */
#include "exchange/dxf/VeDxfBounds.h"

#include <algorithm>
#include <cmath>

QRectF VeDxfBounds::rect() const
{
    if (!m_Any)
        return QRectF();
    return QRectF(QPointF(m_Left, m_Bottom), QPointF(m_Right, m_Top));
}

void VeDxfBounds::add(const QPointF &p)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    if (!m_Any) {
        m_Any = true;
        m_Left = m_Right = p.x();
        m_Bottom = m_Top = p.y();
        return;
    }
    m_Left = std::min(m_Left, p.x());
    m_Right = std::max(m_Right, p.x());
    m_Bottom = std::min(m_Bottom, p.y());
    m_Top = std::max(m_Top, p.y());
}

void VeDxfBounds::add(const VeDxfBounds &other)
{
    if (!other.m_Any)
        return;
    add(QPointF(other.m_Left, other.m_Bottom));
    add(QPointF(other.m_Right, other.m_Top));
}

void VeDxfBounds::addArc(const QPointF &c, const QPointF &major, const QPointF &minor, double t1, double t2)
{
    if (!std::isfinite(t1) || !std::isfinite(t2))
        return;
    const double turn = 2 * M_PI;
    t1 = std::fmod(t1, turn);
    t2 = std::fmod(t2, turn);
    if (t1 < 0)
        t1 += turn;
    if (t2 < 0)
        t2 += turn;
    // Makes the end lie after the start: 350° to 10° becomes 350° to 370°, and equal angles become
    // a full turn.
    if (t2 <= t1)
        t2 += turn;
    const auto at = [&](double t) { return c + major * std::cos(t) + minor * std::sin(t); };
    add(at(t1));
    add(at(t2));
    // Where x and where y run through their extremes.
    const double tx = std::atan2(minor.x(), major.x());
    const double ty = std::atan2(minor.y(), major.y());
    for (double t : {tx, tx + M_PI, ty, ty + M_PI}) {
        // Measured from the start, so that extremes beyond 360° are found: from 350° to 370°, the
        // one at 0° lies 10° on and counts.
        t = std::fmod(t - t1, turn);
        if (t < 0)
            t += turn;
        if (t1 + t <= t2)
            add(at(t1 + t));
    }
}

void VeDxfBounds::addSegment(const QPointF &from, const QPointF &to, double bulge)
{
    add(from);
    add(to);
    const QPointF chord = to - from;
    const double length = std::hypot(chord.x(), chord.y());
    // A straight segment has to leave here, as the divisions below need a length and an angle.
    if (std::abs(bulge) <= 1e-12 || length <= 0 || !std::isfinite(bulge))
        return;
    // The bulge is the tangent of a quarter of the arc's angle; a positive one turns
    // counter-clockwise, with the centre left of the chord.
    const double half = 2 * std::atan(bulge);
    const QPointF normal(-chord.y() / length, chord.x() / length);
    // For a chord of 2 and a bulge of 0.4142, half is 45°: the centre lies 1 left of the chord's
    // middle and the radius is 1.414.
    const QPointF centre = (from + to) / 2 + normal * (length / 2 / std::tan(half));
    const double radius = std::abs(length / 2 / std::sin(half));
    const double a1 = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    const double a2 = std::atan2(to.y() - centre.y(), to.x() - centre.x());
    const QPointF major(radius, 0);
    const QPointF minor(0, radius);
    // addArc() runs counter-clockwise, so a clockwise segment swaps its ends.
    if (bulge > 0)
        addArc(centre, major, minor, a1, a2);
    else
        addArc(centre, major, minor, a2, a1);
}
