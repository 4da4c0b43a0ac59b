#include "views/VeViewEdit.h"

#include "items/VeItemGroup.h"
#include "model/VePage.h"

void VeViewEdit::groupCloseAll()
{
    lockSelection(true);
    closeOpenGroups();
    unlockSelection(true, true);
}

void VeViewEdit::closeOpenGroups()
{
    // Without a shown page the groups went with it; the view forgets them when it shows the next.
    if (!m_Page)
        return;
    while (m_CurGroup)
        m_CurGroup = m_CurGroup->closeGroup();
}
