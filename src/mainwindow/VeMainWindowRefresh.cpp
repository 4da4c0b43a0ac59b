/*
 * Brings the status bar, the tool, undo and paste actions, the page and layer selectors and the
 * rulers in line with the view and the document. State mostly flows from m_ViewEdit and m_Document
 * into the widgets; choosing a tool or a grid unit goes the other way and then calls updateUi().
 * Several of the refreshing methods return at once while refreshAllowed() is false. The selectors
 * are refilled with their signals blocked, and a rebuild of the page list also rebuilds the layer
 * list, since the layers belong to the page.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeOnOffToolButton.h"
#include "core/VeToolTips.h"
#include "model/VeDocument.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeUnitPropertiesCommand.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// One entry per member, a blank before the name, in collection order.
void fillSelector(QComboBox *combo, const VeObjects *objects)
{
    // Entries are appended, so the callers clear the combo first. Entry i stands for member i,
    // which lets them pass collection indexes straight to setCurrentIndex().
    for (int i = 0; i < objects->count(); ++i)
        combo->addItem(QLatin1Char(' ') + objects->at(i)->name());
}

// A renamed page or layer changes no membership: its entry takes the new name. False when
// the entries no longer match the members one to one.
bool renameSelectorEntries(QComboBox *combo, const VeObjects *objects)
{
    // Only the counts are compared. Three entries against four members return false and the caller
    // rebuilds; three against three are rewritten in place, which also covers a changed order.
    if (combo->count() != objects->count())
        return false;
    for (int i = 0; i < objects->count(); ++i) {
        const QString text = QLatin1Char(' ') + objects->at(i)->name();
        if (combo->itemText(i) != text)
            combo->setItemText(i, text);
    }
    return true;
}

} // namespace

void VeMainWindow::updateStatusBar()
{
    // While the widgets are hidden on purpose, a selection change must not bring them back;
    // showStatusBarWidgets() catches up later.
    if (!m_StatusBarWidgetsVisible)
        return;
    const bool selection = m_ViewEdit->hasSelection();
    // Without a selection the label keeps its old text, which does not show because the label is
    // hidden below.
    if (selection)
        m_InfoLabel->setText(m_ViewEdit->selectionType());
    m_InfoLabel->setVisible(selection);
    m_InfoSeparator->setVisible(selection);
}

void VeMainWindow::hideStatusBarWidgets()
{
    m_StatusBarWidgetsVisible = false;
    m_InfoLabel->hide();
    m_InfoSeparator->hide();
}

void VeMainWindow::showStatusBarWidgets()
{
    // The flag has to be set first, or updateStatusBar() would return without showing anything.
    m_StatusBarWidgetsVisible = true;
    updateStatusBar();
}

void VeMainWindow::updateToolState()
{
    VeAction *action = nullptr;
    switch (m_ViewEdit->m_ToolState) {
    case Ve::ToolSelect: action = m_ActToolTransform; break;
    case Ve::ToolNode: action = m_ActToolNode; break;
    case Ve::ToolEditText: action = m_ActToolEdit; break;
    case Ve::ToolLine: action = m_ActToolLine; break;
    case Ve::ToolCurve: action = m_ActToolCurve; break;
    case Ve::ToolFreehand: action = m_ActToolFreeLine; break;
    case Ve::ToolRect: action = m_ActToolRect; break;
    case Ve::ToolEllipse: action = m_ActToolEllipse; break;
    case Ve::ToolText: action = m_ActToolText; break;
    case Ve::ToolPipette: action = m_ActPipette; break;
    case Ve::ToolZoom: action = m_ActToolZoom; break;
    default: break;
    }
    // Placing a picture or the clipboard checks no tool and says nothing.
    QString message;
    if (action) {
        // setChecked() emits toggled() but not triggered(), so marking the action does not count
        // as the user picking the tool.
        action->setChecked(true);
        message = action->statusTip();
    }
    m_StatusBar->showInfoMessage(message, 0);
}

void VeMainWindow::updateTool(Ve::ToolState state)
{
    // The view gets its tool first, then the style and geometry pages follow it. ToolText, for
    // example, brings up the font tab, falls through and shows the nodes page unless geometry is
    // locked; ToolPipette and ToolZoom leave both pages as they are.
    m_ViewEdit->setToolState(state);
    const bool locked = isGeometryLocked();
    switch (state) {
    case Ve::ToolEditText:
    case Ve::ToolText:
        // The font tab comes up even with the geometry page locked.
        m_ViewEdit->setStyleState(Ve::StyleFont, false);
        Q_FALLTHROUGH();
    case Ve::ToolNode:
    case Ve::ToolLine:
    case Ve::ToolCurve:
    case Ve::ToolFreehand:
    case Ve::ToolRect:
    case Ve::ToolEllipse:
    case Ve::ToolPicture:
        if (!locked)
            m_ViewEdit->setGeometryState(Ve::GeometryNodes);
        break;
    case Ve::ToolSelect:
        if (!locked)
            m_ViewEdit->setGeometryState(Ve::GeometryPosSize);
        break;
    default:
        break;
    }
    updateUi();
}

void VeMainWindow::toolGroupTriggered(QAction *action)
{
    // Each action of the group has to carry its Ve::ToolState as an integer in its data; an action
    // without data would select the state with value 0.
    updateTool(static_cast<Ve::ToolState>(action->data().toInt()));
}

QString VeMainWindow::shortUndoText(const QString &text)
{
    // A text of 40 characters passes unchanged; one of 60 is cut to its first 40 plus the four of
    // the ending, 44 in all.
    const int max = 40;
    return text.size() > max ? text.left(max) + QStringLiteral(" ...") : text;
}

void VeMainWindow::setUndoRedoAction(VeAction *action, bool enabled, const QString &menuText, const QString &tip,
                                     const QString &fallbackTip)
{
    action->setEnabled(enabled);
    action->setText(shortUndoText(menuText));
    // Only the menu text is shortened; the tips carry the full text, or the fallback when there is
    // none.
    action->setToolTip(tip.isEmpty() ? fallbackTip : tip);
    action->setStatusTip(tip.isEmpty() ? fallbackTip : tip);
}

// A drawing that may not be edited still shows its history, with both actions disabled.
void VeMainWindow::updateUndoRedo()
{
    if (!refreshAllowed())
        return;
    const bool editable = m_Document->isEditable();
    const bool canUndo = m_ViewEdit->canUndo();
    const bool canRedo = m_ViewEdit->canRedo();
    // Enabling needs both conditions, but the tip depends on canUndo alone, so a locked drawing
    // still tells what its last step was.
    setUndoRedoAction(m_ActEditUndo, editable && canUndo, m_ViewEdit->undoText(false),
                      canUndo ? m_ViewEdit->undoText(true) : QString(), tr("Letzte Aktion rückgängig machen"));
    setUndoRedoAction(m_ActEditRedo, editable && canRedo, m_ViewEdit->redoText(false),
                      canRedo ? m_ViewEdit->redoText(true) : QString(), tr("Letzte Aktion wiederherstellen"));
}

void VeMainWindow::updatePasteAction()
{
    if (!refreshAllowed())
        return;
    const int tool = m_ViewEdit->m_ToolState;
    // The reason doubles as the switch: empty means that pasting is possible. A drawing that is
    // not editable is tested first, so its message wins over one about the clipboard.
    QString reason;
    if (!m_Document->isEditable())
        reason = tr("Die Zeichnung ist nicht editierbar!");
    else if (tool == Ve::ToolEditText || tool == Ve::ToolText)
        reason = m_ViewEdit->hasClipboardTextData() ? QString() : tr("Die Zwischenablage enthält keinen Text!");
    else
        reason = m_ViewEdit->hasClipboardData() ? QString() : tr("Die Zwischenablage ist leer!");
    m_ActEditPaste->setEnabled(reason.isEmpty());
    // Disabling keeps the tip it had, so the reason follows the disabling to be seen.
    if (!reason.isEmpty())
        m_ActEditPaste->setDisabledStatusTip(reason);
}

void VeMainWindow::updatePageButtons(bool rebuild)
{
    VePage *page = m_ViewEdit ? m_ViewEdit->page() : nullptr;
    // The attempt to rename is also the test: when it succeeds the entries are already up to date,
    // when it fails the list is refilled.
    if (!rebuild)
        rebuild = !renameSelectorEntries(m_PageCombo, m_Document);
    if (rebuild) {
        // clear() and the first added entry change the current index, which the combo would
        // otherwise announce like a choice made by the user.
        const QSignalBlocker blocker(m_PageCombo);
        m_PageCombo->clear();
        fillSelector(m_PageCombo, m_Document);
        // indexOf() gives -1 for a page that is not among the children; qMax turns that into the
        // first entry.
        m_PageCombo->setCurrentIndex(page ? qMax(0, m_Document->children().indexOf(page)) : 0);
        // As for the layers: a list made while no page is shown is made again once one is,
        // so that the selectors' visibility follows a document that was just taken.
        if (page)
            m_Document->setMembershipChanged(false);
    }
    // This comes before the return for a missing page, so the layer list is emptied too when there
    // is no page to show.
    if (rebuild)
        updateLayerButtons(true);
    if (!page)
        return;

    // One page with its default name and no description needs no selector.
    const bool shown = m_Document->canBeDisplayed()
        && (m_Document->count() > 1 || !m_Document->hasDefaultNames() || !page->m_Props.description.isEmpty());
    for (QWidget *widget : {static_cast<QWidget *>(m_PrevPageButton), static_cast<QWidget *>(m_NextPageButton),
                            static_cast<QWidget *>(m_PageCombo)})
        widget->setVisible(shown);
    if (!shown)
        return;
    const int index = m_Document->children().indexOf(page);
    // With three pages, index 0 disables the button for the previous page and index 2 the one for
    // the next; a single page disables both.
    m_PrevPageButton->setEnabled(index > 0);
    m_NextPageButton->setEnabled(index < m_Document->count() - 1);
    m_PageCombo->setCurrentIndex(index);
    m_PageCombo->setToolTip(Ve::plainToolTip(getPageToolTip(page)));
}

void VeMainWindow::updateLayerButtons(bool rebuild)
{
    VePage *page = m_ViewEdit ? m_ViewEdit->page() : nullptr;
    // Without a page there are no layers to compare with, so the entries stay unless the caller
    // asked for a rebuild.
    if (!rebuild && page)
        rebuild = !renameSelectorEntries(m_LayerCombo, page->layers());
    if (rebuild) {
        const QSignalBlocker blocker(m_LayerCombo);
        m_LayerCombo->clear();
        if (page) {
            fillSelector(m_LayerCombo, page->layers());
            m_LayerCombo->setCurrentIndex(page->layers()->currentIndex());
            page->layers()->setMembershipChanged(false);
        }
    }
    if (!page)
        return;
    VeLayers *layers = page->layers();
    // The current layer can be null; it is tested before its description is read, and without one
    // all four widgets are hidden.
    VeLayer *layer = layers->current();

    // A single layer with its default name and no description hides the group; a second layer,
    // another name or a description shows it.
    const bool shown = m_Document->canBeDisplayed()
        && (layers->count() > 1 || !layers->hasDefaultNames() || (layer && !layer->m_Props.description.isEmpty()));
    const QList<QWidget *> widgets = {m_LayerLockedButton, m_LayerVisibleButton, m_LayerPrintableButton, m_LayerCombo};
    if (!shown || !layer) {
        for (QWidget *widget : widgets)
            widget->hide();
        return;
    }
    m_LayerLockedButton->setOn(layer->m_Props.locked);
    m_LayerVisibleButton->setOn(layer->m_Props.visible);
    m_LayerPrintableButton->setOn(layer->m_Props.printable);
    // Pages can be browsed in a drawing that may not be edited; its layers stay as they are.
    const bool editable = m_Document->isEditable();
    for (QWidget *widget : widgets) {
        widget->show();
        widget->setEnabled(editable);
    }
    m_LayerCombo->setCurrentIndex(layers->currentIndex());
    m_LayerCombo->setToolTip(Ve::plainToolTip(getLayerToolTip(layer)));
}

QString VeMainWindow::getPageToolTip(VePage *page) const
{
    if (!page->m_Props.description.isEmpty())
        return page->m_Props.description;
    return tr("'%1' ist als aktive Seite ausgewählt.").arg(page->name());
}

QString VeMainWindow::getLayerToolTip(VeLayer *layer) const
{
    if (!layer->m_Props.description.isEmpty())
        return layer->m_Props.description;
    return tr("'%1' ist als aktive Ebene ausgewählt.").arg(layer->name());
}

QIcon VeMainWindow::getUnitIcon(Ve::Unit unit) const
{
    switch (unit) {
    case Ve::UnitPixel: return Ve::loadIcon(QStringLiteral("rulerUnitPx16"));
    case Ve::UnitMM: return Ve::loadIcon(QStringLiteral("rulerUnitMm16"));
    case Ve::UnitCM: return Ve::loadIcon(QStringLiteral("rulerUnitCm16"));
    case Ve::UnitInch: return Ve::loadIcon(QStringLiteral("rulerUnitIn16"));
    }
    // Reached by a value outside the four units, since the switch has no default case.
    return Ve::loadIcon(QStringLiteral("viewUnit"));
}

void VeMainWindow::setGridUnitToCurrentPage()
{
    VePage *page = m_Document->current();
    QAction *checked = m_UnitGroup->checkedAction();
    if (!page || !checked)
        return;
    const auto unit = static_cast<Ve::Unit>(checked->data().toInt());
    // The command is created before the new unit is assigned and asked for changes only
    // afterwards. The other way round, the old unit would already be overwritten when the command
    // comes into being.
    VeUnitPropertiesCommand *command = page->unitCommand();
    page->m_Props.unit = unit;
    m_UnitMenu->setIcon(getUnitIcon(unit));
    // Choosing the unit the page already has adds no undo step and does not mark the drawing as
    // modified. The command is then not handed to the view, so it has to be deleted here.
    if (command->changed()) {
        m_ViewEdit->pushCommand(command, true);
        m_ViewEdit->setModified();
        updateUi();
    } else {
        delete command;
    }
}

void VeMainWindow::viewModified()
{
    // Unlike updateSelectionSize(), this path does not ask refreshAllowed() itself.
    updateUi();
    updateStatusBar();
    refreshStyleAndGeometry(ToolBarPassage::GeometryFill);
}

// The view's poll reports a changed page; nothing here depends on it.
void VeMainWindow::viewChanged()
{
}

void VeMainWindow::updateSelectionSize(bool sizeChanged, QPoint *pos)
{
    if (!refreshAllowed())
        return;
    // A size change returns before the mouse position is looked at, so pos counts only when
    // sizeChanged is false. A point at 120, 45 then gives 120 to the horizontal ruler and 45 to
    // the vertical one; a null pointer gives -1 to both.
    if (sizeChanged) {
        m_RulerHorizontal->updateSelection();
        m_RulerVertical->updateSelection();
        updateStatusBar();
        refreshStyleAndGeometry(ToolBarPassage::GeometryFill);
        return;
    }
    // The point is the view's own last mouse position; it outlives the queued call.
    m_RulerHorizontal->updateMousePos(pos ? pos->x() : -1);
    m_RulerVertical->updateMousePos(pos ? pos->y() : -1);
}

void VeMainWindow::updateScale()
{
    if (!refreshAllowed())
        return;
    m_RulerHorizontal->reset();
    m_RulerVertical->reset();
}

void VeMainWindow::updateEditMode()
{
    updateUi();
}
