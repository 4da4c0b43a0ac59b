#include "core/VePenMarks.h"

#include "core/VePen.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>

namespace {

// Proportions of the marks: the half width of an arrow and the radius of a dot as parts of
// its length; the cross strokes of the pneumatic line in units of the line's width.
constexpr double ARROW_HALF_WIDTH = 1.0 / 3.0;
constexpr double DOT_RADIUS = 0.25;
constexpr double STROKE_INTERVAL = 24.0;
constexpr double STROKE_HALF_LENGTH = 6.0;
constexpr double STROKE_PAIR_SPACING = 3.0;
constexpr int DOT_CORNERS = 16;

// Hairlines get marks of a 0.25 mm line: smaller ones could not be seen.
double markUnit(const VePen &pen)
{
    return std::max(pen.width(), 1.0);
}

QPointF unit(const QPointF &v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

QPointF normal(const QPointF &d)
{
    return QPointF(-d.y(), d.x());
}

QPointF elementPoint(const QPainterPath &path, int i)
{
    const QPainterPath::Element e = path.elementAt(i);
    return QPointF(e.x, e.y);
}

// The direction in which the path leaves its first point, pointing away from the line: the
// first element that lies apart from it, control points included.
QPointF startDirection(const QPainterPath &path)
{
    const QPointF start = elementPoint(path, 0);
    for (int i = 1; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo())
            break;
        const QPointF d = unit(start - elementPoint(path, i));
        if (!d.isNull())
            return d;
    }
    return QPointF();
}

// The first element of the last subpath.
int lastSubpath(const QPainterPath &path)
{
    for (int i = path.elementCount() - 1; i > 0; --i) {
        if (path.elementAt(i).isMoveTo())
            return i;
    }
    return 0;
}

QPointF endDirection(const QPainterPath &path)
{
    const int last = path.elementCount() - 1;
    const int first = lastSubpath(path);
    const QPointF end = elementPoint(path, last);
    for (int i = last - 1; i >= first; --i) {
        const QPointF d = unit(end - elementPoint(path, i));
        if (!d.isNull())
            return d;
    }
    return QPointF();
}

// The point at a length along the path and the direction there.
void pointAtLength(const QPainterPath &path, double length, QPointF &point, QPointF &direction)
{
    const double t = path.percentAtLength(length);
    point = path.pointAtPercent(t);
    const double total = path.length();
    const double step = total > 0 ? std::min(0.25, 0.001 * total) : 0.0;
    const QPointF a = path.pointAtPercent(path.percentAtLength(std::max(0.0, length - step)));
    const QPointF b = path.pointAtPercent(path.percentAtLength(std::min(total, length + step)));
    direction = unit(b - a);
}

} // namespace

double VePenMarks::markerLength(const VePen &pen)
{
    return pen.markerSize() * markUnit(pen);
}

double VePenMarks::extent(const VePen &pen)
{
    if (!pen.hasMarks())
        return 0.0;
    const double length = markerLength(pen);
    const double strokes = pen.style() == VePen::SignalPneumaticLine ? STROKE_HALF_LENGTH * markUnit(pen) : 0.0;
    return std::max(length * ARROW_HALF_WIDTH, strokes) + pen.width();
}

VePenMarks::VePenMarks(const VePen &pen, const QPainterPath &path)
    : m_Line(path)
{
    if (!pen.hasMarks() || path.elementCount() < 2)
        return;
    const double length = markerLength(pen);
    const QPointF startDir = startDirection(path);
    const QPointF endDir = endDirection(path);
    if (pen.style() == VePen::SignalPneumaticLine)
        addCrossStrokes(path, markUnit(pen));
    if (pen.flow() != VePen::NoFlow)
        addFlowArrows(pen, path, length);
    if (!startDir.isNull())
        addMarker(pen.startMarker(), elementPoint(path, 0), startDir, length, pen.width());
    if (!endDir.isNull())
        addMarker(pen.endMarker(), elementPoint(path, path.elementCount() - 1), endDir, length, pen.width());
    if (pen.startMarker() == VePen::FilledArrow && !startDir.isNull())
        trimEnd(true, length / 2);
    if (pen.endMarker() == VePen::FilledArrow && !endDir.isNull())
        trimEnd(false, length / 2);
}

