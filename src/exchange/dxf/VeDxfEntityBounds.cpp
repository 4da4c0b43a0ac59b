// What each record draws, measured in drawing units before the page is sized.

#include "exchange/dxf/VeDxfEntity.h"

#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfBounds.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "exchange/dxf/VeDxfText.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// Grows a VeDxfBounds by what a record would draw, without creating items or moving the block's
// current index. addBounds() picks the way by kind: straight shapes add their points through
// toWorld(), while arcs, circles and ellipses first fill a box in object coordinates, whose
// corners addObjectBounds() maps. Polylines, splines and hatches read on through the records
// behind them, and the returned index is the last one used. An insertion asks its target block for
// bounds one level deeper, so the measuring recurses through nested blocks. Texts are estimated
// from the filter's shared font metrics.
const VeDxfEntity::VertexData *vertexOf(const VeDxfEntity *entity)
{
    return entity && entity->kind() == VeDxfEntity::KindVertex ? entity->data<VeDxfEntity::VertexData>() : nullptr;
}

} // namespace

// Without m_Ocs the point keeps its x and y and z has no effect. With it, z can shift the
// resulting x and y, so callers have to pass the real elevation and not 0.
QPointF VeDxfEntity::toWorld(double x, double y, double z) const
{
    QVector3D v{float(x), float(y), float(z)};
    if (m_Ocs)
        v = m_Ocs->map(v);
    return QPointF(double(v.x()), double(v.y()));
}

