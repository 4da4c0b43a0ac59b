/*
 * Reuses the create command with its two directions exchanged by one flag.
 */
#include "model/commands/VeGuideLineDeleteCommand.h"

VeGuideLineDeleteCommand::VeGuideLineDeleteCommand(const VeGuideLine *line, const QString &text)
    : VeGuideLineCreateCommand(line, text)
{
    m_Delete = true;
}
