/*
 * Trades the stored list of member ids for the collection's current one. The ids are copied at
 * construction, so the command has to be built before init() rearranges the members, or undo would
 * have nothing older to restore.
 */
#include "model/commands/VeObjectsOrderCommand.h"

#include "model/VeObjects.h"

VeObjectsOrderCommand::VeObjectsOrderCommand(const VeObjects *collection)
    : VeObjectsPropertiesCommand(collection)
    , m_Ids(collection ? collection->objectIds() : QList<int>())
{
}

VeObjects *VeObjectsOrderCommand::swap()
{
    VeObjects *collection = fromObjectId();
    if (collection)
        collection->setObjectIds(swapProp(m_Ids, collection->objectIds()));
    return collection;
}

VeObjects *VeObjectsOrderCommand::init(const QList<QObject *> &order)
{
    VeObjects *collection = fromObjectId();
    if (collection)
        collection->setChildren(order);
    return collection;
}
