/*
 * Stores a guide line's record at construction and writes it back whenever the base class has
 * found or re-created the line. Inside a macro the text stays unset.
 */
#include "model/commands/VeGuideLineCreateCommand.h"

#include "model/VeGuideLine.h"

VeGuideLineCreateCommand::VeGuideLineCreateCommand(const VeGuideLine *line, const QString &text)
    : VeObjectCreateCommand(line)
    , m_Props(line ? line->m_Props : VeGuideLineProps())
{
    if (!parentMacro())
        setText(text);
}

void VeGuideLineCreateCommand::initObject(VeObject *object)
{
    if (VeGuideLine *line = qobject_cast<VeGuideLine *>(object))
        line->m_Props = m_Props;
}
