/*
 * Records the corner radius held in the item's snapshot and passes it to swapRadius on undo and on
 * redos after the first.
 */
#include "items/commands/RadiusCommand.h"

#include "items/VeItemRoundRect.h"

#include <QCoreApplication>

namespace {

double savedRadius(const VeItemRoundRect *item)
{
    // With a snapshot of another type, the item's current radius is recorded.
    const auto *save = dynamic_cast<const VeItemRoundRect::RoundRectSave *>(item->itemSave());
    return save ? save->radius : item->radius();
}

} // namespace

RadiusCommand::RadiusCommand(const VeItemRoundRect *item)
    : VeItemDelayedCommand(item)
    , m_Radius(savedRadius(item))
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Eckenradius ändern"));
}

void RadiusCommand::swap()
{
    if (auto *item = dynamic_cast<VeItemRoundRect *>(fromItemId()))
        item->swapRadius(m_Radius);
}
