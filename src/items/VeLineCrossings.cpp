/*
 * Flattens a line into straight segments, tests them against each other and against those of
 * nearby lines, and rebuilds the line with jumps or gaps at the cuts. The constructor gathers cuts
 * as polygon, segment and distance; build() sorts them and fills the path, pieces and jumps
 * together, so that an index in m_JumpAfter matches its piece and points into m_Jumps. Without any
 * cut build() does not run and the results stay empty. flattenedPath() works from the finished
 * pieces and jumps alone.
 */
#include "items/VeLineCrossings.h"

#include "items/VeItem.h"
#include "model/VeCrossingProps.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Crossings this near a node or an end are junctions.
constexpr double JUNCTION_TOLERANCE = 0.5;

struct Segment {
    QLineF line;
    QRectF box;
    int polygon;
    int index;
    bool horizontal;
    bool vertical;
};

// The tolerance grows with the values but never drops below 1e-9: coordinates around 5000 may
// differ by 5e-6 and still count as equal.
bool exactly(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Curves come out as chains of short chords in scene coordinates, so the crossing tests deal with
// straight segments only.
QList<QPolygonF> polygonsOf(const VeItem *item)
{
    return item->sceneTransform().map(item->itemPath()).toSubpathPolygons(QTransform());
}

QList<Segment> segmentsOf(const QList<QPolygonF> &polygons)
{
    QList<Segment> segments;
    for (int p = 0; p < polygons.size(); ++p) {
        const QPolygonF &polygon = polygons.at(p);
        for (int i = 0; i + 1 < polygon.size(); ++i) {
            const QLineF line(polygon.at(i), polygon.at(i + 1));
            // A segment without length has no direction and is skipped, but i still counts it: the
            // stored index must remain the vertex number that build() compares with.
            if (line.p1() == line.p2())
                continue;
            segments.append({line, QRectF(line.p1(), line.p2()).normalized(), p, i,
                             exactly(line.y1(), line.y2()), exactly(line.x1(), line.x2())});
        }
    }
    return segments;
}

bool nearEnd(const QLineF &line, const QPointF &p)
{
    return QLineF(line.p1(), p).length() < JUNCTION_TOLERANCE || QLineF(line.p2(), p).length() < JUNCTION_TOLERANCE;
}

// The crossing of two segments away from their ends; false for none and for a junction.
bool crossing(const Segment &a, const Segment &b, QPointF &point)
{
    // A horizontal or vertical segment has a box without height or width, which
    // QRectF::intersects() would reject; growing both boxes prevents that. The test spares distant
    // pairs the exact intersection.
    if (!a.box.adjusted(-JUNCTION_TOLERANCE, -JUNCTION_TOLERANCE, JUNCTION_TOLERANCE, JUNCTION_TOLERANCE)
             .intersects(b.box.adjusted(-JUNCTION_TOLERANCE, -JUNCTION_TOLERANCE, JUNCTION_TOLERANCE,
                                        JUNCTION_TOLERANCE)))
        return false;
    // Parallel segments, even overlapping ones, have no bounded intersection and so cause no cut.
    if (a.line.intersects(b.line, &point) != QLineF::BoundedIntersection)
        return false;
    return !nearEnd(a.line, point) && !nearEnd(b.line, point);
}

// Whether a gives way to b: the horizontal one of a horizontal and a vertical segment, else
// the one on top.
bool givesWay(const Segment &a, const Segment &b, bool aOnTop)
{
    if (a.horizontal && b.vertical)
        return true;
    if (a.vertical && b.horizontal)
        return false;
    return aOnTop;
}

// Items get heights of their own as they are inserted; equal heights, which only a program
// could make, are told apart by the order of the ids.
bool drawnAbove(const VeItem *a, const VeItem *b)
{
    // Members of a symbol are compared by the height of their outermost parent, as a member's own
    // z value only orders it among its siblings.
    const QGraphicsItem *ta = a->topLevelItem();
    const QGraphicsItem *tb = b->topLevelItem();
    if (ta->zValue() != tb->zValue())
        return ta->zValue() > tb->zValue();
    return static_cast<const VeItem *>(ta)->id() > static_cast<const VeItem *>(tb)->id();
}

bool takesPart(const VeItem *item)
{
    return item->type() == VeItem::TypePolygon && !item->isPolygon() && item->hasPen()
           && item->pen().style() != VePen::NoLine;
}

// Returns null when the item has no page or the page has crossings turned off. The pointer leads
// into the page's own properties, so it must not outlive the page.
const VeCrossingProps *crossingsOf(const VeItem *item)
{
    const VePage *page = item->page();
    return page && page->m_Props.crossing.isOn() ? &page->m_Props.crossing : nullptr;
}

} // namespace