// Maps the corners of the box, not the shape inside. An affine map keeps the shape within the
// mapped corners, so the result encloses it, though a turned plane can make it larger than the
// shape needs.
void VeDxfEntity::addObjectBounds(VeDxfBounds &bounds, const VeDxfBounds &local, double z) const
{
    // A QRectF has four corners even when nothing was collected; without this return they would be
    // added as points.
    if (local.isEmpty())
        return;
    const QRectF r = local.rect();
    for (const QPointF &p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        bounds.add(toWorld(p.x(), p.y(), z));
}

// The caller passes this record's own index and gets back the last index consumed, which is the
// same index for a record without parts. Kinds not listed add nothing. Depth matters to insertions
// alone.
int VeDxfEntity::addBounds(VeDxfBounds &bounds, int index, int depth) const
{
    switch (m_Kind) {
    case KindLine:
        if (const DL_LineData *line = data<DL_LineData>()) {
            bounds.add(toWorld(line->x1, line->y1, line->z1));
            bounds.add(toWorld(line->x2, line->y2, line->z2));
        }
        return index;
    case KindPolyline:
        return addPolylineBounds(bounds, index);
    case KindSpline:
        // drawSpline() joins the control points with straight lines, so their box is the exact
        // extent and no curve needs evaluating.
        while (const VeDxfEntity *next = m_Block->entityAt(index + 1)) {
            const DL_ControlPointData *point = next->kind() == KindControlPoint ? next->data<DL_ControlPointData>()
                                                                                : nullptr;
            if (!point)
                break;
            bounds.add(toWorld(point->x, point->y, point->z));
            ++index;
        }
        return index;
    case KindArc:
        if (const DL_ArcData *arc = data<DL_ArcData>()) {
            VeDxfBounds local;
            // The two points after the centre are the axis vectors of the arc. Arc records hold
            // degrees, hence the conversion: 90 becomes about 1.571. Ellipse records hold radians
            // already and pass theirs on unchanged.
            local.addArc(QPointF(arc->cx, arc->cy), QPointF(arc->radius, 0), QPointF(0, arc->radius),
                         arc->angle1 * M_PI / 180.0, arc->angle2 * M_PI / 180.0);
            addObjectBounds(bounds, local, arc->cz);
        }
        return index;
    case KindCircle:
        if (const DL_CircleData *circle = data<DL_CircleData>()) {
            VeDxfBounds local;
            local.add(QPointF(circle->cx - circle->radius, circle->cy - circle->radius));
            local.add(QPointF(circle->cx + circle->radius, circle->cy + circle->radius));
            addObjectBounds(bounds, local, circle->cz);
        }
        return index;
    case KindEllipse:
        if (const DL_EllipseData *ellipse = data<DL_EllipseData>()) {
            const QPointF major(ellipse->mx, ellipse->my);
            // The major axis turned a quarter counter-clockwise and shortened by the ratio: major
            // (4, 0) with ratio 0.5 gives minor (0, 2).
            const QPointF minor = QPointF(-ellipse->my, ellipse->mx) * ellipse->ratio;
            VeDxfBounds local;
            local.addArc(QPointF(ellipse->cx, ellipse->cy), major, minor, ellipse->angle1, ellipse->angle2);
            addObjectBounds(bounds, local, ellipse->cz);
        }
        return index;
    case KindInsert:
        addInsertBounds(bounds, depth);
        return index;
    case KindText:
        if (const DL_TextData *text = data<DL_TextData>())
            addTextBounds(bounds, *text);
        return index;
    case KindMText:
        if (const DL_MTextData *text = data<DL_MTextData>())
            addMTextBounds(bounds, *text);
        return index;
    case KindHatch:
        while (const VeDxfEntity *next = m_Block->entityAt(index + 1)) {
            if (next->kind() != KindHatchPart)
                break;
            // A loop record is a hatch part too, but holds no EdgeData: it adds nothing and is
            // still counted in the index.
            if (const EdgeData *edge = next->data<EdgeData>()) {
                for (const QLineF &segment : edge->segments) {
                    bounds.add(segment.p1());
                    bounds.add(segment.p2());
                }
            }
            ++index;
        }
        return index;
    case KindWipeout:
        if (const QPolygonF *outline = data<QPolygonF>()) {
            for (const QPointF &p : *outline)
                bounds.add(p);
        }
        return index;
    case KindTrace:
    case Kind3dFace:
        // The order of corners is irrelevant to a box, so traces and faces share this branch
        // although they are drawn in different orders.
        if (const DL_TraceData *corners = data<DL_TraceData>()) {
            for (int i = 0; i < 4; ++i)
                bounds.add(toWorld(corners->x[i], corners->y[i], corners->z[i]));
        }
        return index;
    default:
        return index;
    }
}

int VeDxfEntity::addPolylineBounds(VeDxfBounds &bounds, int index) const
{
    const DL_PolylineData *header = data<DL_PolylineData>();
    if (!header)
        return index;
    // Bit 16 marks a polygon mesh and bit 64 a polyface mesh, as drawPolyline() tests them. Their
    // vertices count as loose points; the vertices of a path are joined, so that bulging arcs are
    // measured too.
    const bool path = !(header->flags & (16 | 64));
    // Collected apart from the caller's bounds, because whether a path counts is known after its
    // last vertex, when nothing could be taken back.
    VeDxfBounds local;
    const VertexData *first = nullptr;
    const VertexData *last = nullptr;
    while (const VertexData *vertex = vertexOf(m_Block->entityAt(index + 1))) {
        ++index;
        // A face record of a polyface mesh carries indices, no point.
        if ((header->flags & 64) && !(vertex->flags & 64))
            continue;
        const QPointF p(vertex->x, vertex->y);
        // A bulge belongs to the vertex where its segment starts, so the previous vertex supplies
        // it.
        if (path && last)
            local.addSegment(QPointF(last->x, last->y), p, last->bulge);
        else
            local.add(p);
        if (!first)
            first = vertex;
        last = vertex;
    }
    // A path without its end marker draws nothing.
    const VeDxfEntity *next = m_Block->entityAt(index + 1);
    if (path && !(next && next->kind() == KindEnd))
        return index;
    // Bit 1 closes the path: the last vertex's bulge shapes the segment back to the first.
    if (path && first && (header->flags & 1))
        local.addSegment(QPointF(last->x, last->y), QPointF(first->x, first->y), last->bulge);
    if (!path) {
        // The meshes keep their points in world coordinates.
        bounds.add(local);
    } else if (first) {
        addObjectBounds(bounds, local, first->z);
    }
    return index;
}

void VeDxfEntity::addInsertBounds(VeDxfBounds &bounds, int depth) const
{
    const DL_InsertData *reference = data<DL_InsertData>();
    // Each nested level adds one to depth, so even a block that inserts itself comes to an end
    // here at the latest.
    if (!reference || depth >= VeDxfFilter::INSERT_DEPTH_MAX)
        return;
    VeDxfBlock *target = insertTarget();
    if (!target)
        return;
    const VeDxfBounds inner = target->bounds(depth + 1);
    if (inner.isEmpty())
        return;
    // The block's points about its base, scaled and turned, then set at the insertion point,
    // all in the insertion's object coordinates.
    const QRectF r = inner.rect();
    const QPointF base(target->blockData().bpx, target->blockData().bpy);
    const double angle = reference->angle * M_PI / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // The base must come off before scaling, and the turn before the insertion point is added.
        // With base (1, 1), factors 2, angle 90 and insertion point (10, 10), corner (3, 1)
        // becomes q = (4, 0) and then (10, 14).
        const QPointF q((corner.x() - base.x()) * reference->sx, (corner.y() - base.y()) * reference->sy);
        bounds.add(toWorld(reference->ipx + q.x() * c - q.y() * s, reference->ipy + q.x() * s + q.y() * c,
                           reference->ipz));
    }
}

