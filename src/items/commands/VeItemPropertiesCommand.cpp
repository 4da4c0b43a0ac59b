#include "items/commands/VeItemPropertiesCommand.h"

#include "items/VeItem.h"

#include <QCoreApplication>

VeItemPropertiesCommand::VeItemPropertiesCommand(const VeItem *item)
    : VeItemDelayedCommand(item)
    , m_Props(item->m_Props)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Eigenschaften von Element ändern"));
}

void VeItemPropertiesCommand::swap()
{
    if (VeItem *item = fromItemId())
        item->m_Props = swapProp(m_Props, item->m_Props);
}

bool VeItemPropertiesCommand::changed() const
{
    const VeItem *item = fromItemId();
    return !item || item->m_Props != m_Props;
}
