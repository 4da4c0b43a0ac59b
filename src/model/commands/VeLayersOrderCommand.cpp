/*
 * Adds a page update to the general order command, both when an order is first set and when it is
 * swapped, since items follow their layers. The updated collection is handed on to the caller;
 * without a collection or page the update is skipped.
 */
#include "model/commands/VeLayersOrderCommand.h"

#include "model/VeLayers.h"
#include "model/VePage.h"

VeLayersOrderCommand::VeLayersOrderCommand(const VeLayers *layers, const QString &text)
    : VeObjectsOrderCommand(layers)
{
    setText(text);
}

VeObjects *VeLayersOrderCommand::swap()
{
    VeObjects *layers = VeObjectsOrderCommand::swap();
    updatePage(layers);
    return layers;
}

VeObjects *VeLayersOrderCommand::init(const QList<QObject *> &order)
{
    VeObjects *layers = VeObjectsOrderCommand::init(order);
    updatePage(layers);
    return layers;
}

void VeLayersOrderCommand::updatePage(VeObjects *objects)
{
    VeLayers *layers = qobject_cast<VeLayers *>(objects);
    if (VePage *page = layers ? layers->page() : nullptr)
        page->updateLayer();
}
