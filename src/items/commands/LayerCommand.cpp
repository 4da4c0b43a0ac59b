/*
 * Exchanges the layer index of an item's top-level item with the recorded one.
 */
#include "items/commands/LayerCommand.h"

#include "items/VeItem.h"

#include <QCoreApplication>

LayerCommand::LayerCommand(const VeItem *item, int layer)
    : VeItemCommand(item)
    , m_Layer(layer)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Ebenenzuordnung ändern"));
}

void LayerCommand::swap()
{
    VeItem *item = fromItemId();
    if (!item)
        return;
    // The new index must be in place before updateLayer() runs.
    item->swapTopLevelLayerIndex(m_Layer);
    item->updateLayer();
}
