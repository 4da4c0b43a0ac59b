/*
 * Switches the edit view between pages and turns changes of pages and layers into commands for the
 * page's document. Showing another page goes through setPage(), which finishes what is open on the
 * old page, drops its selection state and connects the view to the new scene. The editing methods
 * build on pushCommand() and setModified(), and several edits become one step through beginMacro()
 * and endMacro(), which m_MacroDepth keeps paired.
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeLinks.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "model/commands/VeLayerCreateCommand.h"
#include "model/commands/VeLayerDeleteCommand.h"
#include "model/commands/VePageCreateCommand.h"
#include "widgets/TaWidgets.h"

// A caller must not use the pointer after the call: without a document the command may already be
// deleted here.
void VeViewEdit::pushCommand(VeCommand *command, bool undoIfUnchanged)
{
    if (!command)
        return;
    VeDocument *doc = m_Page ? m_Page->document() : nullptr;
    if (doc) {
        doc->pushCommand(command, undoIfUnchanged);
        return;
    }
    // Nobody takes the command: unless a macro owns it, it would be lost.
    if (!command->parentMacro())
        delete command;
}

void VeViewEdit::setModified()
{
    if (!m_Page)
        return;
    // Read before the page is marked, since afterwards the difference is gone. Style and signal
    // follow on the step from unmodified to modified, so a second edit in a row emits nothing.
    const bool wasModified = m_Page->isModified();
    m_Page->setModified();
    if (!wasModified) {
        updateStyle(false);
        emit modified();
    }
}

void VeViewEdit::beginMacro(const QString &text, bool merge)
{
    if (!m_Page)
        return;
    if (VeDocument *doc = m_Page->document()) {
        // Counted only when a document takes the macro, so that endMacro() can tell a real end
        // from a stray one.
        ++m_MacroDepth;
        doc->beginMacro(m_Page, text, merge);
    }
}

void VeViewEdit::endMacro(bool)
{
    if (!m_Page || m_MacroDepth <= 0)
        return;
    if (VeDocument *doc = m_Page->document()) {
        // Tested before the count drops: at depth 2 an inner end goes straight on to the document,
        // and the end at depth 1 settles the links while the macro is still open.
        if (m_MacroDepth == 1 && VeLinks::hasPending()) {
            // Lines glued to what the gesture moved follow it in the same step.
            setView();
            VeLinks::settle();
            clearView();
        }
        --m_MacroDepth;
        doc->endMacro();
    }
}

void VeViewEdit::setPage(VePage *page)
{
    if (page == m_Page)
        return;
    lockSelection(true);
    closeOpenGroups();
    // The lock is given back by hand. Under an outer lock the count goes from 2 to 1 and the
    // update is skipped; at 0 it runs here.
    --m_LockCount;
    if (m_LockCount == 0)
        updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership | Ve::SelectionGeometry), true);
    clearView();

    // Has to come before VeView::setPage(), while m_Page still leads to the old scene. The null
    // slot drops whatever this view has connected to that signal.
    if (m_Page && m_Page->scene())
        disconnect(m_Page->scene(), &QGraphicsScene::selectionChanged, this, nullptr);
    VeView::setPage(page);
    // With a page the background pass paints every pixel of a repaint (desk, shadow and page),
    // so the viewport needs no fill of its own first; without one it keeps its fill.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, m_Page != nullptr);
    // Nothing of the old page's selection may outlive it, also when the new page's document
    // is read-only and its selection is never rebuilt.
    m_Selection.clear();
    m_BandItems.clear();
    m_OldSelection.clear();
    m_SelShapeRect = QRectF();
    m_SelBoundRect = QRectF();
    m_SelTransRect = QPolygonF();

    if (!m_Page) {
        m_Editable = false;
        return;
    }
    m_ModifyId = m_Page->modifyId();
    m_Editable = m_Page->document() && m_Page->document()->isEditable();
    // The cast picks the overload without parameters.
    connect(m_Page->scene(), &QGraphicsScene::selectionChanged, this,
            static_cast<void (VeViewEdit::*)()>(&VeViewEdit::updateSelection), Qt::UniqueConnection);
    // The page drops this connection itself when it stops being shown.
    connect(m_Page, &VePage::propertiesChanged, this, &VeViewEdit::updateZoom, Qt::UniqueConnection);
    // Called by hand because the connection reports later changes, not what the scene has selected
    // already.
    updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership | Ve::SelectionGeometry), true);
    invalidate();
}

void VeViewEdit::setPageIndex(int index)
{
    if (!m_Page || !m_Page->document())
        return;
    // An index for which at() returns null leaves the shown page in place.
    if (VePage *page = m_Page->document()->at(index))
        setPage(page);
}

void VeViewEdit::addPage(VePage *page)
{
    if (m_Page && page && page != m_Page)
        showNewPage(page, page->addCommand());
}

void VeViewEdit::insertPage(VePage *page)
{
    if (m_Page && page && page != m_Page)
        showNewPage(page, page->insertCommand());
}

void VeViewEdit::showNewPage(VePage *page, VeCommand *command)
{
    setView();
    clearCurItem();
    clearSelection(true);
    // pushCommand() finds the document through m_Page, which is still the old page here.
    // setModified() below runs after the switch and so marks the new one.
    pushCommand(command, false);
    clearView();
    setPage(page);
    setModified();
}

void VeViewEdit::deletePage()
{
    // The only page has no replacement and stays.
    VePage *replacement = m_Page ? m_Page->cmdPage(VeCommand::CmdNone) : nullptr;
    if (!replacement)
        return;
    // Kept because setPage() replaces m_Page, while the delete command must come from the page
    // that goes.
    VePage *old = m_Page;
    setView();
    clearCurItem();
    clearSelection(true);
    // The replacement is shown before the command takes the old page away.
    setPage(replacement);
    pushCommand(old->deleteCommand(), false);
    clearView();
    setModified();
}

void VeViewEdit::setPagesOrder(VeCommand *command)
{
    if (!m_Page || !m_Page->document() || m_Page->document()->count() < 2)
        return;
    setView();
    pushCommand(command, false);
    clearView();
    setModified();
    invalidate();
}

void VeViewEdit::setPageProperties(VeCommand *command)
{
    if (!m_Page)
        return;
    // Null is allowed: the page is then marked and repainted without a command.
    if (command)
        pushCommand(command, true);
    setModified();
    invalidate();
}

void VeViewEdit::reset()
{
    if (m_Page) {
        // Current item and selection are let go first: clearing the scene deletes its items, and
        // the view would be left with pointers to them.
        clearCurItem();
        clearSelection(false);
    }
    init();
    if (m_Page) {
        m_Page->scene()->clear();
        m_Page->clearModified();
        m_Page->setSnapPoint(Ve::SnapGrid, true);
        zoomPage();
    }
    update();
}

void VeViewEdit::setLayer(int index)
{
    if (!m_Page)
        return;
    setView();
    clearCurItem();
    clearSelection(true);
    closeOpenGroups();
    m_Page->setLayer(index);
    clearView();
}

void VeViewEdit::updateLayer()
{
    if (m_Page)
        m_Page->updateLayer();
}

void VeViewEdit::addLayer(VeLayer *layer)
{
    if (!m_Page || !layer)
        return;
    pushCommand(layer->addCommand(), false);
    invalidate();
    setModified();
}

void VeViewEdit::insertLayer(VeLayer *layer)
{
    if (!m_Page || !layer)
        return;
    pushCommand(layer->insertCommand(), false);
    invalidate();
    setModified();
}

void VeViewEdit::deleteLayer(VeLayer *layer)
{
    // The Delete key belongs to a text being written.
    if (!m_Page || !layer || isTextItem(m_CurItem))
        return;
    clearCurItem();
    // The lock spans the whole deletion. The layer's command follows the work on its items inside
    // one macro.
    lockSelection(true);
    beginMacro(tr("Ebene löschen"), false);
    for (VeItem *item : m_Page->topLevelItems(Qt::AscendingOrder)) {
        // Items inside a group are not looked at on their own; the layer of the top-level item
        // decides.
        if (item->layer() == layer)
            item->deleteCommand();
    }
    pushCommand(layer->deleteCommand(), false);
    endMacro();
    unlockSelection(true, true);
    invalidate();
    setModified();
}

void VeViewEdit::setLayersOrder(VeCommand *command)
{
    if (!m_Page)
        return;
    if (command)
        pushCommand(command, false);
    setModified();
    invalidate();
}

void VeViewEdit::setLayerProperties(VeCommand *command)
{
    if (!m_Page)
        return;
    if (command)
        pushCommand(command, true);
    m_Page->updateLayer();
    setModified();
    invalidate();
}

// Answers true without a page or a current layer, so a locked current layer is the one thing that
// blocks. The dialog appears only on request.
bool VeViewEdit::isLayerAccessible(bool message)
{
    if (!m_Page)
        return true;
    VeLayer *layer = m_Page->layers()->current();
    if (!layer || !layer->isLayerLocked())
        return true;
    if (message)
        Ta::Widgets::critical(this, tr("Fehler"), tr("%1 ist gesperrt!").arg(layer->titleName()));
    return false;
}
