// How items are stored in the native format and copied in memory.
#include "items/VeItem.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItemGroup.h"
#include "model/VeLayer.h"

void VeItem::save(VeXmlStreamWriter &writer) const
{
    writer.writeStartElement(typeName());
    saveProps(writer);
    writer.writeEndElement();
}

void VeItem::load(VeXmlStreamReader &reader)
{
    while (reader.readNextToken()) {
        if (!loadProps(reader))
            reader.skipCurrentElement();
    }
}

void VeItem::saveProps(VeXmlStreamWriter &writer) const
{
    if (!parentItem()) {
        // On a page the layer may have moved since the index was last resolved.
        const VeLayer *l = layer();
        const int index = l ? l->index() : m_LayerIndex;
        if (index >= 0)
            writer.writeInt(VeXmlTokens::Layer, index);
    }
    const QGraphicsItem *writtenParent = writer.parentItem();
    if (writtenParent && writtenParent == parentItem()) {
        // A member copied out of the open group: written as it stands in the scene, so that
        // it lands in the same place wherever it is read.
        const QPointF origin = mapToScene(QPointF(0, 0));
        QTransform transform = sceneTransform();
        if (!origin.isNull())
            transform *= QTransform::fromTranslate(-origin.x(), -origin.y());
        writer.writePos(origin);
        writer.writeTransform(transform);
    } else {
        writer.writePos(pos());
        writer.writeTransform(transform());
    }
    if (m_Props.flags != 0)
        writer.writeInt(VeXmlTokens::Flags, m_Props.flags);
    writer.writeString(VeXmlTokens::Name, m_Props.name, true);
    writer.writeString(VeXmlTokens::Info, m_Props.info, true);
    saveTagProps(writer);
}

bool VeItem::loadProps(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::Pos:
        setPos(reader.readPos());
        return true;
    case VeXmlTokens::Transform: {
        // Items are affine: projective parts of a stored matrix are dropped.
        const QTransform t = reader.readTransform();
        setTransform(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()));
        return true;
    }
    case VeXmlTokens::Flags:
        m_Props.flags = reader.readInt();
        return true;
    case VeXmlTokens::Name:
        m_Props.name = reader.readString();
        return true;
    case VeXmlTokens::Info:
        m_Props.info = reader.readString();
        return true;
    case VeXmlTokens::Tag:
        loadTag(reader);
        return true;
    case VeXmlTokens::Attributes:
        loadAttributes(reader);
        return true;
    case VeXmlTokens::Layer:
        // Checked against the page's layers when the item is placed there.
        m_LayerIndex = reader.readInt();
        m_CachedLayer = nullptr;
        return true;
    default:
        return false;
    }
}

void VeItem::initClone(const VeItem *source, VeItemGroup *group)
{
    if (group)
        setParentItem(group);
    setPos(source->pos());
    setTransform(source->transform());
    setZValue(source->zValue());
    setFlag(QGraphicsItem::ItemIsSelectable, group == nullptr);
    // A copy is the same thing: name, description, tag and attributes go along.
    m_Props = source->m_Props;
}
