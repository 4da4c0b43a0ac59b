// A symbol with two opposite connection points placed on a straight segment of a line cuts
// the line there: the line keeps its first part, a new line takes the rest.
#include "items/VeLinks.h"

#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "model/VePage.h"

#include <QGraphicsScene>
#include <QLineF>

#include <cmath>

namespace {

// Parallel enough that both points lie on the segment within the tolerance.
constexpr double AXIS_EPS = 1e-6;

// A path of straight segments only, in one piece.
bool isPolyline(const VePainterPath &path)
{
    if (path.isClosed() || path.elementCount() < 2)
        return false;
    for (int i = 1; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type != QPainterPath::LineToElement)
            return false;
    }
    return true;
}

// The position of p along the segment a-b, 0 at a and 1 at b, or -1 when p is off it.
double along(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    if (length2 <= 0.0)
        return -1.0;
    const double t = QPointF::dotProduct(p - a, d) / length2;
    const double cross = d.x() * (p - a).y() - d.y() * (p - a).x();
    if (qAbs(cross) / std::sqrt(length2) > VeLinks::TOLERANCE)
        return -1.0;
    return t;
}

} // namespace

bool VeLinks::isInline(const VeItemGroup *group)
{
    if (!group || group->connectors().size() != 2)
        return false;
    const VeConnectors points = group->sceneConnectors();
    const QPointF axis = points.at(1).point() - points.at(0).point();
    const double length = std::hypot(axis.x(), axis.y());
    if (length <= TOLERANCE)
        return false;
    // Opposite, and pointing away from each other along the axis.
    const QPointF d0 = points.at(0).direction();
    const QPointF d1 = points.at(1).direction();
    return QPointF::dotProduct(d0, d1) < -1.0 + AXIS_EPS && QPointF::dotProduct(d1, axis) / length > 1.0 - AXIS_EPS;
}

bool VeLinks::findCut(VeItemGroup *group, Cut &cut)
{
    if (!isInline(group) || group->parentItem() || !linkedLines(group).isEmpty())
        return false;
    const QPointF p0 = group->connectorScenePos(0);
    const QPointF p1 = group->connectorScenePos(1);
    const QRectF rect = QRectF(p0, p1).normalized().adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);
    const QList<QGraphicsItem *> items = group->scene()->items(rect, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : items) {
        // A line on a hidden or locked layer stays as it is.
        if (item->type() != VeItem::TypePolygon || item->parentItem() || !item->isVisible() || !item->isEnabled())
            continue;
        auto *line = static_cast<VeItemPolygon *>(item);
        const VePainterPath &path = line->path();
        if (!isPolyline(path))
            continue;
        for (int i = 0; i + 1 < path.elementCount(); ++i) {
            const QPointF a = line->mapToScene(path.positionAt(i));
            const QPointF b = line->mapToScene(path.positionAt(i + 1));
            const double t0 = along(a, b, p0);
            const double t1 = along(a, b, p1);
            // Both points inside the segment, each cut leaving a piece of line.
            const double margin = TOLERANCE / QLineF(a, b).length();
            if (t0 <= margin || t1 <= margin || t0 >= 1.0 - margin || t1 >= 1.0 - margin)
                continue;
            cut = {line, i, t0 < t1 ? 0 : 1, group};
            return true;
        }
    }
    return false;
}

void VeLinks::cutLine(const Cut &cut, VePainterPath &head, VeLineLinks &headLinks, VePainterPath &tail,
                      VeLineLinks &tailLinks)
{
    const VeItemPolygon *line = cut.line;
    const VePainterPath &path = line->path();
    const int groupId = cut.group->id();
    const QPointF nearPoint = line->mapFromScene(cut.group->connectorScenePos(cut.near));
    const QPointF farPoint = line->mapFromScene(cut.group->connectorScenePos(1 - cut.near));
    head = VePainterPath();
    head.moveTo(path.positionAt(0));
    for (int i = 1; i <= cut.element; ++i)
        head.lineTo(path.positionAt(i));
    head.lineTo(nearPoint);
    tail = VePainterPath();
    tail.moveTo(farPoint);
    for (int i = cut.element + 1; i < path.elementCount(); ++i)
        tail.lineTo(path.positionAt(i));
    headLinks.clear();
    tailLinks.clear();
    for (const VeLineLink &link : line->links()) {
        if (link.end == VeLineLink::Start)
            headLinks.append(link);
        else
            tailLinks.append(link);
    }
    headLinks.append({VeLineLink::Finish, groupId, cut.near});
    tailLinks.append({VeLineLink::Start, groupId, 1 - cut.near});
}

VeItemPolygon *VeLinks::tailLine(const VeItemPolygon *line, const VePainterPath &tail, const VeLineLinks &links)
{
    auto *piece = static_cast<VeItemPolygon *>(line->clone(nullptr));
    // The piece is the same pipe with its attributes; its tag stays with the first piece.
    piece->m_Props.tag.clear();
    piece->m_Props.tagPlaced = false;
    piece->setPath(tail);
    // Right above the line, on its layer.
    line->page()->insertItem(piece, nullptr, line->layerIndex(), line->zValue(), line->pos(), true, false);
    piece->setLinks(links);
    piece->updateShape();
    return piece;
}
