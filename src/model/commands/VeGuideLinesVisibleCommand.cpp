/*
 * Remembers whether a page's guide lines were visible and exchanges that flag with the live one on
 * each swap.
 */
#include "model/commands/VeGuideLinesVisibleCommand.h"

#include "model/VeGuideLines.h"

VeGuideLinesVisibleCommand::VeGuideLinesVisibleCommand(VeGuideLines *lines, const QString &text)
    : VeObjectsPropertiesCommand(lines)
    , m_Visible(lines ? lines->m_Visible : true)
{
    if (!parentMacro())
        setText(text);
}

VeObjects *VeGuideLinesVisibleCommand::swap()
{
    VeObjects *objects = VeObjectsPropertiesCommand::swap();
    if (VeGuideLines *lines = qobject_cast<VeGuideLines *>(objects))
        lines->m_Visible = swapProp(m_Visible, lines->m_Visible);
    return objects;
}

// Compares the live flag with the stored one; a collection that is no longer found counts as
// unchanged.
bool VeGuideLinesVisibleCommand::changed() const
{
    const VeGuideLines *lines = qobject_cast<VeGuideLines *>(fromObjectId());
    return lines && lines->m_Visible != m_Visible;
}
