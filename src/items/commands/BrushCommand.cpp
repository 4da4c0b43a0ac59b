/*
 * Holds a brush for one item; each swap passes it with the item's current brush through swapProp()
 * and sets the result.
 */
#include "items/commands/BrushCommand.h"

#include "items/VeItem.h"

#include <QCoreApplication>

BrushCommand::BrushCommand(const VeItem *item, const VeBrush &brush)
    : VeItemCommand(item)
    , m_Brush(brush)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Füllattribute ändern"));
}

void BrushCommand::swap()
{
    if (VeItem *item = fromItemId())
        item->setBrush(swapProp(m_Brush, item->brush()));
}
