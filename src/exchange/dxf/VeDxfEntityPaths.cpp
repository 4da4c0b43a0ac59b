// Lines, polylines with their arcs, meshes, splines, hatches, traces and faces into path items.

#include "exchange/dxf/VeDxfEntity.h"

#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VeGeometry.h"
#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfTables.h"
#include "items/VeItemPolygon.h"

#include <cmath>
#include <cstring>

namespace {

// Builds one VeItemPolygon from a record and the part records behind it. The outline is laid
// relative to its first mapped point, which setPos() then makes the item's position, and insert()
// receives the item last. Polylines, splines and hatches read ahead with entityAt() and leave the
// block's current index on the last record they consumed; a polyline path or hatch that proves
// incomplete deletes its item instead. Hatch edges are reduced to straight segments beforehand by
// EdgeData, and meshes are handed on to their own methods.
bool isZero(double v)
{
    return std::abs(v) <= 1e-12;
}

// Null stands both for a missing record and for one of another kind, so a loop over vertices ends
// in either case.
const VeDxfEntity::VertexData *vertexOf(const VeDxfEntity *entity)
{
    return entity && entity->kind() == VeDxfEntity::KindVertex ? entity->data<VeDxfEntity::VertexData>() : nullptr;
}

bool isEnd(const VeDxfEntity *entity)
{
    return entity && entity->kind() == VeDxfEntity::KindEnd;
}

} // namespace

// Adds the segment from last to vertex. The item's current point must already be at last, and
// bulge must be that of the segment's starting vertex. While origin is in mapped coordinates, last
// is in the file's, since the arc is worked out before mapping.
void VeDxfEntity::drawVertex(const DL_VertexData *vertex, VeItemPolygon *item, double bulge, const QPointF &origin,
                             QVector3D &last) const
{
    const QPointF end = mapToWcs(vertex->x, vertex->y, vertex->z) - origin;
    if (isZero(bulge)) {
        item->lineTo(end.x(), end.y(), 0);
    } else {
        const double dx = vertex->x - double(last.x());
        const double dy = vertex->y - double(last.y());
        const double alpha = Ve::alphaFromDxDy(dx, dy) * M_PI / 180.0;
        // Both control points are moved by k at right angles to the chord. A cubic curve reaches
        // three quarters of that, which is chord * bulge / 2, the height of the arc. A chord of 3
        // with bulge 1 gives k = 2 and a height of 1.5, as in a half circle.
        const double k = std::sqrt(dx * dx + dy * dy) / 1.5 * bulge;
        const double ox = k * std::sin(alpha);
        const double oy = -k * std::cos(alpha);
        // The offset is added before mapping, so that the block's scale, mirror and tilt act on
        // the curve as well as on its ends.
        const QPointF c1 = mapToWcs(double(last.x()) + ox, double(last.y()) + oy, double(last.z())) - origin;
        const QPointF c2 = mapToWcs(vertex->x + ox, vertex->y + oy, vertex->z) - origin;
        item->cubicTo(c1.x(), c1.y(), c2.x(), c2.y(), end.x(), end.y(), 0);
    }
    // Must follow the control points, which still need the old start; the next segment begins
    // here.
    last = QVector3D(float(vertex->x), float(vertex->y), float(vertex->z));
}

void VeDxfEntity::drawLine()
{
    const DL_LineData *line = data<DL_LineData>();
    if (!line)
        return;
    const QPointF p1 = mapToWcs(line->x1, line->y1, line->z1);
    const QPointF p2 = mapToWcs(line->x2, line->y2, line->z2);
    VePainterPath path(false);
    path.moveTo(0, 0);
    path.lineTo(p2 - p1);
    auto *item = new VeItemPolygon(path);
    item->setPos(p1);
    setItemPen(item);
    insert(item);
}

void VeDxfEntity::drawPolyline()
{
    const DL_PolylineData *header = data<DL_PolylineData>();
    if (!header)
        return;
    // Bit 64 is tested first, so a header with both mesh bits is drawn as a polyface mesh.
    if (header->flags & 64)
        drawPolyfaceMesh();
    else if (header->flags & 16)
        drawPolygonMesh(*header);
    else
        drawPolylinePath(*header);
}

// Expects the current index on the header. With the header at 4, vertices at 5 to 7 and the end
// marker at 8, the index is left at 8; without the marker it is left at 7.
void VeDxfEntity::drawPolylinePath(const DL_PolylineData &header)
{
    int index = m_Block->currentIndex();
    const VertexData *first = vertexOf(m_Block->entityAt(index + 1));
    if (!first)
        return;
    ++index;
    auto *item = new VeItemPolygon(0);
    item->moveTo(0, 0, 0);
    setItemPen(item);
    const QPointF origin = mapToWcs(first->x, first->y, first->z);
    QVector3D last(float(first->x), float(first->y), float(first->z));
    // Carried from vertex to vertex, as each bulge shapes the segment that leaves its vertex.
    double bulge = first->bulge;
    while (const VertexData *vertex = vertexOf(m_Block->entityAt(index + 1))) {
        drawVertex(vertex, item, bulge, origin, last);
        bulge = vertex->bulge;
        ++index;
    }
    // A run without its end marker is incomplete: it makes nothing.
    if (!isEnd(m_Block->entityAt(index + 1))) {
        // The index moves on even though nothing is made, so the vertices read here count as
        // consumed.
        m_Block->setCurrentIndex(index);
        delete item;
        return;
    }
    ++index;
    m_Block->setCurrentIndex(index);
    if (header.flags & 1) {
        // Draws the way back with the last vertex's bulge; closeSubpath() alone would close with a
        // straight line and lose an arc.
        drawVertex(first, item, bulge, origin, last);
        item->closeSubpath();
    }
    item->setPos(origin);
    insert(item);
}

