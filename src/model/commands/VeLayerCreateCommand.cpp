/*
 * Restores a layer's stored switches when it is re-created, and has the page update its layers
 * after each undo and redo, once the collection has changed.
 */
#include "model/commands/VeLayerCreateCommand.h"

#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

VeLayerCreateCommand::VeLayerCreateCommand(const VeLayer *layer, const QString &text)
    : VeObjectCreateCommand(layer)
    , m_Props(layer ? layer->m_Props : VeLayerProps())
{
    if (!parentMacro())
        setText(text);
}

void VeLayerCreateCommand::redo()
{
    VeObjectCreateCommand::redo();
    updatePage();
}

void VeLayerCreateCommand::undo()
{
    VeObjectCreateCommand::undo();
    updatePage();
}

void VeLayerCreateCommand::initObject(VeObject *object)
{
    if (VeLayer *layer = qobject_cast<VeLayer *>(object))
        layer->m_Props = m_Props;
}

void VeLayerCreateCommand::updatePage() const
{
    // Goes through the collection's id, because the layer itself is gone after a deletion.
    const VeLayers *layers = VeRegisteredObject::fromId<VeLayers>(m_ObjectsId);
    if (VePage *page = layers ? layers->page() : nullptr)
        page->updateLayer();
}
