/*
 * Works out where the marks around a selection lie in the view, how much to repaint for them and
 * where the rotate handle stands. markCorners supplies the corners in scene coordinates;
 * getScaleRects and getShearRects snap them to view pixels, find the outward directions and place
 * turned squares or diamonds there. hoverMark hit-tests the same polygons by index, so their order
 * and the order of their points matter beyond this code. Mark offsets take angles clockwise from
 * straight up, while QLineF counts counter-clockwise from the right.
 */
#include "views/VeViewEdit.h"

#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeNumbers.h"
#include "items/VeItem.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {

// Bits of Ve::transformStates: which marks are shown.
constexpr int SHOW_SCALE = 1;
constexpr int SHOW_ROTATE = 2;
constexpr int SHOW_SHEAR = 4;
constexpr int SHOW_ORIGIN = 8;
constexpr int SHOW_TRANSFORM_RECT = 16;

// How far a corner is pushed outward along its edges to find its bisector.
constexpr double CORNER_PUSH = 10.0;

bool fuzzyPoint(const QPointF &a, const QPointF &b)
{
    return Ve::fuzzyEqual(a.x(), b.x()) && Ve::fuzzyEqual(a.y(), b.y());
}

// The end of the line from `from` through `to`, moved so that the line gets `length`;
// a line of coincident points stays as it is.
QPointF withLength(const QPointF &from, const QPointF &to, double length)
{
    if (fuzzyPoint(from, to))
        return to;
    QLineF line(from, to);
    line.setLength(length);
    return line.p2();
}

} // namespace

double VeViewEdit::getScaleRectAngle(const QPointF &corner, const QPointF &next, const QPointF &prev) const
{
    // Both edges are lengthened beyond the corner, so the middle between their ends lies outside
    // on the bisector. For corner (0,0) with neighbours (0,100) and (100,0) the ends are (0,-10)
    // and (-10,0), the middle is (-5,-5) at 135 degrees, and the result is 405 - 135 = 270.
    const QPointF e1 = withLength(next, corner, QLineF(next, corner).length() + CORNER_PUSH);
    const QPointF e2 = withLength(prev, corner, QLineF(prev, corner).length() + CORNER_PUSH);
    const QPointF middle = withLength(e1, e2, QLineF(e1, e2).length() / 2);
    return Ve::normalizeAngle(405.0 - QLineF(corner, middle).angle());
}

double VeViewEdit::getShearRectAngle(const QPointF &a, const QPointF &b, const QPointF &d) const
{
    const QPointF middle = withLength(a, b, QLineF(a, b).length() / 2);
    const auto normal = [&middle](const QPointF &p) {
        const QPointF v = p - middle;
        return middle + QPointF(v.y(), -v.x());
    };
    const QPointF n1 = normal(a);
    const QPointF n2 = normal(b);
    // Takes the normal end nearer to d, the inward one, whichever way round the corners run; 270
    // minus its angle then points outward. For a (0,0), b (100,0), d (100,100) that is (50,50), at
    // 270 degrees, giving 0: straight up.
    const QPointF n = QLineF(n2, d).length() > QLineF(n1, d).length() ? n1 : n2;
    return Ve::normalizeAngle(270.0 - QLineF(middle, n).angle());
}

QPolygonF VeViewEdit::getScaleRectPoly(const QPoint &centre, double angle, int size) const
{
    // Integer halving: an odd size such as 9 gives h = 4 and a square 8 wide.
    const int h = size / 2;
    const QPointF z(centre);
    QPolygonF poly;
    for (const QPointF &p : {QPointF(z.x() - h, z.y() - h), QPointF(z.x() + h, z.y() - h),
                             QPointF(z.x() + h, z.y() + h), QPointF(z.x() - h, z.y() + h)})
        poly.append(Ve::rotatePoint(z, p, angle));
    poly.append(poly.first());
    return poly;
}

