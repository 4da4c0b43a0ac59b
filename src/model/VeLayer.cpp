/*
 * Implements one layer: its stored switches, its XML form and the undo commands made for it. The
 * switches in m_Props are only half of the state; isLayerVisible, isLayerLocked and isLayerGray
 * combine them with whether this layer is the collection's current one, so their answers can
 * change though no switch was touched. The collection is found through the QObject parent, and the
 * page through the collection.
 */
#include "model/VeLayer.h"

#include "model/commands/VeLayerCreateCommand.h"
#include "model/commands/VeLayerDeleteCommand.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCoreApplication>

// The name is made here and not in the base constructor, because defaultName is pure virtual
// there. By now the layer has its place among the children, so a third layer can become "Ebene 3".
VeLayer::VeLayer(VeLayers *layers, int id)
    : VeObject(layers, id)
{
    makeUniqueName();
}

VeLayer::VeLayer(VeLayers *layers, VeXmlStreamReader &reader)
    : VeObject(layers, 0)
{
    // Comes before load, so that an element without a name attribute still leaves a named layer.
    makeUniqueName();
    load(reader);
}

QString VeLayer::defaultName() const
{
    return QCoreApplication::translate("QObject", "Ebene");
}

// The command id makes no difference: a change to a layer is shown on the page that owns it.
VePage *VeLayer::cmdPage(VeCommand::CmdId) const
{
    return page();
}

bool VeLayer::isEmpty() const
{
    // The default name goes with the position: a layer called "Ebene 2" that has moved to the
    // front is not empty, since "Ebene 1" is expected there.
    return index() == 0 && m_Props.visible && !m_Props.locked && m_Props.printable
        && m_Props.description.isEmpty() && hasDefaultName();
}

void VeLayer::load(VeXmlStreamReader &reader)
{
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::Name:
            // A name that is not blank is taken as it stands, without a check for duplicates; a
            // blank one makes setName find a unique name.
            setName(reader.readStringAttribute(i));
            break;
        case VeXmlTokens::Visible:
            m_Props.visible = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::Locked:
            m_Props.locked = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::Printable:
            m_Props.printable = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::AutoInvisible:
            m_Props.autoInvisible = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::AutoLocked:
            m_Props.autoLocked = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::AutoGray:
            m_Props.autoGray = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::Info:
            m_Props.description = reader.readStringAttribute(i);
            break;
        default:
            break;
        }
    }
    reader.skipCurrentElement();
}

void VeLayer::save(VeXmlStreamWriter &writer) const
{
    // A default name follows the position; stored, it would stick to the layer when moved.
    writer.writeStartItem(VeXmlTokens::Layer, hasDefaultName() ? QString() : name());
    writer.writeBoolAttribute(VeXmlTokens::Visible, m_Props.visible);
    writer.writeBoolAttribute(VeXmlTokens::Locked, m_Props.locked);
    writer.writeBoolAttribute(VeXmlTokens::Printable, m_Props.printable);
    writer.writeBoolAttribute(VeXmlTokens::AutoInvisible, m_Props.autoInvisible);
    writer.writeBoolAttribute(VeXmlTokens::AutoLocked, m_Props.autoLocked);
    writer.writeBoolAttribute(VeXmlTokens::AutoGray, m_Props.autoGray);
    writer.writeStringAttribute(VeXmlTokens::Info, m_Props.description);
    writer.writeEndItem();
}

VePage *VeLayer::page() const
{
    // A layer has no parent for a moment while its collection is reordered; page then gives null
    // and isCurrent false.
    VeLayers *collection = layers();
    return collection ? collection->page() : nullptr;
}

VeLayers *VeLayer::layers() const
{
    return qobject_cast<VeLayers *>(parent());
}

bool VeLayer::isCurrent() const
{
    const VeLayers *collection = layers();
    return collection && collection->current() == this;
}

// With visible and autoInvisible both on, the layer shows while it is current and disappears once
// another becomes current.
bool VeLayer::isLayerVisible() const
{
    if (!m_Props.visible)
        return false;
    if (m_Props.autoInvisible && !isCurrent())
        return false;
    return true;
}

// A hidden layer counts as locked, which is why autoInvisible is tested here as well. With visible
// off, even the current layer is locked.
bool VeLayer::isLayerLocked() const
{
    if (!m_Props.visible || m_Props.locked)
        return true;
    if ((m_Props.autoInvisible || m_Props.autoLocked) && !isCurrent())
        return true;
    return false;
}

// autoGray does nothing on an unlocked layer. Together with autoLocked it turns the layer gray as
// soon as another one is current.
bool VeLayer::isLayerGray() const
{
    return m_Props.autoGray && isLayerLocked();
}

// Differs from insertCommand only in the text shown for the change; both hand over the layer
// itself.
VeLayerCreateCommand *VeLayer::addCommand() const
{
    return new VeLayerCreateCommand(this, tr("Ebene anfügen"));
}

VeLayerCreateCommand *VeLayer::insertCommand() const
{
    return new VeLayerCreateCommand(this, tr("Ebene einfügen"));
}

VeLayerDeleteCommand *VeLayer::deleteCommand() const
{
    // Used inside the view's macro, which names the change.
    return new VeLayerDeleteCommand(this, QString());
}

VeLayerPropertiesCommand *VeLayer::visibleCommand() const
{
    const QString text = m_Props.visible ? tr("%1 unsichtbar ") : tr("%1 sichtbar");
    return new VeLayerPropertiesCommand(VeCommand::CmdLayerVisible, text.arg(titleName()), this);
}

VeLayerPropertiesCommand *VeLayer::lockedCommand() const
{
    // The text announces the opposite of the present state. An unlocked second layer gives "'Ebene
    // 2' verriegeln", one named Dach gives "Ebene 'Dach' verriegeln".
    const QString text = m_Props.locked ? tr("%1 entriegeln") : tr("%1 verriegeln");
    return new VeLayerPropertiesCommand(VeCommand::CmdLayerLocked, text.arg(titleName()), this);
}

VeLayerPropertiesCommand *VeLayer::printableCommand() const
{
    const QString text = m_Props.printable ? tr("%1 nicht druckbar") : tr("%1 druckbar");
    return new VeLayerPropertiesCommand(VeCommand::CmdLayerPrintable, text.arg(titleName()), this);
}

VeLayerPropertiesCommand *VeLayer::propertiesCommand() const
{
    // This text does not depend on a switch, unlike those of the three commands above.
    return new VeLayerPropertiesCommand(VeCommand::CmdLayerProperties,
                                        tr("Eigenschaften von %1").arg(titleName()), this);
}