// Joins the control points with straight lines; no curve is evaluated. The run ends at the first
// record of another kind and needs no end marker.
void VeDxfEntity::drawSpline()
{
    int index = m_Block->currentIndex();
    const auto controlPoint = [this](int at) {
        const VeDxfEntity *entity = m_Block->entityAt(at);
        return entity && entity->kind() == KindControlPoint ? entity->data<DL_ControlPointData>() : nullptr;
    };
    const DL_ControlPointData *first = controlPoint(index + 1);
    if (!first)
        return;
    ++index;
    auto *item = new VeItemPolygon(0);
    item->moveTo(0, 0, 0);
    setItemPen(item);
    const QPointF origin = mapToWcs(first->x, first->y, first->z);
    while (const DL_ControlPointData *point = controlPoint(index + 1)) {
        const QPointF p = mapToWcs(point->x, point->y, point->z) - origin;
        item->lineTo(p.x(), p.y(), 0);
        ++index;
    }
    m_Block->setCurrentIndex(index);
    item->setPos(origin);
    insert(item);
}

namespace {

// The direction flag of arc edges; the reader sees that the library sets it. Its byte is
// read, so that even a flag left unset could do no harm.
bool counterClockwise(const DL_HatchEdgeData &edge)
{
    unsigned char raw = 1;
    // Loading a bool whose byte is neither 0 nor 1 is undefined, so the byte is copied. Any value
    // but 0 counts as counter-clockwise.
    std::memcpy(&raw, &edge.ccw, 1);
    return raw != 0;
}

} // namespace

// Keeps the edge as straight segments in the file's coordinates; mapping waits until drawing.
// Arcs, ellipse arcs and splines are reduced to a single line from start to end.
VeDxfEntity::EdgeData::EdgeData(const DL_HatchEdgeData &edge)
{
    // A vertex list takes precedence over the edge type. Four vertices give three segments, with
    // none added from the last back to the first. A vertex with fewer than two values drops the
    // segments that touch it.
    if (!edge.vertices.empty()) {
        for (size_t i = 1; i < edge.vertices.size(); ++i) {
            const std::vector<double> &a = edge.vertices[i - 1];
            const std::vector<double> &b = edge.vertices[i];
            if (a.size() >= 2 && b.size() >= 2)
                segments.append(QLineF(a[0], a[1], b[0], b[1]));
        }
        return;
    }
    // Clockwise edges measure their angles the other way round, so the sign is flipped: about
    // centre (0, 0) with radius 2, an angle of pi / 2 gives (0, 2) counter-clockwise and (0, -2)
    // clockwise.
    const double turn = edge.type == 2 || edge.type == 3 ? (counterClockwise(edge) ? 1.0 : -1.0) : 1.0;
    switch (edge.type) {
    case 2: {
        const auto at = [&edge, turn](double angle) {
            return QPointF(edge.cx + edge.radius * std::cos(turn * angle), edge.cy + edge.radius * std::sin(turn * angle));
        };
        segments.append(QLineF(at(edge.angle1), at(edge.angle2)));
        break;
    }
    case 3: {
        const auto at = [&edge, turn](double t) {
            const double c = std::cos(turn * t);
            const double s = std::sin(turn * t) * edge.ratio;
            // Centre plus c times the major axis plus s times the same axis turned a quarter.
            // Major (4, 0), ratio 0.5 and t = pi / 2 give (0, 2) from the centre when
            // counter-clockwise.
            return QPointF(edge.cx + c * edge.mx - s * edge.my, edge.cy + c * edge.my + s * edge.mx);
        };
        segments.append(QLineF(at(edge.angle1), at(edge.angle2)));
        break;
    }
    case 4: {
        // Fit points serve when there are no control points.
        const auto &points = edge.controlPoints.empty() ? edge.fitPoints : edge.controlPoints;
        if (!points.empty() && points.front().size() >= 2 && points.back().size() >= 2)
            segments.append(QLineF(points.front()[0], points.front()[1], points.back()[0], points.back()[1]));
        break;
    }
    default:
        segments.append(QLineF(edge.x1, edge.y1, edge.x2, edge.y2));
        break;
    }
}

