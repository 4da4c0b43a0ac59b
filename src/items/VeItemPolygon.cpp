/*
 * Implements an item drawn along a path of straight and cubic segments, open as a polyline or
 * closed as a polygon. Its geometry is m_Path, in item coordinates; bounds, shape, painting, node
 * handles and storage are all derived from it. Replacing the path of an item in a scene first
 * notifies the crossing cache and the scene, and only then touches m_Path. For undo, the swap
 * methods exchange the geometry with values held by the caller, and createSave() keeps a copy from
 * before an edit.
 */
#include "items/VeItemPolygon.h"

#include "core/VePenMarks.h"
#include "core/VeUnits.h"
#include "items/VeCrossingCache.h"
#include "items/VeLineCrossings.h"
#include "items/VeLinks.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "format/VeXmlTokens.h"
#include "items/commands/PolygonCreateCommand.h"
#include "items/commands/PolygonNodeCommand.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>

double VeItemPolygon::sm_Percent = 0.0;

VeItemPolygon::VeItemPolygon(int id)
    : VeItemShape(id)
{
    m_Kind = TypePolygon;
}

VeItemPolygon::VeItemPolygon(const VePainterPath &path)
    : VeItemShape(0)
    , m_Path(path)
{
    m_Kind = TypePolygon;
}

VeItemPolygon::VeItemPolygon(const QPainterPath &path, bool closed)
    : VeItemShape(0)
    , m_Path(path, closed, false)
{
    m_Kind = TypePolygon;
}

// The closed state must be in m_Path before load() runs, because loadProps() takes it from there
// when it reads the points.
VeItemPolygon::VeItemPolygon(VeXmlStreamReader &reader, bool closed)
    : VeItemShape(0)
    , m_Path(closed)
{
    m_Kind = TypePolygon;
    load(reader);
}

// Deleted in its scene, the line does not leave it through removeItem().
VeItemPolygon::~VeItemPolygon()
{
    if (VeCrossingCache *cache = VeCrossingCache::of(this))
        cache->removed(this);
    // The symbols' index forgets the line, unless a later line has taken its id over; else the
    // entries of every drawing closed would stay.
    if (!m_Links.isEmpty() && sm_Items.value(id()) == this)
        VeLinks::indexLinks(id(), m_Links, VeLineLinks());
}

VeItem *VeItemPolygon::newPathItem(const QPainterPath &path, bool closed)
{
    return new VeItemPolygon(path, closed);
}

// ---- builders ----

void VeItemPolygon::moveTo(double x, double y, char flags)
{
    // The builders append to m_Path directly, without the cache notice and prepareGeometryChange()
    // that setPath() gives, so they suit a line that is not in a scene yet.
    m_Path.moveTo(x, y, flags);
}

void VeItemPolygon::lineTo(double x, double y, char flags)
{
    m_Path.lineTo(x, y, flags);
}

void VeItemPolygon::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y, char flags)
{
    m_Path.cubicTo(c1x, c1y, c2x, c2y, x, y, flags);
}

void VeItemPolygon::closeSubpath()
{
    m_Path.closeSubpath();
}

void VeItemPolygon::setPath(const VePainterPath &path)
{
    // Both notices come before the assignment: prepareGeometryChange() has to run while
    // boundingRect() still returns the old area, or the scene's index goes stale.
    VeCrossingCache::noteChange(this);
    if (scene())
        prepareGeometryChange();
    m_Path = path;
}

void VeItemPolygon::swapPath(VePainterPath &path)
{
    VeCrossingCache::noteChange(this);
    if (scene())
        prepareGeometryChange();
    // The caller receives the old path in exchange, so a second call with the same variable
    // restores it.
    std::swap(m_Path, path);
}

// Exchanges path, transform and position with the caller's values. The same call therefore serves
// undo and redo: made twice, it brings back the first state.
void VeItemPolygon::swapGeometry(QPointF &pos, QTransform &transform, VePainterPath &path)
{
    swapPath(path);
    const QTransform t = this->transform();
    setTransform(transform);
    transform = t;
    const QPointF p = this->pos();
    setPos(pos);
    pos = p;
}

// ---- identity and commands ----

VeItem *VeItemPolygon::clone(VeItemGroup *group) const
{
    auto *item = new VeItemPolygon(m_Path);
    item->initClone(this, group);
    return item;
}

