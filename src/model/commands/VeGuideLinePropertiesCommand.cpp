/*
 * Trades a guide line's record with a stored copy on each swap, after the base class has done its
 * own part. The merge id comes from the caller, so that different kinds of change stay apart.
 */
#include "model/commands/VeGuideLinePropertiesCommand.h"

#include "model/VeGuideLine.h"

VeGuideLinePropertiesCommand::VeGuideLinePropertiesCommand(VeCommand::CmdId id, const VeGuideLine *line,
                                                           const QString &text)
    : VeObjectPropertiesCommand(line, id)
    , m_Id(id)
    , m_Props(line ? line->m_Props : VeGuideLineProps())
{
    if (!parentMacro())
        setText(text);
}

VeObject *VeGuideLinePropertiesCommand::swap()
{
    VeObject *object = VeObjectPropertiesCommand::swap();
    if (VeGuideLine *line = qobject_cast<VeGuideLine *>(object))
        line->m_Props = swapProp(m_Props, line->m_Props);
    return object;
}
