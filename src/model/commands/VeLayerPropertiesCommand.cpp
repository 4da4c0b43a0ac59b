/*
 * Trades a layer's name and switches with stored copies, the name being left to the base class,
 * and then has the page update its layers.
 */
#include "model/commands/VeLayerPropertiesCommand.h"

#include "model/VeLayer.h"
#include "model/VePage.h"

VeLayerPropertiesCommand::VeLayerPropertiesCommand(VeCommand::CmdId id, const QString &text,
                                                   const VeLayer *layer)
    : VeObjectPropertiesCommand(layer, id)
    , m_Id(id)
    , m_Props(layer ? layer->m_Props : VeLayerProps())
{
    if (!parentMacro())
        setText(text);
}

bool VeLayerPropertiesCommand::changed() const
{
    const VeLayer *layer = qobject_cast<VeLayer *>(fromObjectId());
    if (!layer)
        return false;
    // Either difference is enough; a missing layer was already answered with false.
    return layer->name() != m_Name || layer->m_Props != m_Props;
}

VeObject *VeLayerPropertiesCommand::swap()
{
    VeObject *object = VeObjectPropertiesCommand::swap();
    if (VeLayer *layer = qobject_cast<VeLayer *>(object)) {
        // The exchange comes before the page's update, which thus finds the new switches in place.
        layer->m_Props = swapProp(m_Props, layer->m_Props);
        if (VePage *page = layer->page())
            page->updateLayer();
    }
    return object;
}
