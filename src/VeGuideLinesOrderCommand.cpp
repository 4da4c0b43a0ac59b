/*
 * Undo step for reordering guide lines, labelled only outside a macro.
 */
#include "VeGuideLinesOrderCommand.h"

#include "VeGuideLines.h"

VeGuideLinesOrderCommand::VeGuideLinesOrderCommand(const VeGuideLines *lines, const QString &text)
    : VeObjectsOrderCommand(lines)
{
    if (!parentMacro())
        setText(text);
}