void VeItemPolygon::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemShape::saveProps(writer);
    writer.writePath(m_Path);
    saveLinks(writer);
}

bool VeItemPolygon::loadProps(VeXmlStreamReader &reader)
{
    // Links and points are the two tokens handled here; the rest goes to the base class, whose
    // result tells load() whether to skip the element.
    if (reader.token() == VeXmlTokens::Links) {
        loadLinks(reader);
        return true;
    }
    if (reader.token() != VeXmlTokens::Points)
        return VeItemShape::loadProps(reader);
    // The assignment closes the last subpath of a closed path.
    m_Path = reader.readPath(m_Path.isClosed());
    return true;
}

QString VeItemPolygon::typeName() const
{
    // save() writes this as the element name, so the name records whether the path is closed.
    return m_Path.isClosed() ? QStringLiteral("polygon") : QStringLiteral("polyline");
}

QString VeItemPolygon::typeInfo() const
{
    return m_Path.isClosed() ? QCoreApplication::translate("QObject", "Polygon")
                             : QCoreApplication::translate("QObject", "Polylinie");
}

bool VeItemPolygon::isValid() const
{
    return m_Path.isValid();
}

void VeItemPolygon::nodeCommand()
{
    // Pushed only when the saved state was made for a node edit in the edit view; a state saved
    // for another command, or none at all, pushes nothing.
    if (m_Save && sm_ViewEdit && m_Save->commandId == VeCommand::CmdPolygonNode)
        pushCommand(new PolygonNodeCommand(this));
}

void VeItemPolygon::deleteCommand()
{
    pushCommand(new PolygonCreateCommand(true, this));
}

void VeItemPolygon::createCommand()
{
    pushCommand(new PolygonCreateCommand(false, this));
}

// ---- geometry ----

QRectF VeItemPolygon::boundingRect() const
{
    // A cubic lies within the hull of its control points, so this rectangle covers the curve
    // without working out its exact extremes.
    QRectF r = m_Path.painterPath().controlPointRect();
    // The origin handle always lies inside the bounds.
    const QPointF origin = mapFromScene(sceneOrigin());
    r |= QRectF(origin, QSizeF(Ve::ITEM_SIZE_EPS, Ve::ITEM_SIZE_EPS));
    // The full pen width is used although a stroke reaches only half of it to each side: width 4
    // covers 2 and leaves 2 to spare. Line marks raise the margin if they reach further, and the
    // crossings are added on top: 4, 10 and 3 give 13.
    double margin = m_Pen ? m_Pen->width() : 0.0;
    if (hasLineMarks())
        margin = std::max(margin, VePenMarks::extent(*m_Pen));
    margin += VeLineCrossings::margin(this);
    adjustBoundingRect(r, margin);
    return r;
}

QRectF VeItemPolygon::transformRect() const
{
    return m_Path.painterPath().controlPointRect();
}

QPainterPath VeItemPolygon::transformShape() const
{
    return m_Path.painterPath();
}

QPainterPath VeItemPolygon::itemPath() const
{
    return m_Path.painterPath();
}

QPointF VeItemPolygon::selectionPoint() const
{
    // An empty path has no first point, so the item's origin stands in for it.
    return m_Path.isEmpty() ? QPointF(0, 0) : m_Path.positionAt(0);
}

VePainterPath VeItemPolygon::scenePath() const
{
    return m_Path.mapToScene(*this);
}

QVariant VeItemPolygon::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt sends this change before it takes effect, with the new state in the value. An item about
    // to be deselected in the edit view gives up its node selection too.
    if (change == ItemSelectedChange && !value.toBool() && sm_ViewEdit && page())
        clearNodeSel(true);
    return VeItem::itemChange(change, value);
}

void VeItemPolygon::applyTransform()
{
    // Moves the transform into the points while the line stays in place. The scene path must be
    // taken before the reset and mapped back after it. At position (10, 0) with scale 2, the point
    // (5, 0) lies at (20, 0) in the scene and becomes (10, 0) in the item.
    const VePainterPath scene = m_Path.mapToScene(*this);
    VeCrossingCache::noteChange(this);
    prepareGeometryChange();
    setTransform(QTransform());
    m_Path = scene.mapFromScene(*this);
}

QPolygonF VeItemPolygon::originPoints(bool extraOnly) const
{
    return VeItem::originPoints(extraOnly) + m_Path.originPoints(*this);
}

