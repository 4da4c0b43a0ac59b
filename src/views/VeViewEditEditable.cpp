#include "views/VeViewEdit.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

void VeViewEdit::updateEditable()
{
    // Cleared while the old right still holds: a selection must not survive into a drawing
    // that may no longer be edited.
    clearSelection(true);
    m_Editable = m_Page && m_Page->document() && m_Page->document()->isEditable();
    viewport()->update();
}