bool VeLineCrossings::applies(const VeItem *item)
{
    return crossingsOf(item) && takesPart(item);
}

// Half the size is the radius build() gives a jump: a size of 6 reaches 3 beyond the line. Gaps
// add nothing.
double VeLineCrossings::margin(const VeItem *item)
{
    const VeCrossingProps *props = crossingsOf(item);
    return props && props->style == VeCrossingProps::Jump && takesPart(item) ? props->size / 2 : 0.0;
}

VeLineCrossings::VeLineCrossings(const VeItem *item, const QPainterPath &line)
{
    const VeCrossingProps *props = crossingsOf(item);
    if (!props || !takesPart(item) || !item->scene())
        return;
    const QList<QPolygonF> polygons =
        line.isEmpty() ? polygonsOf(item) : line.toSubpathPolygons(QTransform());
    const QList<Segment> own = segmentsOf(polygons);
    if (own.isEmpty())
        return;
    QList<Cut> cuts;
    QPointF point;
    // A line crossing itself gives way with the later of the two segments.
    for (int j = 0; j < own.size(); ++j) {
        // Each pair is tested once with i before j. Passing true for aOnTop makes the later
        // segment j give way, unless i is horizontal and j vertical, when i is cut instead.
        for (int i = 0; i < j; ++i) {
            if (!crossing(own.at(j), own.at(i), point))
                continue;
            const Segment &cut = givesWay(own.at(j), own.at(i), true) ? own.at(j) : own.at(i);
            cuts.append({cut.polygon, cut.index, QLineF(cut.line.p1(), point).length()});
        }
    }
    QRectF area;
    for (const Segment &s : own)
        area |= s.box;
    // The extra unit gives a straight horizontal or vertical line an area the scene can search,
    // and covers the tolerance around the boxes.
    area.adjust(-1, -1, 1, 1);
    // Stays null for an item without a parent, so that the test below excludes lines of the same
    // symbol only.
    const QGraphicsItem *symbol = item->parentItem() ? item->topLevelItem() : nullptr;
    for (QGraphicsItem *candidate : item->scene()->items(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (candidate == item || candidate->type() != VeItem::TypePolygon)
            continue;
        const auto *other = static_cast<const VeItem *>(candidate);
        if (!takesPart(other) || !other->isVisible() || !other->testPaint())
            continue;
        if (symbol && other->topLevelItem() == symbol)
            continue;
        const bool onTop = drawnAbove(item, other);
        const QList<Segment> theirs = segmentsOf(polygonsOf(other));
        for (const Segment &s : own) {
            for (const Segment &t : theirs) {
                // Only this item's cuts are recorded. When the other line is computed the roles
                // are swapped, so it finds the opposite answer and just one of the two is cut.
                if (crossing(s, t, point) && givesWay(s, t, onTop))
                    cuts.append({s.polygon, s.index, QLineF(s.line.p1(), point).length()});
            }
        }
    }
    if (!cuts.isEmpty())
        build(polygons, cuts, props->style, props->size);
}

void VeLineCrossings::build(const QList<QPolygonF> &polygons, QList<Cut> &cuts, int style, double size)
{
    // The loops below walk the cuts once with a single running index, which works only if they are
    // ordered by polygon, segment and distance.
    std::sort(cuts.begin(), cuts.end(), [](const Cut &a, const Cut &b) {
        return a.polygon != b.polygon ? a.polygon < b.polygon
                                      : a.segment != b.segment ? a.segment < b.segment : a.distance < b.distance;
    });
    const double half = size / 2;
    int next = 0;
    for (int p = 0; p < polygons.size(); ++p) {
        const QPolygonF &polygon = polygons.at(p);
        if (polygon.size() < 2)
            continue;
        QPolygonF piece(QVector<QPointF>{polygon.first()});
        m_Path.moveTo(polygon.first());
        for (int i = 0; i + 1 < polygon.size(); ++i) {
            const QLineF segment(polygon.at(i), polygon.at(i + 1));
            const double length = segment.length();
            double free = 0.0; // where the next cut may begin
            while (next < cuts.size() && cuts.at(next).polygon == p && cuts.at(next).segment == i) {
                // The index moves on before the test, so a rejected cut is dropped for good. With
                // size 4 on a segment of length 20, cuts at 5, 8 and 9: the first takes 3 to 7,
                // the second would begin at 6 and is dropped, the third takes 7 to 11.
                const double d = cuts.at(next++).distance;
                // A cut must fit into its segment and must not run into the one before.
                if (d - half < free || d + half > length)
                    continue;
                free = d + half;
                const QPointF u = (segment.p2() - segment.p1()) / length;
                const QPointF a = segment.p1() + u * (d - half);
                const QPointF b = segment.p1() + u * (d + half);
                const QPointF centre = segment.p1() + u * d;
                piece.append(a);
                m_Pieces.append(piece);
                // The jump is appended further down, so the current size of m_Jumps is the index
                // it will get.
                m_JumpAfter.append(style == VeCrossingProps::Jump ? m_Jumps.size() : -1);
                piece = QPolygonF(QVector<QPointF>{b});
                ++m_Count;
                if (style != VeCrossingProps::Jump) {
                    m_Path.lineTo(a);
                    m_Path.moveTo(b);
                    continue;
                }
                // The jump bulges upward, or to the left on a vertical line.
                const double angle = qRadiansToDegrees(std::atan2(-u.y(), u.x()));
                const QPointF bulge(std::cos(qDegreesToRadians(angle + 90)), -std::sin(qDegreesToRadians(angle + 90)));
                // The bulge points left of the direction of travel. Going right it is (0, -1),
                // upward on screen, so the arc runs clockwise; going left it points down and the
                // arc turns the other way, again ending up above. The tolerance absorbs the
                // rounding of the cosine and sine on vertical lines.
                const bool clockwise = bulge.y() < -1e-9 || (std::fabs(bulge.y()) <= 1e-9 && bulge.x() < 0);
                m_Path.lineTo(a);
                // The arc begins at a, which lies at angle + 180 seen from the centre, and ends at
                // b, where the rest of the segment continues.
                m_Path.arcTo(QRectF(centre - QPointF(half, half), QSizeF(size, size)), angle + 180,
                             clockwise ? -180 : 180);
                // Stored counter-clockwise whichever way it was drawn: a line going right draws
                // from 180 to 0 degrees but stores 0 to 180.
                m_Jumps.append({centre, half, clockwise ? angle : angle + 180, clockwise ? angle + 180 : angle + 360});
            }
            piece.append(segment.p2());
            m_Path.lineTo(segment.p2());
        }
        m_Pieces.append(piece);
        m_JumpAfter.append(-1);
        while (next < cuts.size() && cuts.at(next).polygon == p)
            ++next;
    }
}

QPainterPath VeLineCrossings::flattenedPath(int segments) const
{
    QPainterPath path;
    bool joined = false;
    for (int i = 0; i < m_Pieces.size(); ++i) {
        const QPolygonF &piece = m_Pieces.at(i);
        for (int k = 0; k < piece.size(); ++k) {
            // After a jump the first point of the next piece is joined by a line, which forms the
            // last step of the arc; after a gap a new subpath starts.
            if (k == 0 && !joined)
                path.moveTo(piece.at(k));
            else
                path.lineTo(piece.at(k));
        }
        const int j = m_JumpAfter.at(i);
        joined = j >= 0;
        if (!joined)
            continue;
        // The arc runs counter-clockwise with y up, from its start to its end angle; the line
        // may cross it the other way.
        const Jump &jump = m_Jumps.at(j);
        const auto at = [&jump](double degrees) {
            const double a = qDegreesToRadians(degrees);
            return jump.centre + jump.radius * QPointF(std::cos(a), -std::sin(a));
        };
        // The line enters the arc where the piece ends, so if the end angle lies nearer to that
        // point the arc is walked backwards.
        const bool reversed = QLineF(at(jump.startAngle), piece.last()).length()
            > QLineF(at(jump.endAngle), piece.last()).length();
        // Only inner points are added, as the pieces supply both ends. Four segments over 0 to 180
        // degrees give 45, 90 and 135, or the reverse; one segment leaves a straight chord.
        for (int k = 1; k < segments; ++k) {
            const double t = double(reversed ? segments - k : k) / segments;
            path.lineTo(at(jump.startAngle + t * (jump.endAngle - jump.startAngle)));
        }
    }
    return path;
}