void VePenMarks::addMarker(int marker, const QPointF &tip, const QPointF &direction, double length, double width)
{
    const QPointF side = normal(direction) * (length * ARROW_HALF_WIDTH);
    const QPointF base = tip - direction * length;
    switch (marker) {
    case VePen::FilledArrow:
        addArrow(tip, direction, length);
        break;
    case VePen::OpenArrow: {
        // The tip drawn back by half the width, so the stroke's corner ends at the line's end.
        const QPointF back = direction * (width / 2);
        m_Stroked.append(QPolygonF(QVector<QPointF>{base + side - back, tip - back, base - side - back}));
        break;
    }
    case VePen::DotMarker: {
        QPolygonF dot;
        const double radius = length * DOT_RADIUS;
        for (int i = 0; i < DOT_CORNERS; ++i) {
            const double a = 2 * M_PI * i / DOT_CORNERS;
            dot.append(tip + QPointF(std::cos(a), std::sin(a)) * radius);
        }
        m_Filled.append(dot);
        break;
    }
    case VePen::BarMarker:
        m_Stroked.append(QPolygonF(QVector<QPointF>{tip + side, tip - side}));
        break;
    default:
        break;
    }
}

void VePenMarks::addArrow(const QPointF &tip, const QPointF &direction, double length)
{
    const QPointF side = normal(direction) * (length * ARROW_HALF_WIDTH);
    const QPointF base = tip - direction * length;
    m_Filled.append(QPolygonF(QVector<QPointF>{tip, base + side, base - side}));
}

void VePenMarks::addFlowArrows(const VePen &pen, const QPainterPath &path, double length)
{
    QPointF point;
    QPointF direction;
    if (pen.flow() == VePen::FlowMiddle) {
        pointAtLength(path, path.length() / 2, point, direction);
        if (!direction.isNull())
            addArrow(point + direction * (length / 2), direction, length);
        return;
    }
    // One arrow at the middle of every segment that is long enough, curves included.
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QPainterPath segment;
        segment.moveTo(previous);
        if (e.isMoveTo()) {
            previous = QPointF(e.x, e.y);
            continue;
        }
        if (e.isLineTo()) {
            segment.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            segment.cubicTo(QPointF(e.x, e.y), elementPoint(path, i + 1), elementPoint(path, i + 2));
            i += 2;
        } else {
            continue;
        }
        previous = segment.currentPosition();
        const double segmentLength = segment.length();
        if (segmentLength < pen.flowLength() || segmentLength < length)
            continue;
        pointAtLength(segment, segmentLength / 2, point, direction);
        if (!direction.isNull())
            addArrow(point + direction * (length / 2), direction, length);
    }
}

void VePenMarks::addCrossStrokes(const QPainterPath &path, double unit)
{
    const double total = path.length();
    const double interval = STROKE_INTERVAL * unit;
    const int count = std::max(1, int(total / interval));
    const double first = (total - (count - 1) * interval) / 2;
    QPointF point;
    QPointF direction;
    for (int i = 0; i < count; ++i) {
        pointAtLength(path, first + i * interval, point, direction);
        if (direction.isNull())
            continue;
        // Two strokes slanted by 45 degrees, as the pneumatic line shows them.
        const QPointF slant = unit * STROKE_HALF_LENGTH * (direction - normal(direction)) / M_SQRT2;
        for (double side : {-1.0, 1.0}) {
            const QPointF centre = point + direction * (side * STROKE_PAIR_SPACING * unit);
            m_Stroked.append(QPolygonF(QVector<QPointF>{centre - slant, centre + slant}));
        }
    }
}

void VePenMarks::trimEnd(bool atStart, double by)
{
    // Only straight end segments are shortened; a curve keeps its shape to the tip.
    const int count = m_Line.elementCount();
    const int index = atStart ? 0 : count - 1;
    const int neighbour = atStart ? 1 : count - 2;
    if (count < 2 || neighbour < 0 || m_Line.elementAt(atStart ? 1 : index).type != QPainterPath::LineToElement)
        return;
    const QPointF end = elementPoint(m_Line, index);
    const QPointF other = elementPoint(m_Line, neighbour);
    const QLineF segment(other, end);
    if (segment.length() <= by)
        return;
    const QPointF moved = end + (other - end) * (by / segment.length());
    m_Line.setElementPositionAt(index, moved.x(), moved.y());
}

QPainterPath VePenMarks::area(const VePen &pen) const
{
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const QPolygonF &polygon : m_Filled)
        area.addPolygon(polygon);
    if (m_Stroked.isEmpty())
        return area;
    QPainterPath lines;
    for (const QPolygonF &polyline : m_Stroked) {
        lines.moveTo(polyline.first());
        for (int i = 1; i < polyline.size(); ++i)
            lines.lineTo(polyline.at(i));
    }
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width());
    stroker.setCapStyle(pen.translateCap());
    stroker.setJoinStyle(pen.translateJoin());
    area.addPath(stroker.createStroke(lines));
    return area;
}

QPainterPath VePenMarks::outline() const
{
    QPainterPath outline;
    for (const QPolygonF &polygon : m_Filled)
        outline.addPolygon(QPolygonF(polygon) << polygon.first());
    for (const QPolygonF &polyline : m_Stroked)
        outline.addPolygon(polyline);
    return outline;
}
