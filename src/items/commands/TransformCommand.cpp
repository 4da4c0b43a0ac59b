/*
 * Adds only the undo text; the geometry base does the swapping.
 */
#include "items/commands/TransformCommand.h"

#include <QCoreApplication>

TransformCommand::TransformCommand(const VeItem *item)
    : VeItemGeometryCommand(item, QCoreApplication::translate("QObject", "Transformation ändern"))
{
}
