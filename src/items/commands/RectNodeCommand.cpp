/*
 * Records position, transform and size from the item's snapshot; undo and redos after the first
 * pass them to swapGeometry.
 */
#include "items/commands/RectNodeCommand.h"

#include "items/VeItemRect.h"

#include <QCoreApplication>

RectNodeCommand::RectNodeCommand(const VeItemRect *item)
    : VeItemDelayedCommand(item)
    , m_Pos(item->itemSave()->position)
    , m_Transform(item->itemSave()->transform)
    , m_Size(item->itemSave()->transformRect.size())
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Knoten verschieben"));
}

void RectNodeCommand::swap()
{
    // An item that is gone or no rectangle is left alone.
    if (auto *item = dynamic_cast<VeItemRect *>(fromItemId()))
        item->swapGeometry(m_Pos, m_Transform, m_Size);
}
