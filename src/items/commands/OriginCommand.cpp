/*
 * Passes the item and its undo text on to the geometry command.
 */
#include "items/commands/OriginCommand.h"

#include <QCoreApplication>

OriginCommand::OriginCommand(const VeItem *item)
    : VeItemGeometryCommand(item, QCoreApplication::translate("QObject", "Ursprung verschieben"))
{
}
