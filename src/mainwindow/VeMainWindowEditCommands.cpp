/*
 * Connects the edit actions to their slots and passes most of the work on to the edit view. Undo
 * and redo first turn to the page the step belongs to. Commands that need a page check showsPage()
 * and quietly do nothing without one. Changes made in the item properties dialog become a command,
 * which is either pushed to the view or dropped.
 */
#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"
#include "dialogs/VeCharDialog.h"
#include "dialogs/VeItemPropertiesDialog.h"
#include "items/VeItem.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "model/VeDocument.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

void VeMainWindow::connectEditCommands()
{
    connect(m_ActEditUndo, &QAction::triggered, this, &VeMainWindow::editUndo);
    connect(m_ActEditRedo, &QAction::triggered, this, &VeMainWindow::editRedo);
    connect(m_ActEditCopy, &QAction::triggered, this, &VeMainWindow::editCopy);
    connect(m_ActEditPaste, &QAction::triggered, this, &VeMainWindow::editPaste);
    connect(m_ActEditCut, &QAction::triggered, this, &VeMainWindow::editCut);
    connect(m_ActEditDelete, &QAction::triggered, this, &VeMainWindow::editDelete);
    connect(m_ActEditSelectAll, &QAction::triggered, this, &VeMainWindow::editSelectAll);
    connect(m_ActEditClearSelect, &QAction::triggered, this, &VeMainWindow::editClearSelect);
    connect(m_ActEditDuplicate, &QAction::triggered, this, &VeMainWindow::editDuplicate);
    // Queued, so the modal dialog opens from the event loop after the triggering menu or mouse
    // event has finished, not in the middle of it.
    connect(m_ActEditItemProperties, &QAction::triggered, this, &VeMainWindow::editItemProperties,
            Qt::QueuedConnection);
    connect(m_ActItemSelectOpenEnds, &QAction::triggered, this, &VeMainWindow::itemSelectOpenEnds);
    connect(m_ActExtrasRenumberTags, &QAction::triggered, this, &VeMainWindow::extrasRenumberTags);
    connect(m_ActItemReverseLine, &QAction::triggered, this, [this] { m_ViewEdit->reverseLineDirection(); });
}

void VeMainWindow::itemSelectOpenEnds()
{
    if (!showsPage())
        return;
    // Selects the open ends as well as counting them; zero gets a sentence of its own instead of
    // "0".
    const int ends = m_ViewEdit->selectOpenLineEnds();
    m_StatusBar->showMessage(ends == 0 ? tr("Alle Leitungsenden an Symbolen sind verbunden.")
                                       : tr("Offene Leitungsenden: %1").arg(ends),
                             5000);
}

void VeMainWindow::extrasRenumberTags()
{
    if (!showsPage())
        return;
    const int changed = m_ViewEdit->renumberTags();
    m_StatusBar->showMessage(changed == 0 ? tr("Die Kennzeichen sind schon lückenlos nummeriert.")
                                          : tr("Kennzeichen neu nummeriert: %1").arg(changed),
                             5000);
}

// The view can be without a page: setDocument() takes it away while documents are exchanged.
bool VeMainWindow::showsPage() const
{
    return m_ViewEdit && m_ViewEdit->page();
}

// Frees a command that was not pushed. One inside a macro belongs to that macro and is left alone,
// as deleting it here would leave the macro with a dangling pointer. Null is allowed.
void VeMainWindow::dropCommand(VeCommand *command)
{
    if (command && !command->parentMacro())
        delete command;
}

// The step is taken back or made again where it was made, so the user sees what changes.
void VeMainWindow::showStepPage(VePage *page)
{
    // Null means there is no page to turn to, and the current one stays.
    if (page && page != m_ViewEdit->page())
        setPage(page->index());
}

void VeMainWindow::editUndo()
{
    // Asked before the undo: afterwards the step has left the undo side, and undoPage() would
    // speak of the one before it.
    showStepPage(m_Document->undoPage());
    m_ViewEdit->undoCommand();
    updateUi();
}

void VeMainWindow::editRedo()
{
    showStepPage(m_Document->redoPage());
    m_ViewEdit->redoCommand();
    updateUi();
}

void VeMainWindow::editDelete()
{
    // With the node tool, Delete takes nodes of the item being edited rather than the selected
    // items.
    if (m_ViewEdit->m_ToolState == Ve::ToolNode)
        m_ViewEdit->nodeDelete();
    else
        m_ViewEdit->deleteSelection();
    updateUi();
    updateStatusBar();
    updateGeometryToolBar();
}

void VeMainWindow::editCopy() { m_ViewEdit->copy(); }
void VeMainWindow::editPaste() { m_ViewEdit->paste(); }
void VeMainWindow::editCut() { m_ViewEdit->cut(); }
void VeMainWindow::editSelectAll() { m_ViewEdit->selectAll(); }
void VeMainWindow::editClearSelect() { m_ViewEdit->clearSelection(true); }
void VeMainWindow::editDuplicate() { m_ViewEdit->duplicate(); }

void VeMainWindow::editItemProperties()
{
    if (!showsPage())
        return;
    VeItem *item = m_ViewEdit->selectionItem();
    if (!item)
        return;
    VeItemPropertiesDialog dialog(this, item);
    // Made before the dialog runs, so that changed() can compare with the item as it was.
    VeItemPropertiesCommand *command = item->propertiesCommand();
    if (dialog.exec() == QDialog::Accepted && command->changed()) {
        m_ViewEdit->pushCommand(command, false);
        m_ViewEdit->invalidate();
        m_ViewEdit->setModified();
    } else {
        // Reached on Cancel and on OK without a change, so neither leaves an empty undo step.
        dropCommand(command);
    }
}

void VeMainWindow::textCharMap()
{
    if (!showsPage())
        return;
    // Created on first use and kept, with the window as its parent. The signal is connected in
    // here because a second connection would insert each character twice.
    if (!m_CharDialog) {
        m_CharDialog = new VeCharDialog(this);
        connect(m_CharDialog, &VeCharDialog::insertChar, m_ViewEdit, &VeViewEdit::insertChar);
    }
    // Set at each call, since font and character at the cursor may have changed while the dialog
    // stayed in memory.
    m_CharDialog->setFont(m_ViewEdit->curFont());
    m_CharDialog->setCharVisible(m_ViewEdit->curChar());
}
