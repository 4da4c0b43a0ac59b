// Snapshots, moving, the origin and transforms of items.
#include "items/VeItem.h"

#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

#include <QLineF>
#include <QtMath>

namespace {

double manhattan(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) + qAbs(a.y() - b.y());
}

bool samePoint(const QPointF &a, const QPointF &b, double tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// The nine frame points of a rectangle under a mapping, in origin-state order.
QPolygonF rectPoints(const QRectF &r, const QTransform &map)
{
    const QPointF c = r.center();
    QPolygonF points;
    // originNodeIdx relies on this order: 0 to 3 are the corners clockwise from the top left, 4 is
    // the centre, 5 to 8 are the middles of the left, top, right and bottom edges.
    points << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << c
           << QPointF(r.left(), c.y()) << QPointF(c.x(), r.top()) << QPointF(r.right(), c.y())
           << QPointF(c.x(), r.bottom());
    return map.map(points);
}

} // namespace

// ---- snapshot ----

void VeItem::initSave(ItemSave *save) const
{
    save->transformed = false;
    save->position = pos();
    // The origin is held in item and in scene coordinates; resetPos compares the two to see how
    // far a transform has carried it.
    save->origin = mapFromParent(pos());
    save->sceneOrigin = mapToScene(save->origin);
    save->transform = transform();
    save->transformRect = transformRect();
    save->originIndex = 0;
    save->adjustOrigin = QPointF(0, 0);
    save->commandId = VeCommand::CmdNone;
}

void VeItem::createSave()
{
    delete m_Save;
    m_Save = new ItemSave;
    initSave(m_Save);
}

void VeItem::deleteSave()
{
    delete m_Save;
    m_Save = nullptr;
}

// True means that the snapshot was made for this caller, who has to close it with transformDone;
// false leaves that to whoever began the gesture.
bool VeItem::ensureSave()
{
    if (m_Save)
        return false;
    createSave();
    return true;
}

void VeItem::setCommandId(VeCommand::CmdId id)
{
    if (m_Save)
        m_Save->commandId = id;
}

void VeItem::transformInit()
{
    createSave();
}

// The position is settled first, so that the command is made from the final geometry. Without a
// noted command id nothing is recorded, but the snapshot is still dropped.
void VeItem::transformDone(bool push)
{
    if (!m_Save)
        return;
    resetPos();
    if (push && sm_ViewEdit) {
        switch (m_Save->commandId) {
        case VeCommand::CmdOrigin:
            originCommand();
            break;
        case VeCommand::CmdTransform:
            transformCommand();
            break;
        case VeCommand::CmdPos:
            posCommand();
            break;
        default:
            break;
        }
    }
    deleteSave();
}

void VeItem::announceGeometryChange()
{
    if (sm_ViewEdit)
        prepareGeometryChange();
}

void VeItem::resetPos()
{
    if (!m_Save || !m_Save->transformed)
        return;
    announceGeometryChange();
    // Where the snapshot's origin point has gone; the position follows it, the item stays.
    const QPointF delta = mapToScene(m_Save->origin) - m_Save->sceneOrigin;
    // Subtracting the mapped zero point strips the translation and leaves a pure direction: for an
    // item turned by 90 degrees, a scene shift of (10, 0) becomes (0, -10). The transform goes
    // back by it and the position forward by the same way, so the picture does not move.
    const QPointF v = mapFromScene(delta) - mapFromScene(QPointF(0, 0));
    setTransform(QTransform(transform()).translate(-v.x(), -v.y()));
    setPos(pos() + mapToParent(mapFromScene(delta)) - mapToParent(mapFromScene(QPointF(0, 0))));
}

// ---- moving ----

void VeItem::moveItem(const QPointF &delta, bool modify)
{
    // With a snapshot, delta counts from the start of the gesture: calls with 5 and then 8 end at
    // 8. Without one they add up to 13, and no command is noted.
    QPointF d = delta;
    if (m_Save && sm_ViewEdit && editViewShift())
        d = editViewSnap(m_Save->sceneOrigin + delta) - m_Save->sceneOrigin;
    const QPointF parentDelta = mapToParent(mapFromScene(d)) - mapToParent(mapFromScene(QPointF(0, 0)));
    setPos((m_Save ? m_Save->position : pos()) + parentDelta);
    if (!m_Save || !sm_ViewEdit)
        return;
    setCommandId(VeCommand::CmdPos);
    if (modify)
        setModified();
}

// ---- origin ----

