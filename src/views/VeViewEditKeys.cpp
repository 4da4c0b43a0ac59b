// Keys of the edit view: the arrows nudge the selection or its selected nodes by a view pixel,
// Escape ends drawing and placing, the release of Ctrl ends fast painting and a placement.
// Also the pointer entering and leaving the viewport.
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

QPointF VeViewEdit::arrowKeyOffset(int key, bool ctrl) const
{
    QPoint step;
    switch (key) {
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    default:
        step = QPoint(0, 1);
        break;
    }
    const QPointF offset = mapToScene(step) - mapToScene(QPoint(0, 0));
    return ctrl ? offset * 10.0 : offset;
}

void VeViewEdit::keyPressEvent(QKeyEvent *event)
{
    // A drawing that may not be edited takes no keys: the window's own keys still work.
    if (!m_Editable) {
        event->ignore();
        return;
    }
    // A modifier may change the cursor.
    updateCursor();
    if (m_ToolState == Ve::ToolEditText || m_ToolState == Ve::ToolText || !m_Page || m_Selection.isEmpty()) {
        VeView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        VeView::keyPressEvent(event);
        return;
    }
    const QPointF offset = arrowKeyOffset(key, event->modifiers() & Qt::ControlModifier);
    m_Flags &= ~(Ve::FlagShift | Ve::FlagCtrl);
    // Merging macros: repeated presses form one undo step until the next gesture.
    if (m_ToolState == Ve::ToolNode) {
        selectionCommand(tr("Knoten verschieben"), true, CloseOnly, [this, offset](VeItem *item) {
            item->moveNodesInit(QPoint(0, 0));
            item->moveNodesDo(offset);
            item->moveNodesDone();
        });
    } else if (m_ToolState == Ve::ToolSelect) {
        selectionCommand(tr("Elemente verschieben"), true, CloseOnly, [offset](VeItem *item) {
            item->transformInit();
            item->moveItem(offset, true);
            item->transformDone(true);
        });
    }
    event->accept();
}

void VeViewEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_Editable) {
        event->ignore();
        return;
    }
    updateCursor();
    const int key = event->key();
    if (key == Qt::Key_Control && (m_Flags & Ve::FlagFastPaint)) {
        if (m_FastPaintTimer)
            killTimer(m_FastPaintTimer);
        m_FastPaintTimer = 0;
        m_Flags &= ~Ve::FlagFastPaint;
        QTimer::singleShot(0, this, [this] { invalidate(); });
    }
    switch (m_ToolState) {
    case Ve::ToolPaste:
    case Ve::ToolDuplicate:
        if (key == Qt::Key_Escape || (key == Qt::Key_Control && m_Placed))
            emitToolState(Ve::ToolSelect);
        break;
    case Ve::ToolPipette:
        VeView::keyReleaseEvent(event);
        break;
    default:
        if (m_ToolState < Ve::ToolSelect || m_ToolState > Ve::ToolZoom) {
            VeView::keyReleaseEvent(event);
            break;
        }
        if (key == Qt::Key_Escape) {
            clearCurItem();
            clearSelection(false);
        }
        break;
    }
}

void VeViewEdit::enterEvent(QEvent *event)
{
    if (m_Editable) {
        m_Cursor = nullptr;
        m_MouseDown = false;
    }
    VeView::enterEvent(event);
}

void VeViewEdit::leaveEvent(QEvent *event)
{
    VeView::leaveEvent(event);
    if (!m_Page || !m_Editable || !m_MouseDown || !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    m_Cursor = nullptr;
    if (m_WaitCursor)
        testMouseMoveTimer();
    if (!m_GuideLine)
        emit selectionSizeChanged(false, nullptr);
}
