/*
 * Passes the guide lines to the general order command and adds the text.
 */
#include "model/commands/VeGuideLinesOrderCommand.h"

#include "model/VeGuideLines.h"

VeGuideLinesOrderCommand::VeGuideLinesOrderCommand(const VeGuideLines *lines, const QString &text)
    : VeObjectsOrderCommand(lines)
{
    if (!parentMacro())
        setText(text);
}
