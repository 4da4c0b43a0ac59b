// What each record draws, measured in drawing units before the page is sized.

#include "exchange/dxf/VeDxfEntity.h"

#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfBounds.h"
#include "exchange/dxf/VeDxfFilter.h"

#include <cmath>

namespace {

const VeDxfEntity::VertexData *vertexOf(const VeDxfEntity *entity)
{
    return entity && entity->kind() == VeDxfEntity::KindVertex ? entity->data<VeDxfEntity::VertexData>() : nullptr;
}

} // namespace

QPointF VeDxfEntity::toWorld(double x, double y, double z) const
{
    QVector3D v{float(x), float(y), float(z)};
    if (m_Ocs)
        v = m_Ocs->map(v);
    return QPointF(double(v.x()), double(v.y()));
}

void VeDxfEntity::addObjectBounds(VeDxfBounds &bounds, const VeDxfBounds &local, double z) const
{
    if (local.isEmpty())
        return;
    const QRectF r = local.rect();
    for (const QPointF &p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        bounds.add(toWorld(p.x(), p.y(), z));
}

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
        if (const DL_TextData *text = data<DL_TextData>()) {
            // The point that places the text, as drawing it takes it.
            const int h = text->hJustification;
            const int v = text->vJustification;
            const bool alignedX = h == 1 || h == 2 || h == 4;
            const bool alignedY = v >= 1 && v <= 3;
            if (!text->text.empty())
                bounds.add(toWorld(alignedX ? text->apx : text->ipx, alignedY ? text->apy : text->ipy,
                                   alignedX || alignedY ? text->apz : text->ipz));
        }
        return index;
    case KindMText:
        if (const DL_MTextData *text = data<DL_MTextData>())
            bounds.add(toWorld(text->ipx, text->ipy, text->ipz));
        return index;
    case KindHatch:
        while (const VeDxfEntity *next = m_Block->entityAt(index + 1)) {
            if (next->kind() != KindHatchPart)
                break;
            if (const EdgeData *edge = next->data<EdgeData>()) {
                for (const QLineF &segment : edge->segments) {
                    bounds.add(segment.p1());
                    bounds.add(segment.p2());
                }
            }
            ++index;
        }
        return index;
    case KindTrace:
    case Kind3dFace:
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
    const bool path = !(header->flags & (16 | 64));
    VeDxfBounds local;
    const VertexData *first = nullptr;
    const VertexData *last = nullptr;
    while (const VertexData *vertex = vertexOf(m_Block->entityAt(index + 1))) {
        ++index;
        // A face record of a polyface mesh carries indices, no point.
        if ((header->flags & 64) && !(vertex->flags & 64))
            continue;
        const QPointF p(vertex->x, vertex->y);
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
    if (!reference || depth >= VeDxfFilter::INSERT_DEPTH_MAX)
        return;
    const QString name = m_Block->filter()->decode(reference->name);
    VeDxfBlock *target = m_Block->childBlock(name);
    if (!target && m_Block->parent())
        target = m_Block->parent()->childBlock(name);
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
        const QPointF q((corner.x() - base.x()) * reference->sx, (corner.y() - base.y()) * reference->sy);
        bounds.add(toWorld(reference->ipx + q.x() * c - q.y() * s, reference->ipy + q.x() * s + q.y() * c,
                           reference->ipz));
    }
}
