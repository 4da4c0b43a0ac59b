/*
 * Adds a corner radius to the rectangle item and makes it editable at an extra handle on the top
 * edge. The stored m_Radius may exceed what fits; drawing, handle position and gesture snapshot go
 * through effectiveRadius(), which limits it to the current size. An edit runs in a fixed order:
 * createSave() takes the snapshot, setNodePos() or moveNodesDo() changes the radius and sets
 * CmdRadius, and nodeCommand() then pushes the radius command. Handles other than the radius
 * handle are left to VeItemRect.
 */
#include "items/VeItemRoundRect.h"

#include "core/VeGeometry.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/commands/RadiusCommand.h"
#include "items/commands/VeRoundRectCreateCommand.h"

#include <QCoreApplication>
#include <QLineF>

VeItemRoundRect::VeItemRoundRect(int id)
    : VeItemRect(id)
{
    m_Kind = TypeRect;
}

VeItemRoundRect::VeItemRoundRect(const QSizeF &size, double radius)
    : VeItemRect(size)
{
    m_Kind = TypeRect;
    m_Radius = qMin(qMin(m_Width / 2, m_Height / 2), radius);
}

VeItemRoundRect::VeItemRoundRect(VeXmlStreamReader &reader)
    : VeItemRoundRect(0)
{
    // Virtual calls made from here resolve to this class, even while a derived object is being
    // built, so a derived class's loadProps() is not reached.
    load(reader);
}

double VeItemRoundRect::effectiveRadius() const
{
    return qMin(m_Radius, qMin(m_Width / 2, m_Height / 2));
}

void VeItemRoundRect::swapRadius(double &radius)
{
    if (scene())
        prepareGeometryChange();
    // The caller's variable receives the old radius, so a second call with the same variable
    // restores it.
    std::swap(m_Radius, radius);
}

VeItem *VeItemRoundRect::clone(VeItemGroup *group) const
{
    auto *item = new VeItemRoundRect(0);
    item->initClone(this, group);
    return item;
}

void VeItemRoundRect::initClone(const VeItem *source, VeItemGroup *group)
{
    VeItemRect::initClone(source, group);
    if (const auto *rect = dynamic_cast<const VeItemRoundRect *>(source))
        m_Radius = rect->m_Radius;
}

void VeItemRoundRect::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemRect::saveProps(writer);
    // In scene units, unlike the other lengths of the format.
    if (m_Radius > 0)
        writer.writeFloat(VeXmlTokens::Radius, m_Radius);
}

bool VeItemRoundRect::loadProps(VeXmlStreamReader &reader)
{
    if (reader.token() != VeXmlTokens::Radius)
        return VeItemRect::loadProps(reader);
    m_Radius = reader.readFloat();
    return true;
}

QString VeItemRoundRect::typeName() const
{
    return QStringLiteral("rectangle");
}

QString VeItemRoundRect::typeInfo() const
{
    // Relative comparison, so that rounding does not matter: sides of 100 and 100.00000000001 pass
    // (about 10 <= 100), 100 and 100.001 do not.
    const bool square = qAbs(m_Width - m_Height) * 1e12 <= qMin(qAbs(m_Width), qAbs(m_Height));
    return square ? QCoreApplication::translate("QObject", "Quadrat")
                  : QCoreApplication::translate("QObject", "Rechteck");
}

void VeItemRoundRect::deleteCommand()
{
    pushCommand(new VeRoundRectCreateCommand(true, this));
}

void VeItemRoundRect::createCommand()
{
    pushCommand(new VeRoundRectCreateCommand(false, this));
}

void VeItemRoundRect::nodeCommand()
{
    if (!m_Save || !sm_ViewEdit)
        return;
    VeItemRect::nodeCommand();
    if (m_Save->commandId == VeCommand::CmdRadius)
        pushCommand(new RadiusCommand(this));
}

// ---- outline and painting ----

QPainterPath VeItemRoundRect::itemPath() const
{
    // Drawn with the radius the handle shows: the toolkit would limit the two radii of an
    // oversized corner each to its own side and draw an elliptic corner.
    const double radius = effectiveRadius();
    const QRectF frame = transformRect();
    // The path depends on these five numbers alone, so they serve as its key; anything else that
    // shapes the outline must be added here.
    return m_Outline.path({frame.x(), frame.y(), frame.width(), frame.height(), radius}, [&] {
        QPainterPath path;
        path.addRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
        return path;
    });
}

QPainterPath VeItemRoundRect::transformShape() const
{
    return itemPath();
}

void VeItemRoundRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!testPaint())
        return;
    initPaint(painter, option);
    drawPath(painter, itemPath(), true, true);
    donePaint(painter);
}

QPolygonF VeItemRoundRect::originPoints(bool extraOnly) const
{
    // The ends of the corner arcs are reference points too.
    const QPolygonF nodes = VePainterPath(itemPath(), true, false).originPoints(*this);
    if (extraOnly)
        return QPolygonF({mapToScene(transformRect().center())}) + nodes;
    return VeItemRect::originPoints(false) + nodes;
}

void VeItemRoundRect::createSave()
{
    delete m_Save;
    auto *save = new RoundRectSave;
    initSave(save);
    // Starting from the drawn radius lets the handle follow at once. With 15 stored and 10 drawn,
    // a drag of 2 to the right gives 8; from 15 it would give 13, limited to 10 again.
    save->radius = effectiveRadius();
    m_Save = save;
}

// ---- handles ----

QPointF VeItemRoundRect::nodePos(int index) const
{
    if (index == RADIUS_NODE)
        return mapToScene(QPointF(m_Width - effectiveRadius(), 0));
    return VeItemRect::nodePos(index);
}