QPolygonF VeViewEdit::getShearRectPoly(const QPoint &centre, double angle, int size) const
{
    const int h = size / 2;
    const QPointF z(centre);
    QPolygonF poly;
    // A diamond in the order top, right, bottom, left before turning; hoverMark reads points 1 and
    // 3 as its cross diagonal.
    for (const QPointF &p : {QPointF(z.x(), z.y() - h), QPointF(z.x() + h, z.y()), QPointF(z.x(), z.y() + h),
                             QPointF(z.x() - h, z.y())})
        poly.append(Ve::rotatePoint(z, p, angle));
    poly.append(poly.first());
    return poly;
}

QPolygonF VeViewEdit::selTransRect() const
{
    // Without the bit, or with fewer than four points, the plain shape rectangle stands in, closed
    // like the mark polygons.
    if ((Ve::transformStates & SHOW_TRANSFORM_RECT) && m_SelTransRect.size() >= 4)
        return m_SelTransRect;
    const QRectF r = m_SelShapeRect;
    return QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft();
}

QPolygonF VeViewEdit::markCorners() const
{
    // The mark builders read corners 0 to 3 without asking for the size, so at least four points
    // must come back.
    return Ve::checkRect(selTransRect(), 0.1);
}

QPointF VeViewEdit::markCentre(const QPointF &anchor, double angle, double distance) const
{
    const double a = qDegreesToRadians(angle);
    // y grows downward, hence the minus: angle 0 moves up, and 90 with distance 10 moves 10 to the
    // right.
    return anchor + QPointF(Ve::roundHalfUp(distance * std::sin(a)), Ve::roundHalfUp(-distance * std::cos(a)));
}

QList<QPolygonF> VeViewEdit::getScaleRects(int size, int distance) const
{
    const QPolygonF corners = markCorners();
    QPolygonF view;
    QPolygonF middles;
    for (int i = 0; i < 4; ++i) {
        view.append(QPointF(snapToViewPixel(corners.at(i), false)));
        // Halved in scene coordinates and snapped once, so the rounding of the two corners does
        // not add up in the middle.
        middles.append(QPointF(snapToViewPixel((corners.at(i) + corners.at((i + 1) % 4)) / 2, false)));
    }
    const auto c = [&view](int i) { return view.at((i + 4) % 4); };
    QList<QPolygonF> rects;
    for (int i = 0; i < 4; ++i) {
        const double g = getScaleRectAngle(c(i), c(i - 1), c(i + 1));
        // At an upright top left corner g is 270, so the offset points to 315; the factor root two
        // makes it a full distance both left and up.
        const QPointF corner = markCentre(c(i), g + 45.0, M_SQRT2 * distance);
        rects.append(getScaleRectPoly(corner.toPoint(), g, size));
        const double s = getShearRectAngle(c(i), c(i + 1), c(i + 2));
        const QPointF edge = markCentre(middles.at(i), s, distance);
        // The place follows this edge's normal, the turning the edge before it plus 90. On a
        // rectangle both agree; on a sheared outline they differ.
        rects.append(getScaleRectPoly(edge.toPoint(), getShearRectAngle(c(i - 1), c(i), c(i + 1)) + 90.0, size));
    }
    return rects;
}

QList<QPolygonF> VeViewEdit::getShearRects(int size, int distance) const
{
    const QPolygonF corners = markCorners();
    QPolygonF view;
    for (int i = 0; i < 4; ++i)
        view.append(QPointF(snapToViewPixel(corners.at(i), false)));
    const auto c = [&view](int i) { return view.at((i + 4) % 4); };
    QList<QPolygonF> rects;
    for (int i = 0; i < 4; ++i) {
        const QPointF middle(snapToViewPixel((corners.at(i) + corners.at((i + 1) % 4)) / 2, false));
        const double s = getShearRectAngle(c(i), c(i + 1), c(i + 2));
        // Shear marks truncate their offset toward zero; only the scale marks round.
        const double a = qDegreesToRadians(s);
        // With distance 11 at 45 degrees, 7.78 becomes 7 here, where markCentre would give 8.
        const QPoint centre = middle.toPoint()
            + QPoint(int(std::trunc(distance * std::sin(a))), int(std::trunc(-distance * std::cos(a))));
        rects.append(getShearRectPoly(centre, s, size));
    }
    return rects;
}

