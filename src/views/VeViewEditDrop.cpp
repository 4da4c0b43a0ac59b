// Symbols dragged in from the library: they float under the snapped pointer while the drag
// is over the view and become one undo step at the drop.
#include "views/VeViewEdit.h"

#include "items/VeLinks.h"
#include "items/VeTagNumbering.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>

void VeViewEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_Page || !m_Editable || !event->mimeData()->hasFormat(VeSelectionExchange::mimeType())
        || !isLayerAccessible(true)) {
        event->ignore();
        return;
    }
    // Accepted before the data are read: unreadable data are reported, then the drop does nothing.
    event->acceptProposedAction();
    m_PressPos = event->pos();
    deleteDropItems();
    clearSelection(true);
    lockSelection(true);

    const QPointF target = snapPoint(mapToScene(m_PressPos));
    VeSelectionExchange exchange;
    const bool ok = exchange.read(event->mimeData()->data(VeSelectionExchange::mimeType()), m_Page, m_CurGroup,
                                  nextZValue(), &target);
    m_DropItems = exchange.items();
    if (ok && !m_DropItems.isEmpty()) {
        m_DropItem = m_DropItems.last();
        m_MoveStart = m_DropItem->scenePos();
        for (VeItem *item : qAsConst(m_DropItems)) {
            if (!item->parentItem())
                item->setLayer(-1);
            item->setSelected(true);
            item->transformInit();
        }
    } else {
        deleteDropItems();
        Ta::Widgets::warning(this, QCoreApplication::applicationName(),
                             tr("Fehler beim Zugriff auf die Bibliothek:\n\n%1").arg(exchange.errorString()),
                             QMessageBox::Ok, QMessageBox::Ok);
    }
    unlockSelection(true, true);
    invalidate();
    m_Flags |= Ve::FlagDragging;
}

void VeViewEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_DropItem || !m_Editable)
        return;
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    const QPointF target = m_MoveStart + (mapToScene(pointer) - mapToScene(m_PressPos));
    setView();
    const QPointF delta = snapPoint(target) - m_MoveStart;
    for (VeItem *item : qAsConst(m_DropItems))
        item->moveItem(delta, false);
    clearView();
    updateSelection(Ve::SelectionGeometry, true);
    event->acceptProposedAction();
    emit selectionSizeChanged(true, nullptr);
}

void VeViewEdit::dragLeaveEvent(QDragLeaveEvent *)
{
    if (!m_Editable)
        return;
    m_Flags &= ~Ve::FlagDragging;
    deleteDropItems();
    setFocus(Qt::OtherFocusReason);
}

void VeViewEdit::dropEvent(QDropEvent *event)
{
    if (!m_Editable)
        return;
    if (!isLayerAccessible(true)) {
        // No leave follows a drop: what floats would stay in the drawing outside the undo history.
        m_Flags &= ~Ve::FlagDragging;
        deleteDropItems();
        event->ignore();
        return;
    }
    if (!m_DropItem) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setView();
    for (VeItem *item : qAsConst(m_DropItems)) {
        item->transformDone(false);
        item->initPage();
    }
    // Numbered before the create commands, which keep the tags for undo and redo.
    VeTagNumbering::numberItems(m_DropItems, true);
    beginMacro(QStringLiteral("Element aus Bibliothek einfügen"), false);
    for (VeItem *item : qAsConst(m_DropItems)) {
        item->createCommand();
        // A valve dropped onto a pipe is set into it when the step ends.
        VeLinks::noteChanged(item->id());
    }
    endMacro();
    clearView();
    m_DropItems.clear();
    m_DropItem = nullptr;
    setModified();
    m_Flags &= ~Ve::FlagDragging;
    updateSelection(Ve::SelectionGeometry, true);
    if (m_ToolState != Ve::ToolSelect) {
        emit toolChanged(Ve::ToolSelect);
        setView();
        updateCursor();
        clearView();
    }
    setFocus(Qt::OtherFocusReason);
}

void VeViewEdit::deleteDropItems()
{
    // Newest first; deleteItem forgets every reference the view holds to them.
    while (!m_DropItems.isEmpty())
        deleteItem(m_DropItems.takeLast());
    m_DropItem = nullptr;
}