void VeItemPolygon::createSave()
{
    // The item owns its saved state and holds one at a time, so the previous one is deleted first.
    delete m_Save;
    auto *save = new PolygonSave;
    initSave(save);
    save->path = m_Path;
    m_Save = save;
}

const VePainterPath *VeItemPolygon::savedPath() const
{
    // The cast gives null both when nothing is saved and when the state is of another kind, so
    // callers have to check for null.
    const auto *save = dynamic_cast<const PolygonSave *>(m_Save);
    return save ? &save->path : nullptr;
}

// ---- painting ----

void VeItemPolygon::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!testPaint())
        return;
    initPaint(painter, option);
    // Marks at the ends and crossings with other lines need the special drawing; a plain line is
    // stroked and filled in one go.
    if (hasLineMarks() || VeLineCrossings::applies(this))
        drawMarkedLine(painter, m_Path.painterPath());
    else
        drawPath(painter, m_Path.painterPath(), true, true);
    donePaint(painter);
}

QPointF VeItemPolygon::pixelOf(int index) const
{
    // The node goes through the same pixel hinting as points of the item, then through the scene
    // to view pixels.
    return editViewPixel(mapToScene(mapToPixel(m_Path.positionAt(index), false)));
}

void VeItemPolygon::paintBezierLine(QPainter *painter, const QPointF &from, const QPointF &to) const
{
    QPen pen(Qt::blue, 1, Qt::DotLine, Qt::FlatCap, Qt::BevelJoin);
    // A cosmetic pen stays one pixel wide at any zoom.
    pen.setCosmetic(true);
    painter->save();
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
    // Straight dotted lines stay crisp.
    const bool diagonal = from.x() != to.x() && from.y() != to.y();
    painter->setRenderHint(QPainter::Antialiasing, diagonal);
    painter->drawLine(from, to);
    painter->restore();
}

void VeItemPolygon::paintNodes(QPainter *painter) const
{
    const int count = m_Path.elementCount();
    if (!sm_ViewEdit || count == 0)
        return;
    // Control points are shown only around the one selected node being edited.
    QSet<int> shown;
    // The view's index counts only if this item is the one being edited; it is also checked
    // against the current number of elements before it is used on the path.
    const int k = editViewHitNodeIdx();
    if (!editViewFlag(Ve::FlagMultiNodes) && editViewNodeItem() == this && k >= 0 && k < count
        && m_Path.testNodeFlags(k, VePainterPath::NodeSelected)) {
        for (int c : controlPointsOf(k))
            shown.insert(c);
    }
    const int s = Ve::SIZE_NODERECT;
    const int r = Ve::SIZE_NODECIRCLE;
    auto drawNode = [&](int i) {
        const QPointF p = pixelOf(i);
        int grow = 0;
        // The ends of an open path can be told apart by size: with the usual 6 x 6 square, the
        // first node is 4 x 4 and the last 8 x 8. Closed paths and single points have equal
        // squares.
        if (!m_Path.isClosed() && count > 1)
            grow = i == 0 ? -1 : (i == count - 1 ? 1 : 0);
        setNodeStyle(painter, i, 0);
        // The pixel rectangle from (x - s, y - s) to (x + s - 1, y + s - 1), both ends
        // included: 6 x 6 like the control point circles and the rectangles' handles.
        const QPoint c = p.toPoint();
        painter->drawRect(QRect(QPoint(c.x() - s - grow, c.y() - s - grow),
                                QPoint(c.x() + s - 1 + grow, c.y() + s - 1 + grow)));
    };
    auto drawControl = [&](int i, int node) {
        if (!shown.contains(i))
            return;
        const QPointF p = pixelOf(i);
        // The dotted line is drawn first so that the circle lies over its end.
        paintBezierLine(painter, pixelOf(node), p);
        setNodeStyle(painter, i, 0);
        painter->drawEllipse(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
    };
    for (int i = 0; i < count; ++i) {
        // For a path of a MoveTo and one cubic, elements 0 to 3, the loop draws node 0. At 1 it
        // joins control 1 to node 0 and control 2 to node 3, then jumps to 3 and draws that node.
        // Control points thus never get a node's square.
        if (i + 2 < count && m_Path.elementAt(i).type == QPainterPath::CurveToElement) {
            // A cubic: first control joined to the segment's start, second to its end.
            drawControl(i, i - 1);
            drawControl(i + 1, i + 2);
            i += 2;
        }
        drawNode(i);
    }
}