QPolygonF VeItem::framePoints() const
{
    // The points either turn with the item's own frame or belong to the upright box around its
    // mapped shape.
    if (Ve::transformStates & 16)
        return rectPoints(transformRect(), sceneTransform());
    return rectPoints(sceneTransform().map(transformShape()).boundingRect(), QTransform());
}

QPolygonF VeItem::originPoints(bool extraOnly) const
{
    return extraOnly ? QPolygonF() : framePoints();
}

QPointF VeItem::sceneOrigin() const
{
    if (m_Save && m_Save->transformed)
        return mapToScene(mapFromParent(mapToScene(m_Save->origin) - m_Save->sceneOrigin + pos()));
    return mapToScene(mapFromParent(pos()));
}

// Needs a snapshot. The transform is rebuilt from the saved one, so repeated calls do not pile up.
// Taking the origin of an untransformed item 20 to the right shifts its contents by -20 and its
// position by 20, and the picture stays.
void VeItem::moveOriginTo(const QPointF &scenePos)
{
    announceGeometryChange();
    const QPointF d = mapFromScene(scenePos) - mapFromScene(m_Save->sceneOrigin);
    setTransform(QTransform(m_Save->transform).translate(-d.x(), -d.y()));
    setPos(mapToParent(mapFromScene(scenePos)));
}

// The command is noted only when a gesture already holds a snapshot; with a snapshot made here,
// transformDone finds no command id and records nothing.
QPointF VeItem::setOriginPos(const QPointF &scenePos)
{
    const bool took = ensureSave();
    const QPointF from = m_Save->sceneOrigin;
    moveOriginTo(scenePos);
    if (!took && sm_ViewEdit && !samePoint(scenePos, from, 1e-12)) {
        setCommandId(VeCommand::CmdOrigin);
        setModified();
    }
    if (took)
        transformDone(true);
    return sceneOrigin();
}

QPointF VeItem::setOriginState(Ve::OriginState state)
{
    const int index = int(state) - 1;
    if (index < 0 || index >= FRAME_POINTS)
        return sceneOrigin();
    return setOriginPos(originPoints(false).value(index));
}

// Unlike setOriginPos, this notes its command for a snapshot of its own too, so a single call with
// modify set is recorded by itself.
QPointF VeItem::snapOrigin(const QPointF &delta, bool modify)
{
    const bool took = ensureSave();
    const QPointF from = m_Save->sceneOrigin;
    QPointF target = from;
    if (sm_ViewEdit && editViewShift()) {
        target = editViewSnap(from + delta);
    } else {
        // The origin jumps from origin point to origin point.
        const QPointF wanted = from + delta;
        // The nearest point by the sum of both distances wins, the first one on a tie. On an edge
        // with points at x 0, 50 and 100, an origin at 0 and a delta of 30 lead to 50, which is 20
        // away.
        double best = Ve::ITEM_SIZE_INF;
        for (const QPointF &p : originPoints(false)) {
            const double d = manhattan(p, wanted);
            if (d < best) {
                best = d;
                target = p;
            }
        }
    }
    moveOriginTo(target);
    // An origin that stayed where it was records nothing.
    if (sm_ViewEdit && modify && !samePoint(target, from, 1e-12)) {
        setCommandId(VeCommand::CmdOrigin);
        setModified();
    }
    if (took)
        transformDone(true);
    return sceneOrigin();
}