int VeViewEdit::adjustSelDelta() const
{
    // Multiplied before halving: a sum of 5 gives 15 / 2 = 7, plus 1 is 8.
    const int nodeMargin = (Ve::SIZE_NODERECT + Ve::DELTA_NODERECT) * 3 / 2 + 1;
    if (m_ToolState != Ve::ToolSelect)
        return nodeMargin;
    if (Ve::transformStates & SHOW_SHEAR)
        return Ve::SIZE_SHEARRECT + Ve::DELTA_SHEARRECT + 1;
    if (Ve::transformStates & SHOW_SCALE)
        return Ve::SIZE_SCALERECT + Ve::DELTA_SCALERECT + 1;
    return nodeMargin;
}

QRect VeViewEdit::originAndRotateRect() const
{
    QRect r;
    if (m_ToolState != Ve::ToolSelect)
        return r;
    // The rotate mark alone also brings in the origin it turns about.
    if (Ve::transformStates & (SHOW_ORIGIN | SHOW_ROTATE)) {
        const QPoint p = mapFromScene(m_Origin);
        const int h = Ve::SIZE_ORIGIN + 2;
        r |= QRect(QPoint(p.x() - h, p.y() - h), QPoint(p.x() + h, p.y() + h));
    }
    if (Ve::transformStates & SHOW_ROTATE) {
        const QPoint p = mapFromScene(m_RotateDragPos);
        const int h = Ve::SIZE_ORIGIN + 4;
        r |= QRect(QPoint(p.x() - h, p.y() - h), QPoint(p.x() + h, p.y() + h));
    }
    return r;
}

void VeViewEdit::invalidateSelection() const
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return;
    QRect r = mapFromScene(m_SelShapeRect).boundingRect() | mapFromScene(m_SelBoundRect).boundingRect();
    int margin = 16;
    if (m_ToolState == Ve::ToolSelect) {
        if (Ve::transformStates & SHOW_SHEAR)
            margin = Ve::SIZE_SHEARRECT + Ve::DELTA_SHEARRECT;
        else if (Ve::transformStates & SHOW_SCALE)
            margin = Ve::SIZE_SCALERECT + Ve::DELTA_SCALERECT;
    }
    r.adjust(-margin, -margin, margin, margin);
    // Joined after the margin is added: these squares have margins of their own and may lie far
    // from the selection.
    r |= originAndRotateRect();
    viewport()->update(r);
}

void VeViewEdit::setRotateDrag(double angle)
{
    // fmod instead of repeated steps: a huge angle must not keep the loop busy.
    double a = std::fmod(angle, 360.0);
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    if (a < 0.0)
        a += 360.0;
    // A tiny negative angle plus 360 can land on 360 itself, which must count as 0.
    if (Ve::fuzzyEqual(a, 360.0))
        a = 0.0;
    m_RotateAngle = a;
    // Without a resolution there are no screen pixels to keep the distance within.
    if (m_Scale > 0.0)
        m_RotateRadius = qMax(qMin(600.0 / m_Scale, m_RotateRadius), 10.0 / m_Scale);
    // The radius was just held between 10 and 600 view pixels, at scale 2 between 5 and 300 scene
    // units. Angle 90 puts the handle straight to the right of the origin.
    const double rad = qDegreesToRadians(a);
    m_RotateHandle = m_Origin + QPointF(std::sin(rad) * m_RotateRadius, -std::cos(rad) * m_RotateRadius);
    m_RotateDragPos = m_RotateHandle;
}
