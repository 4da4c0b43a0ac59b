// The view builds no menus: it tells the main window which menu suits the place and the tool.
#include "views/VeViewEdit.h"

#include "model/VePage.h"

#include <QContextMenuEvent>
#include <QRubberBand>

void VeViewEdit::contextMenuEvent(QContextMenuEvent *event)
{
    VeView::contextMenuEvent(event);
    if (m_RubberBand)
        m_RubberBand->hide();
    if (m_HoverGuideLine) {
        m_MouseDown = false;
        emit showContextGuideLineMenu();
        return;
    }
    switch (m_ToolState) {
    case Ve::ToolSelect:
        m_MouseDown = false;
        if (m_HoverItem)
            emit showContextItemMenu();
        else
            showDefaultContextMenu();
        break;
    case Ve::ToolNode:
        m_MouseDown = false;
        if (m_HoverItem)
            emit showContextNodeMenu();
        else
            showDefaultContextMenu();
        break;
    case Ve::ToolEditText:
    case Ve::ToolText:
        m_MouseDown = false;
        if (m_EditItem)
            emit showContextEditMenu();
        else
            showDefaultContextMenu();
        break;
    case Ve::ToolCurve:
        m_MouseDown = false;
        emitToolState(Ve::ToolNode);
        break;
    default:
        // The pressed flag stays: the right button's release ends a line.
        break;
    }
}

void VeViewEdit::showDefaultContextMenu()
{
    const Ve::PageArea area = m_Page ? m_Page->hitTest(mapToScene(m_MousePos), false) : Ve::AreaOutside;
    emit showContextDefaultMenu(area);
}