// The angle is in radians. Since y grows upward here, the box's topLeft() is its lower left
// corner; all four corners are added, so the naming makes no difference.
void VeDxfEntity::addTextBox(VeDxfBounds &bounds, const QPointF &anchor, const QRectF &box, double angle,
                             double z) const
{
    // The box about its anchor, y upward as in the file, turned with the text.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (const QPointF &p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        bounds.add(toWorld(anchor.x() + p.x() * c - p.y() * s, anchor.y() + p.x() * s + p.y() * c, z));
}

void VeDxfEntity::addTextBounds(VeDxfBounds &bounds, const DL_TextData &text) const
{
    const QString string = VeDxf::textPlainText(m_Block->filter()->decodeText(text.text));
    if (string.isEmpty())
        return;
    // The point that places the text, as drawing it takes it, and the box of its letters.
    const int h = text.hJustification;
    const int v = text.vJustification;
    // Each axis picks its point separately: h = 2 with v = 0 takes x from the alignment point and
    // y from the insertion point.
    const bool alignedX = h == 1 || h == 2 || h == 4;
    const bool alignedY = v >= 1 && v <= 3;
    const QPointF anchor(alignedX ? text.apx : text.ipx, alignedY ? text.apy : text.ipy);
    const QFontMetricsF &metrics = m_Block->filter()->textMetrics();
    // Drawing units per unit of the metrics font. A negative height measures like a positive one.
    const double unit = std::abs(text.height) / VeDxfFilter::TEXT_METRICS_SIZE;
    const double xScale = text.xScaleFactor > 0 && std::isfinite(text.xScaleFactor) ? text.xScaleFactor : 1.0;
    const double width = metrics.horizontalAdvance(string) * unit * xScale;
    const double ascent = metrics.ascent() * unit;
    const double height = metrics.height() * unit;
    const double left = h == 1 || h == 4 ? -width / 2 : (h == 2 ? -width : 0.0);
    // Top edge relative to the anchor. With height 10 and ascent 8, v = 3 gives 0 (text hangs
    // below), 2 gives 5 (centred), 1 gives 10 (stands on the anchor), and otherwise 8, with the
    // baseline on the anchor.
    const double top = v == 3 ? 0.0 : (v == 2 ? height / 2 : (v == 1 ? height : ascent));
    addTextBox(bounds, anchor, QRectF(left, top - height, width, height), text.angle,
               alignedX || alignedY ? text.apz : text.ipz);
}

void VeDxfEntity::addMTextBounds(VeDxfBounds &bounds, const DL_MTextData &text) const
{
    const QString plain = VeDxf::mtextPlainText(m_Block->filter()->decodeText(text.text));
    if (plain.isEmpty())
        return;
    const QFontMetricsF &metrics = m_Block->filter()->textMetrics();
    const double unit = std::abs(text.height) / VeDxfFilter::TEXT_METRICS_SIZE;
    double width = 0.0;
    const QStringList lines = plain.split(QChar(10));
    // The widest line sets the width of the whole box.
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line) * unit);
    const double height = metrics.lineSpacing() * unit * lines.size();
    const int point = text.attachmentPoint;
    const bool attached = point >= 1 && point <= 9;
    // Points 1 to 9 run row by row from the top left; other values act like 1. Point 5 gives
    // column 1 and row 1, so a box of 12 by 6 spans (-6, -3) to (6, 3) about its anchor.
    const int column = attached ? (point - 1) % 3 : 0;
    const int row = attached ? (point - 1) / 3 : 0;
    const QRectF box(-column * width / 2, row * height / 2 - height, width, height);
    addTextBox(bounds, QPointF(text.ipx, text.ipy), box, text.angle, text.ipz);
}
