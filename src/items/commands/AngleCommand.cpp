/*
 * Records the angles and closed flag of an ellipse, and hands them to the item's swapAngles() on
 * each swap.
 */
#include "items/commands/AngleCommand.h"

#include "items/VeItemEllipse.h"

#include <QCoreApplication>

AngleCommand::AngleCommand(const VeItemEllipse *item)
    : VeItemDelayedCommand(item)
    , m_StartAngle(item->startAngle())
    , m_StopAngle(item->stopAngle())
    , m_Closed(item->isClosed())
{
    // The snapshot's values take precedence over those just read from the item, which may already
    // show the edit.
    if (const auto *save = dynamic_cast<const VeItemEllipse::EllipseSave *>(item->itemSave())) {
        m_StartAngle = save->startAngle;
        m_StopAngle = save->stopAngle;
        m_Closed = save->closed;
    }
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Winkel ändern"));
}

void AngleCommand::swap()
{
    if (auto *item = dynamic_cast<VeItemEllipse *>(fromItemId()))
        item->swapAngles(m_StartAngle, m_StopAngle, m_Closed);
}
