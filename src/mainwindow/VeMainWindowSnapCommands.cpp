/*
 * Turns the snap, grid and handle actions of the window into changes on the page or the view. Page
 * settings follow one path: take a command from the page, change the page's properties, hand the
 * command to the view's pushCommand, then mark the view modified. The two dialogs share the ending
 * in runPageRecordDialog, which keeps or discards the command. Handle kinds and outline mode are
 * state outside the page, so they bypass the commands and leave no undo step.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "dialogs/VeGridDialog.h"
#include "dialogs/VeSnapToDialog.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/commands/VeGridPropertiesCommand.h"
#include "model/commands/VeSnapPropertiesCommand.h"
#include "views/VeViewEdit.h"

// Snapping and the grid belong to the page and go through its commands; a toggle that
// changes nothing is undone at once and leaves no step.
void VeMainWindow::connectSnapGridCommands()
{
    connect(m_ActSnapToNode, &QAction::triggered, this, &VeMainWindow::snapToNode);
    connect(m_ActSnapToIntersection, &QAction::triggered, this, &VeMainWindow::snapToIntersection);
    connect(m_ActSnapToPath, &QAction::triggered, this, &VeMainWindow::snapToPath);
    connect(m_ActSnapToCenter, &QAction::triggered, this, &VeMainWindow::snapToCenter);
    connect(m_ActSnapToBoundingNode, &QAction::triggered, this, &VeMainWindow::snapToBoundingNode);
    connect(m_ActSnapToBoundingRect, &QAction::triggered, this, &VeMainWindow::snapToBoundingRect);
    connect(m_ActSnapToGuide, &QAction::triggered, this, &VeMainWindow::snapToGuide);
    connect(m_ActSnapToGrid, &QAction::triggered, this, &VeMainWindow::snapToGrid);
    connect(m_ActGridFullDensity, &QAction::triggered, this, &VeMainWindow::gridFullDensity);
    connect(m_ActGridHalfDensity, &QAction::triggered, this, &VeMainWindow::gridHalfDensity);
    connect(m_ActGridQuarterDensity, &QAction::triggered, this, &VeMainWindow::gridQuarterDensity);
    connect(m_ActViewToolRotate, &QAction::triggered, this, &VeMainWindow::viewToolRotate);
    connect(m_ActViewToolShear, &QAction::triggered, this, &VeMainWindow::viewToolShear);
    connect(m_ActViewToolTransRect, &QAction::triggered, this, &VeMainWindow::viewToolTransRect);
    connect(m_ActGridVisible, &QAction::triggered, this, &VeMainWindow::gridVisible);
    connect(m_ActSnapEnabled, &QAction::triggered, this, &VeMainWindow::snapEnabled);
    connect(m_ActViewShowOutline, &QAction::triggered, this, &VeMainWindow::viewShowOutline);
    // Queued, so the modal dialog opens after the action's signal has been handled, not nested
    // inside it. The snap dialog below is started the same way.
    connect(m_ActViewGridProperties, &QAction::triggered, this, &VeMainWindow::viewGridProperties,
            Qt::QueuedConnection);
    connect(m_ActViewSnapToProperties, &QAction::triggered, this, &VeMainWindow::viewSnapToProperties,
            Qt::QueuedConnection);
}

// The switch is pushed as its own command before the dialog can open. Cancelling that dialog
// therefore drops only the dialog's command, and snapping stays on.
void VeMainWindow::snapEnabled(bool on)
{
    if (!showsPage())
        return;
    VePage *page = m_ViewEdit->page();
    // Taken before the property is written, as in each handler here that edits the page: a command
    // fetched afterwards could no longer see the old value.
    VeSnapPropertiesCommand *command = page->snapCommand();
    page->m_Props.snap.snapEnabled = on;
    m_ViewEdit->pushCommand(command, true);
    m_ViewEdit->setModified();
    updateUi();
    // Snapping with nothing to snap to: the user picks the targets.
    if (on && page->m_Props.snap.snapPoints == Ve::SnapNone)
        viewSnapToProperties();
}

// Common path of the eight target actions, which differ only in the constant they pass; on is the
// action's check state after the click.
void VeMainWindow::setSnapTarget(Ve::SnapPoint bit, bool on)
{
    if (!showsPage())
        return;
    VePage *page = m_ViewEdit->page();
    VeSnapPropertiesCommand *command = page->snapCommand();
    page->setSnapPoint(bit, on);
    m_ViewEdit->pushCommand(command, true);
    m_ViewEdit->setModified();
    updateUi();
}

void VeMainWindow::snapToNode(bool on) { setSnapTarget(Ve::SnapNodes, on); }
void VeMainWindow::snapToIntersection(bool on) { setSnapTarget(Ve::SnapIntersections, on); }
void VeMainWindow::snapToPath(bool on) { setSnapTarget(Ve::SnapPath, on); }
void VeMainWindow::snapToCenter(bool on) { setSnapTarget(Ve::SnapCenters, on); }
void VeMainWindow::snapToBoundingNode(bool on) { setSnapTarget(Ve::SnapBoundingNodes, on); }
void VeMainWindow::snapToBoundingRect(bool on) { setSnapTarget(Ve::SnapBoundingEdges, on); }
void VeMainWindow::snapToGuide(bool on) { setSnapTarget(Ve::SnapGuideLines, on); }
void VeMainWindow::snapToGrid(bool on) { setSnapTarget(Ve::SnapGrid, on); }

void VeMainWindow::viewSnapToProperties()
{
    if (!showsPage())
        return;
    VePage *page = m_ViewEdit->page();
    VeSnapToDialog dialog(this, page);
    // Menu and dialog read alike.
    dialog.snapToNodeCheck->setText(m_ActSnapToNode->text());
    dialog.snapToIntersectionCheck->setText(m_ActSnapToIntersection->text());
    dialog.snapToPathCheck->setText(m_ActSnapToPath->text());
    dialog.snapToCenterCheck->setText(m_ActSnapToCenter->text());
    dialog.snapToBoundingNodeCheck->setText(m_ActSnapToBoundingNode->text());
    dialog.snapToBoundingRectCheck->setText(m_ActSnapToBoundingRect->text());
    dialog.snapToGuideLineCheck->setText(m_ActSnapToGuide->text());
    dialog.snapToGridCheck->setText(m_ActSnapToGrid->text());
    // The command is created before exec runs inside the callee, so it precedes whatever the user
    // changes.
    runPageRecordDialog(dialog, page->snapCommand());
}

// Takes over the command: it is either pushed or dropped, so the caller must not use it
// afterwards. changed() is asked only after an accepted dialog; Cancel, and OK without an edit,
// both end in dropCommand.
void VeMainWindow::runPageRecordDialog(QDialog &dialog, VeCommand *command)
{
    if (dialog.exec() == QDialog::Accepted && command->changed()) {
        m_ViewEdit->pushCommand(command, true);
        m_ViewEdit->setModified();
        updateUi();
    } else {
        dropCommand(command);
    }
}

// gridLayer is what gets switched, while gridVisibleLayer is only read as the remembered place.
// With gridVisibleLayer 2, switching on gives gridLayer 2; with any other value it gives 1.
// Switching off gives 0 and keeps the memory for next time.
void VeMainWindow::gridVisible(bool on)
{
    if (!showsPage())
        return;
    VePage *page = m_ViewEdit->page();
    VeGridPropertiesCommand *command = page->gridCommand();
    VeGridProps &grid = page->m_Props.grid;
    // Shown again where the grid dialog last placed it.
    grid.gridLayer = on ? (grid.gridVisibleLayer == 2 ? 2 : 1) : 0;
    m_ViewEdit->pushCommand(command, true);
    m_ViewEdit->invalidate();
    m_ViewEdit->setModified();
    updateUi();
}

// density must be one of the Ve::DocGridType values, since it is cast unchecked; the three callers
// below pass constants.
void VeMainWindow::setGridDensity(int density)
{
    // A drawing that may not be edited keeps its grid.
    if (!showsPage() || !m_Document->isEditable())
        return;
    VePage *page = m_ViewEdit->page();
    VeGridPropertiesCommand *command = page->gridCommand();
    page->setDocGrid(static_cast<Ve::DocGridType>(density));
    m_ViewEdit->pushCommand(command, true);
    m_ViewEdit->setModified();
    m_ViewEdit->invalidate();
}

void VeMainWindow::gridFullDensity() { setGridDensity(Ve::GridFull); }
void VeMainWindow::gridHalfDensity() { setGridDensity(Ve::GridHalf); }
void VeMainWindow::gridQuarterDensity() { setGridDensity(Ve::GridQuarter); }

void VeMainWindow::viewGridProperties()
{
    if (!showsPage())
        return;
    VePage *page = m_ViewEdit->page();
    VeGridDialog dialog(this, page);
    runPageRecordDialog(dialog, page->gridCommand());
}

// Changes the view alone and takes no command from the page, so undo does not bring the former
// handles back.
void VeMainWindow::setHandleKind(Ve::TransformState bit, bool on)
{
    m_ViewEdit->setTransformState(bit, on);
    // The handles act in the select tool, whose size page the Geometry toolbar shows.
    m_ViewEdit->setToolState(Ve::ToolSelect);
    // A locked Geometry toolbar keeps the page it shows, even though the tool was set.
    if (!isGeometryLocked())
        m_ViewEdit->setGeometryState(Ve::GeometryPosSize);
    updateUi();
}

void VeMainWindow::viewToolRotate(bool on) { setHandleKind(Ve::TransformRotate, on); }
void VeMainWindow::viewToolShear(bool on) { setHandleKind(Ve::TransformShear, on); }
void VeMainWindow::viewToolTransRect(bool on) { setHandleKind(Ve::TransformRect, on); }

// Ve::outlineMode is a program-wide value, not a page property. It is set before the view is told,
// so code that reads it during setOutline finds the new mode.
void VeMainWindow::viewShowOutline(bool on)
{
    Ve::outlineMode = on;
    m_ViewEdit->setModified();
    m_ViewEdit->setOutline(on);
}