// Expects each loop record followed by its edges, and an end marker after the last loop. With the
// hatch at 10 and one loop of four edges, the loop is at 11, the edges at 12 to 15 and the marker
// at 16, where the index is left.
void VeDxfEntity::drawHatch()
{
    const DL_HatchData *hatch = data<DL_HatchData>();
    if (!hatch)
        return;
    const auto part = [this](int at) {
        const VeDxfEntity *entity = m_Block->entityAt(at);
        return entity && entity->kind() == KindHatchPart ? entity : nullptr;
    };
    auto *item = new VeItemPolygon(0);
    item->moveTo(0, 0, 0);
    // Not known until the first segment turns up; the moveTo() above already stands for that
    // point.
    QPointF origin;
    bool first = true;
    int index = m_Block->currentIndex();
    // The counts come from the file: every loop and edge they call for must be there.
    for (int l = 0; l < hatch->numLoops; ++l) {
        const VeDxfEntity *entity = part(index + 1);
        const DL_HatchLoopData *loop = entity ? entity->data<DL_HatchLoopData>() : nullptr;
        if (!loop) {
            m_Block->setCurrentIndex(index);
            delete item;
            return;
        }
        ++index;
        for (int e = 0; e < loop->numEdges; ++e) {
            const VeDxfEntity *edgeEntity = part(index + 1);
            const EdgeData *edge = edgeEntity ? edgeEntity->data<EdgeData>() : nullptr;
            if (!edge) {
                m_Block->setCurrentIndex(index);
                delete item;
                return;
            }
            ++index;
            for (const QLineF &segment : edge->segments) {
                const QPointF p = mapToWcs(segment.x1(), segment.y1(), 0);
                // The first start becomes the origin and needs no line. Later starts get one,
                // which bridges a gap between edges and also leads from one loop to the next.
                if (first) {
                    origin = p;
                    first = false;
                } else {
                    item->lineTo(p.x() - origin.x(), p.y() - origin.y(), 0);
                }
                const QPointF q = mapToWcs(segment.x2(), segment.y2(), 0) - origin;
                item->lineTo(q.x(), q.y(), 0);
            }
        }
    }
    if (!isEnd(m_Block->entityAt(index + 1))) {
        m_Block->setCurrentIndex(index);
        delete item;
        return;
    }
    m_Block->setCurrentIndex(index + 1);
    item->closeSubpath();
    VeBrush brush(color());
    if (!hatch->solid) {
        brush.setStyle(VeBrush::PatternBrush);
        // A transparent background lets what lies beneath show between the lines of the pattern; a
        // solid hatch keeps the plain brush in the record's colour.
        brush.setBkColor(Ve::COLOR_TRANSPARENT);
        brush.setPatternStyle(VeBrush::PatternStyle(VeDxf::patternStyle(hatch->pattern, hatch->angle)));
    }
    item->setBrush(brush);
    // No outline, so the fill alone is visible.
    item->setPen(VePen(VePen::NoLine, 1.0, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                       VePen::RoundJoin, VePen::AntialiasingAlways));
    item->setPos(origin);
    insert(item);
}

// Corner 0 starts the outline, and order names the three that follow as indices from 0 to 3. The
// path is closed here, so the first corner must not be repeated in it.
void VeDxfEntity::drawCorners(const double x[4], const double y[4], const double z[4], const int order[3])
{
    const QPointF p1 = mapToWcs(x[0], y[0], z[0]);
    VePainterPath path(false);
    path.moveTo(0, 0);
    for (int i = 0; i < 3; ++i) {
        const int c = order[i];
        path.lineTo(mapToWcs(x[c], y[c], z[c]) - p1);
    }
    auto *item = new VeItemPolygon(path);
    item->closeSubpath();
    item->setPos(p1);
    setItemPen(item);
    setItemBrush(item);
    insert(item);
}

void VeDxfEntity::drawTrace()
{
    // The corners of a trace or solid run 1, 2, 4, 3 around the outline.
    static const int order[3] = {1, 3, 2};
    if (const DL_TraceData *trace = data<DL_TraceData>())
        drawCorners(trace->x, trace->y, trace->z, order);
}

void VeDxfEntity::draw3dFace()
{
    // Face corners already follow the outline, so they are taken as stored, unlike those of a
    // trace.
    static const int order[3] = {1, 2, 3};
    if (const DL_3dFaceData *face = data<DL_3dFaceData>())
        drawCorners(face->x, face->y, face->z, order);
}

void VeDxfEntity::drawWipeout()
{
    const QPolygonF *outline = data<QPolygonF>();
    // Fewer than three points enclose no area.
    if (!outline || outline->size() < 3)
        return;
    const QPointF origin = mapToWcs(outline->first().x(), outline->first().y(), 0);
    VePainterPath path(false);
    path.moveTo(0, 0);
    for (int i = 1; i < outline->size(); ++i)
        path.lineTo(mapToWcs(outline->at(i).x(), outline->at(i).y(), 0) - origin);
    auto *item = new VeItemPolygon(path);
    item->closeSubpath();
    item->setPos(origin);
    // Covers by a plain white fill, whatever the record's own colour; nothing beneath is clipped
    // or removed.
    item->setBrush(VeBrush(QColor(Qt::white)));
    item->setPen(VePen(VePen::NoLine, 1.0, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                       VePen::RoundJoin, VePen::AntialiasingAlways));
    insert(item);
}
