// The connection points of a group: where lines are glued to a symbol.
#include "items/VeItemGroup.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"

#include <QLineF>

void VeItemGroup::setConnectors(const VeConnectors &connectors)
{
    m_Connectors = connectors;
}

int VeItemGroup::addConnector(const QPointF &point, const QPointF &direction, VeConnector::Kind kind)
{
    m_Connectors.append(VeConnector(point, direction, kind));
    return m_Connectors.size() - 1;
}

QPointF VeItemGroup::connectorScenePos(int index) const
{
    if (index < 0 || index >= m_Connectors.size())
        return QPointF();
    return mapToScene(m_Connectors.at(index).point());
}

VeConnectors VeItemGroup::sceneConnectors() const
{
    VeConnectors result;
    result.reserve(m_Connectors.size());
    const QTransform t = sceneTransform();
    for (const VeConnector &c : m_Connectors)
        result.append(c.mapped(t));
    return result;
}

void VeItemGroup::setSceneConnectors(const VeConnectors &connectors)
{
    m_Connectors.clear();
    m_Connectors.reserve(connectors.size());
    // The inverse of the transform sceneConnectors() applies, so the points are stored relative to
    // where the group stands now. Set the group's position and transform first: a later change to
    // them carries the points along.
    const QTransform t = sceneTransform().inverted();
    for (const VeConnector &c : connectors)
        m_Connectors.append(c.mapped(t));
}

void VeItemGroup::addStubConnectors()
{
    // Appends to the points already present without comparing, so a second call on the same group
    // adds each point again.
    for (const VeItem *member : groupItems()) {
        // The shape test also checks the item type, which makes the cast below it valid.
        if (member->m_Props.name == VeConnector::stubName() && isStubShape(member))
            m_Connectors.append(stubConnector(static_cast<const VeItemPolygon *>(member)));
    }
}

bool VeItemGroup::isStubShape(const VeItem *member)
{
    const auto *stub = member && member->type() == TypePolygon ? static_cast<const VeItemPolygon *>(member) : nullptr;
    return stub && !stub->path().isClosed() && stub->path().elementCount() >= 2;
}

VeConnector VeItemGroup::stubConnector(const VeItemPolygon *stub) const
{
    const QPointF centre = transformRect().center();
    const VePainterPath &path = stub->path();
    const QPointF first = stub->mapToItem(this, path.positionAt(0));
    const QPointF last = stub->mapToItem(this, path.positionAt(path.elementCount() - 1));
    // The last node wins a tie. With the centre at (0,0) and a two-node line from (10,0) to
    // (30,0), the end is (30,0), the inner node (10,0) and the direction (20,0), which is not
    // normalised here.
    const bool lastFree = QLineF(centre, last).length() >= QLineF(centre, first).length();
    const QPointF end = lastFree ? last : first;
    // The node next to the free end, so a bent line points along its outermost segment. This needs
    // the two nodes that isStubShape() asks for.
    const QPointF inner = stub->mapToItem(this, path.positionAt(lastFree ? path.elementCount() - 2 : 1));
    // 0.5 mm, the width of process lines.
    const bool signal = stub->hasPen() && stub->pen().width() < 0.5 * Ve::PIXEL_MM - 1e-9;
    // The small margin keeps a pen of 0.5 mm from counting as thinner through rounding; a line
    // without a pen gives a process connection.
    return VeConnector(end, end - inner, signal ? VeConnector::Signal : VeConnector::Process);
}

int VeItemGroup::stubConnectorIndex(const VeItemPolygon *stub) const
{
    const QPointF point = stubConnector(stub).point();
    // Both points are in group coordinates, so moving the group does not disturb the match; the
    // first point within the tolerance wins.
    for (int c = 0; c < m_Connectors.size(); ++c) {
        if (QLineF(m_Connectors.at(c).point(), point).length() <= VeLinks::TOLERANCE)
            return c;
    }
    return -1;
}

void VeItemGroup::saveConnectors(VeXmlStreamWriter &writer) const
{
    // A drawing without connection points writes nothing new.
    if (m_Connectors.isEmpty())
        return;
    writer.writeStartToken(VeXmlTokens::Connectors);
    // The lines name the group by this key; the id is unique among the items written.
    writer.writeIntAttribute(VeXmlTokens::Key, id());
    // Written in list order and appended in the same order when read, so a connector keeps its
    // index.
    for (const VeConnector &c : m_Connectors)
        c.save(writer);
    writer.writeEndToken();
}

void VeItemGroup::loadConnectors(VeXmlStreamReader &reader)
{
    // The key is the id at the time of writing and may differ from the id the group has now, so
    // both are passed on as a pair; 0 stands for a missing key.
    const int key = reader.readIntAttribute(VeXmlTokens::Key, 0);
    if (key != 0)
        VeLinks::noteReadGroup(key, id());
    m_Connectors.clear();
    while (reader.readNextToken()) {
        // Other child elements are skipped to their end, which keeps the loop at this level.
        if (reader.token() == VeXmlTokens::Connector)
            m_Connectors.append(VeConnector::read(reader));
        else
            reader.skipCurrentElement();
    }
}
