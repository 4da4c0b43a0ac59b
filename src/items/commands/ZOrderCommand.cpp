/*
 * Stores the wanted z value and exchanges it with the item's on undo and redo, the first redo
 * included; the item's layer takes part in setting it.
 */
#include "items/commands/ZOrderCommand.h"

#include "items/VeItem.h"
#include "model/VeLayer.h"

#include <QCoreApplication>

ZOrderCommand::ZOrderCommand(const VeItem *item, double z)
    : VeItemCommand(item)
    , m_Z(z)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Zeichenreihenfolge ändern"));
}

void ZOrderCommand::swap()
{
    VeItem *item = fromItemId();
    if (!item)
        return;
    const double z = swapProp(m_Z, item->zValue());
    if (VeLayer *layer = item->layer())
        item->setLayerZValue(layer, z);
}
