/*
 * Takes the old position from the snapshot, as the item may have moved by now; undo and later
 * redos exchange stored and live position.
 */
#include "items/commands/PosCommand.h"

#include "items/VeItem.h"
#include "items/VeLinks.h"

#include <QCoreApplication>

PosCommand::PosCommand(const VeItem *item)
    : VeItemDelayedCommand(item)
    , m_Pos(item->itemSave()->position)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Position ändern"));
    VeLinks::noteChanged(item->id());
}

void PosCommand::swap()
{
    if (VeItem *item = fromItemId())
        item->setPos(swapProp(m_Pos, item->pos()));
}
