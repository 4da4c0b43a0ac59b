// Double clicks open groups, switch between the select, node and text tools, start text
// editing, close the open group and ask the main window for page or guide-line properties.
// The release that follows a double click sees the double-click bit and ends accordingly.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"

#include <QMouseEvent>

void VeViewEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_Page)
        return;
    m_Flags &= ~Ve::FlagDragging;
    event->accept();
    if (m_ToolState != Ve::ToolSelect && m_ToolState != Ve::ToolNode && m_ToolState != Ve::ToolEditText
        && m_ToolState != Ve::ToolText) {
        // The drawing tools end a line or curve at the release.
        m_Flags |= Ve::FlagDoubleClick;
        return;
    }
    if (!m_Editable || event->button() != Qt::LeftButton)
        return;
    if (m_HoverGuideLine) {
        emit editGuideLine(m_HoverGuideLine);
        return;
    }
    if (m_ToolState == Ve::ToolSelect && editTagInPlace(event->pos()))
        return;

    // The release that follows runs its common ending.
    m_MouseDown = true;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    VeItem *item = dynamic_cast<VeItem *>(itemAt(m_PressPos, true));
    if (!item) {
        doubleClickOnPage(ctrl);
        return;
    }
    if (item->type() == VeItem::TypeGroup) {
        setSelection(item);
        m_Flags |= Ve::FlagDoubleClick;
        groupOpen(true);
        return;
    }
    if (!isTextItem(item)) {
        if (m_ToolState == Ve::ToolSelect || m_ToolState == Ve::ToolEditText)
            emitToolState(Ve::ToolNode);
        else
            emitToolState(Ve::ToolSelect);
        m_Flags |= Ve::FlagDoubleClick;
        return;
    }
    if (m_ToolState != Ve::ToolEditText) {
        setSelection(item);
        emitToolState(Ve::ToolEditText);
        m_Flags |= Ve::FlagDoubleClick;
        return;
    }
    if (ctrl) {
        setSelection(item);
        emitToolState(Ve::ToolSelect);
        m_Flags |= Ve::FlagDoubleClick;
        return;
    }
    // The text's own editor selects a word.
    VeView::mouseDoubleClickEvent(event);
}

void VeViewEdit::doubleClickOnPage(bool ctrl)
{
    const Ve::PageArea area = m_Page->hitTest(mapToScene(m_PressPos), false);
    if (area != Ve::AreaOutside && area != Ve::AreaPage) {
        emit editPageProperties(area);
        return;
    }
    if (m_ToolState == Ve::ToolEditText) {
        emitToolState(Ve::ToolSelect);
    } else if (m_CurGroup && (m_Selection.isEmpty() || !m_Editable)) {
        groupClose();
        m_Flags |= Ve::FlagDoubleClick;
    } else if (ctrl) {
        emitToolState(m_ToolState == Ve::ToolSelect ? Ve::ToolNode : Ve::ToolSelect);
    }
}

void VeViewEdit::groupOpen(bool selFlag)
{
    if (!m_Page || !m_Editable || m_Selection.size() != 1 || m_Selection.first()->type() != VeItem::TypeGroup)
        return;
    auto *group = static_cast<VeItemGroup *>(m_Selection.first());
    lockSelection(true);
    // The frame of the group open so far disappears.
    if (m_CurGroup && m_CurGroup != group)
        m_CurGroup->update();
    m_CurGroup = group;
    group->openGroup();
    if (selFlag) {
        if (VeItem *member = dynamic_cast<VeItem *>(itemAt(m_PressPos, true))) {
            member->setSelected(true);
            if (m_ToolState == Ve::ToolEditText || m_ToolState == Ve::ToolText)
                setEditItem(member);
        }
    }
    unlockSelection(true, true);
}

void VeViewEdit::groupClose()
{
    if (!m_CurGroup)
        return;
    lockSelection(true);
    const int id = m_CurGroup->id();
    m_CurGroup = m_CurGroup->closeGroup();
    if (VeItem *closed = VeItem::sm_Items.value(id))
        closed->setSelected(true);
    unlockSelection(true, true);
}
