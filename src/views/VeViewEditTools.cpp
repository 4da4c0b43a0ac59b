// The editing tool, the viewport cursor, the shown transform marks, the style tab and the
// geometry tool bar mode. The window sets them; the view only asks for changes by signals.
#include "views/VeViewEdit.h"

#include "app/VeSettingsVariables.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace {

bool isDrawingTool(int tool)
{
    return tool >= Ve::ToolLine && tool <= Ve::ToolPicture;
}

// Tools from which a drawing tool starts with an empty selection.
bool clearsForDrawing(int tool)
{
    return tool == Ve::ToolSelect || tool == Ve::ToolNode || isDrawingTool(tool);
}

} // namespace

void VeViewEdit::setToolState(Ve::ToolState tool)
{
    if (!m_Editable && tool != Ve::ToolSelect && tool != Ve::ToolZoom)
        tool = Ve::ToolSelect;
    setView();
    invalidateSelection();
    clearCurItem();
    ++VeCommand::sm_CmdId;

    const int previous = m_ToolState;
    if (previous == Ve::ToolDuplicate) {
        m_DuplicateBuffer.close();
        m_DuplicateBuffer.setData(QByteArray());
    }
    if (isDrawingTool(tool) && clearsForDrawing(previous))
        clearSelection(true);

    switch (tool) {
    case Ve::ToolLine:
    case Ve::ToolCurve:
    case Ve::ToolFreehand:
        // A new line is never invisible.
        if (m_CurPen.style() == VePen::NoLine) {
            m_CurPen.setStyle(VePen::SolidLine);
            emit penChanged();
        }
        m_ToolState = tool;
        if (m_UserStyleState != Ve::StylePen && m_StyleState != Ve::StylePen)
            emit styleChanged(Ve::StylePen);
        break;
    case Ve::ToolRect:
    case Ve::ToolEllipse:
        // A shape needs an outline or a fill.
        if (m_CurPen.style() == VePen::NoLine && m_CurBrush.style() == VeBrush::NoBrush) {
            m_CurPen.setStyle(VePen::SolidLine);
            emit penChanged();
        }
        m_ToolState = tool;
        if (m_UserStyleState == Ve::StyleFont && m_StyleState != Ve::StylePen)
            emit styleChanged(Ve::StylePen);
        break;
    case Ve::ToolText:
        m_ToolState = tool;
        // A new text box follows its text.
        if (m_CurFont.fixedSize() == 1) {
            m_CurFont.setFixedSize(0);
            emit fontChanged();
        }
        break;
    case Ve::ToolPicture:
    case Ve::ToolPipette:
        m_ToolState = tool;
        clearSelection(true);
        break;
    default:
        m_ToolState = tool;
        break;
    }

    // A selected text goes straight into writing.
    if ((tool == Ve::ToolEditText || tool == Ve::ToolText) && m_Page && m_Editable && !m_Selection.isEmpty())
        setEditItem(m_Selection.first());

    updateSelection(Ve::SelectionMembership, true);
    updateCursor();
    clearView();
    if (testFlag(Ve::FlagOutline))
        invalidate();
}

void VeViewEdit::emitToolState(Ve::ToolState tool)
{
    if (tool == m_ToolState)
        return;
    emit toolChanged(tool);
    setView();
    updateCursor();
    clearView();
}

void VeViewEdit::setCursor(const QCursor &cursor)
{
    if (&cursor == m_Cursor)
        return;
    viewport()->setCursor(cursor);
    m_Cursor = &cursor;
}

void VeViewEdit::updateCursor()
{
    setView();
    m_Cursor = nullptr;
    // The move handler chooses the cursor for the tool and the place, as for a real move.
    const QPoint global = QCursor::pos();
    QMouseEvent move(QEvent::MouseMove, viewport()->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                     QApplication::keyboardModifiers());
    mouseMoveEvent(&move);
    clearView();
}

void VeViewEdit::setDefaultCursor()
{
    setCursor(m_ToolState == Ve::ToolNode ? m_CursorNoNode : m_CursorArrow);
}

void VeViewEdit::setTransformState(Ve::TransformState bits, bool on)
{
    const int states = on ? (Ve::transformStates | bits) : (Ve::transformStates & ~bits);
    if (states == Ve::transformStates)
        return;
    // The old marks are repainted away, the new ones painted.
    invalidateSelection();
    Ve::transformStates = states;
    invalidateSelection();
}

void VeViewEdit::setStyleState(Ve::StyleState state, bool user)
{
    m_StyleState = state;
    if (user)
        m_UserStyleState = state;
}

void VeViewEdit::emitStyleState(Ve::StyleState state)
{
    if (state != m_StyleState)
        emit styleChanged(state);
}

void VeViewEdit::setGeometryState(Ve::GeometryState state)
{
    m_GeometryState = state;
}

void VeViewEdit::emitGeometryState(Ve::GeometryState state)
{
    if (state != m_GeometryState)
        emit geometryChanged(state);
}

void VeViewEdit::setEditItem(VeItem *item)
{
    if (!isTextItem(item))
        return;
    m_CurItem = item;
    // The writing runs outside any gesture's macro.
    if (m_MacroDepth > 0)
        endMacro();
    item->newInit(mapToScene(viewport()->mapFromGlobal(QCursor::pos())));
    // newInit may have reset it through the view.
    m_CurItem = item;
    emit undoRedoChanged();
}

void VeViewEdit::updateEditable()
{
    if (!m_Page)
        return;
    const VeDocument *doc = m_Page->document();
    m_Editable = doc && doc->isEditable();
    clearSelection(true);
    viewport()->update();
}