QPolygonF VeItemRoundRect::getNodes() const
{
    QPolygonF nodes = VeItemRect::getNodes();
    if (hasRadiusNode())
        nodes << nodePos(RADIUS_NODE);
    return nodes;
}

QPolygon VeItemRoundRect::getNodePoints() const
{
    QPolygon points = VeItemRect::getNodePoints();
    if (!points.isEmpty() && hasRadiusNode())
        points << editViewPixel(nodePos(RADIUS_NODE));
    return points;
}

bool VeItemRoundRect::isNodeVisible(const QPolygon &points, int index) const
{
    // The radius handle never hides itself, and a list without it has no entry at RADIUS_NODE to
    // compare with.
    if (index >= RECT_NODES || points.size() <= RECT_NODES)
        return true;
    // A rectangle handle right beside the radius handle would hide it.
    const QPoint d = points.at(index) - points.at(RADIUS_NODE);
    // Squared distance, so 9 means three pixels: an offset of (2, 2) gives 8 and hides the handle,
    // (3, 0) shows it.
    return d.x() * d.x() + d.y() * d.y() >= 9;
}

int VeItemRoundRect::nodeCount() const
{
    return hasRadiusNode() ? RECT_NODES + 1 : RECT_NODES;
}

int VeItemRoundRect::refNodeIndex(int index) const
{
    return index == RADIUS_NODE ? 2 : VeItemRect::refNodeIndex(index);
}

bool VeItemRoundRect::makeSquare() const
{
    return sm_ViewEdit && editViewTool() == Ve::ToolRect && !editViewShift();
}

bool VeItemRoundRect::keepAspectRatio() const
{
    return sm_ViewEdit && !editViewShift();
}

bool VeItemRoundRect::editsRadius() const
{
    // The cast checks the type, not for this very item, so other rounded rectangles with the
    // handle selected can take part in the same edit.
    return testNodeFlags(RADIUS_NODE, NodeSelected) && dynamic_cast<VeItemRoundRect *>(editViewNodeItem())
           && editViewSelNodeIdx() == RADIUS_NODE;
}

void VeItemRoundRect::setNodePos(int index, const QPointF &pos)
{
    if (index != RADIUS_NODE) {
        VeItemRect::setNodePos(index, pos);
        return;
    }
    if (!m_Save)
        return;
    prepareGeometryChange();
    // Only the handle's x along the top edge counts.
    const QPointF q = mapFromScene(pos);
    // At 40 by 20, x = 33 gives 7, x = 45 gives -5 and so 0, x = 10 gives 30 and so 10.
    m_Radius = qMin(qMin(m_Width / 2, m_Height / 2), qMax(m_Width - q.x(), 0.0));
    setCommandId(VeCommand::CmdRadius);
    setModified();
}

bool VeItemRoundRect::moveNodesDo(const QPointF &delta)
{
    if (!m_Save || !sm_ViewEdit)
        return false;
    if (!editsRadius())
        return VeItemRect::moveNodesDo(delta);
    prepareGeometryChange();
    // A delta is a vector: subtracting the mapped origin removes the item's position and keeps its
    // rotation and scale.
    const double dx = mapFromScene(delta).x() - mapFromScene(QPointF(0, 0)).x();
    const auto *save = dynamic_cast<const RoundRectSave *>(m_Save);
    const double saved = save ? save->radius : effectiveRadius();
    // Counted from the snapshot, not the current radius, so repeated calls with a growing delta do
    // not add up.
    m_Radius = qMin(qMin(m_Width / 2, m_Height / 2), qMax(saved - dx, 0.0));
    setCommandId(VeCommand::CmdRadius);
    setModified();
    return true;
}

void VeItemRoundRect::setNodesXPos(double x)
{
    if (!m_Save || !sm_ViewEdit)
        return;
    if (editsRadius())
        setNodeXPos(RADIUS_NODE, x);
    else
        VeItemRect::setNodesXPos(x);
}

void VeItemRoundRect::setNodesYPos(double y)
{
    if (!m_Save || !sm_ViewEdit)
        return;
    if (editsRadius())
        setNodeYPos(RADIUS_NODE, y);
    else
        VeItemRect::setNodesYPos(y);
}

void VeItemRoundRect::setNodeXPos(int index, double x)
{
    if (index == RADIUS_NODE)
        setNodePos(RADIUS_NODE, QPointF(x, nodePos(RADIUS_NODE).y()));
    else
        VeItemRect::setNodeXPos(index, x);
}

void VeItemRoundRect::setNodeYPos(int index, double y)
{
    // Matters on a turned item; on an upright one the new y leaves the handle's local x, and so
    // the drawn radius, unchanged.
    if (index == RADIUS_NODE)
        setNodePos(RADIUS_NODE, QPointF(nodePos(RADIUS_NODE).x(), y));
    else
        VeItemRect::setNodeYPos(index, y);
}

// ---- geometry panel ----

double VeItemRoundRect::roundRectRadius() const
{
    return QLineF(nodePos(RADIUS_NODE), nodePos(2)).length();
}

void VeItemRoundRect::setRoundRectRadius(double radius)
{
    const QPointF a = nodePos(0);
    const QPointF b = nodePos(2);
    // The handle goes short of node 2 by the radius: on an edge of 40, a radius of 7 puts it 33
    // from node 0. setNodePos() applies the limits and does nothing without a snapshot.
    setNodePos(RADIUS_NODE, Ve::setLineLength(a, b, QLineF(a, b).length() - radius));
}
