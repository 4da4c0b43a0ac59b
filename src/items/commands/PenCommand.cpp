/*
 * Holds a pen for one item; each swap passes it with the item's current pen through swapProp() and
 * sets the result.
 */
#include "items/commands/PenCommand.h"

#include "items/VeItem.h"

#include <QCoreApplication>

PenCommand::PenCommand(const VeItem *item, const VePen &pen)
    : VeItemCommand(item)
    , m_Pen(pen)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Linienattribute ändern"));
}

void PenCommand::swap()
{
    if (VeItem *item = fromItemId())
        item->setPen(swapProp(m_Pen, item->pen()));
}