// The centre is tried first, so that a frame shrunk to a point, where the points coincide, still
// answers 4. Otherwise the nearest point counts if it lies within 0.01; -1 stands for a free
// origin.
int VeItem::originNodeIdx() const
{
    const QPointF origin = mapToScene(mapFromParent(pos()));
    const QPolygonF points = originPoints(false);
    if (points.size() > 4 && manhattan(points.at(4), origin) <= 0.01)
        return 4;
    int index = -1;
    double best = Ve::ITEM_SIZE_INF;
    for (int i = 0; i < points.size(); ++i) {
        if (i == 4)
            continue;
        const double d = manhattan(points.at(i), origin);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return best <= 0.01 ? index : -1;
}

Ve::OriginState VeItem::originState() const
{
    const int index = originNodeIdx();
    return index >= 0 && index < FRAME_POINTS ? Ve::OriginState(index + 1) : Ve::OriginFree;
}

// Belongs before a change of the frame, with doneAdjustOrigin after it. An origin on a frame point
// is remembered by index, a free one by its point in the item.
void VeItem::initAdjustOrigin()
{
    if (!m_Save)
        return;
    m_Save->adjustOrigin = mapFromParent(pos());
    m_Save->originIndex = originNodeIdx();
}

void VeItem::shiftOrigin(const QPointF &target, const QPointF &current)
{
    const QPointF d = mapFromScene(target) - mapFromScene(current);
    setTransform(QTransform(transform()).translate(-d.x(), -d.y()));
}

// Puts the origin back on the remembered point of the changed frame. With keepScenePlace that
// point goes to the snapshot's scene origin and the item moves along; otherwise the item stays and
// only its position value changes.
void VeItem::doneAdjustOrigin(bool keepScenePlace)
{
    if (!m_Save)
        return;
    const QPointF current = mapToScene(mapFromParent(pos()));
    const QPolygonF points = originPoints(false);
    const int index = m_Save->originIndex;
    const QPointF target = index < 0 || index >= points.size() ? mapToScene(m_Save->adjustOrigin) : points.at(index);
    if (samePoint(target, current, 1e-12))
        return;
    announceGeometryChange();
    shiftOrigin(target, current);
    setPos(mapToParent(mapFromScene(keepScenePlace ? m_Save->sceneOrigin : target)));
}

// ---- transforms ----

bool VeItem::transformItem(const QPolygonF &from, const QPolygonF &to)
{
    if (!Ve::testRect(from) || !Ve::testRect(to))
        return false;
    const bool took = ensureSave();
    const QTransform kept = transform();
    // Both quads are mapped through the snapshot's transform, so each call of a gesture states the
    // whole way from its start instead of adding to the last one.
    setTransform(m_Save->transform);
    const QPolygonF src = mapFromScene(Ve::checkRect(from, 0.1));
    const QPolygonF dst = mapFromScene(Ve::checkRect(to, 0.1));
    QTransform quad;
    bool ok = QTransform::quadToQuad(src, dst, quad);
    if (ok) {
        // Only the affine part: items never take a perspective.
        const QTransform affine(quad.m11(), quad.m12(), quad.m21(), quad.m22(), quad.dx(), quad.dy());
        const QTransform result = affine * m_Save->transform;
        // The determinant is the factor of the area: scaling by 0.03 both ways gives 0.0009 and is
        // refused, 0.04 gives 0.0016 and passes.
        ok = qAbs(result.determinant()) >= 0.001;
        if (ok)
            setTransform(result);
    }
    if (!ok) {
        setTransform(kept);
        if (took)
            transformDone(true);
        return false;
    }
    if (!took && sm_ViewEdit) {
        setCommandId(VeCommand::CmdTransform);
        setModified();
    }
    // Makes resetPos bring the position after the origin, so it has to be set before
    // transformDone.
    m_Save->transformed = true;
    if (took)
        transformDone(true);
    return true;
}

bool VeItem::rotateItem(const QRectF &rect, const QPointF &centre, double angle)
{
    const QPolygonF polygon(rect);
    if (!Ve::testRect(polygon))
        return false;
    const QPolygonF from = Ve::checkRect(polygon, 0.1);
    QTransform rotation;
    // The call written last acts first. Turning (20, 10) about (10, 10) by 90 degrees goes over
    // (10, 0) and (0, 10) to (10, 20).
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(angle);
    rotation.translate(-centre.x(), -centre.y());
    return transformItem(from, rotation.map(from));
}

bool VeItem::replaceTransform(const QTransform &t)
{
    const bool took = ensureSave();
    initAdjustOrigin();
    setTransform(t);
    doneAdjustOrigin(true);
    if (!took && sm_ViewEdit) {
        setCommandId(VeCommand::CmdTransform);
        setModified();
    }
    if (took)
        transformDone(true);
    return true;
}

bool VeItem::resetItemTransform()
{
    // A mere shift counts as no transform and is kept.
    if (transform().type() <= QTransform::TxTranslate)
        return false;
    return replaceTransform(QTransform());
}

bool VeItem::setItemTransform(const QTransform &t)
{
    if (qAbs(t.determinant()) <= 1e-12)
        return false;
    return replaceTransform(t);
}

double VeItem::sceneRotation(bool normalise) const
{
    return Ve::polygonRotation(sceneTransformRect(), normalise);
}

double VeItem::sceneScale(int corner, double extent) const
{
    const QPolygonF polygon = sceneTransformRect();
    // A frame without extent keeps its scale.
    if (polygon.size() < 4 || extent == 0)
        return 1;
    // Corner 0 measures the top edge, corner 1 the right one. A frame 50 wide whose top edge is
    // 100 long in the scene gives 2; a length has no sign, so mirroring does not show.
    return QLineF(polygon.at(corner), polygon.at(corner + 1)).length() / extent;
}

double VeItem::sceneHScale() const
{
    return sceneScale(0, transformRect().width());
}

double VeItem::sceneVScale() const
{
    return sceneScale(1, transformRect().height());
}
