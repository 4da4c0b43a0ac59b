/*
 * Builds the main window's toolbars out of existing actions and switches them on and off.
 * createToolbar runs one create method per toolbar; the plain ones take an empty bar from
 * createPlainToolBar, keep it in a member and fill it in display order. The actions and the zoom
 * box must be made before that, because they are inserted as they are. toolBars and the viewShow
 * slots work on the same members and pass over those that are still null. The icon slots store
 * their setting in Ve first and then run viewToolSmallIcons again.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "controls/VeZoomComboBox.h"

#include <initializer_list>

namespace {

// The order inside the braces is the order on the toolbar. The list holds QAction pointers, so
// VeAction members can be passed as they are.
void addEntries(VeToolBar *toolBar, std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions)
        toolBar->addAction(action);
}

// Shows or hides a toolbar that may not be made yet.
void showToolBar(VeToolBar *toolBar, bool on)
{
    if (toolBar)
        toolBar->setVisible(on);
}

} // namespace

// The order of the calls is the default layout, since a toolbar is placed behind those already in
// its area. File to Align fill the first line at the top. On the left, Snap and Grid come first,
// and the break after them puts Tools and Extra on a line of their own. Moving a call therefore
// moves the toolbar.
void VeMainWindow::createToolbar()
{
    createFileToolBar();
    createEditToolBar();
    createUndoToolBar();
    createZoomToolBar();
    createGroupToolBar();
    createArrangeToolBar();
    createAlignToolBar();
    addToolBarBreak(Qt::TopToolBarArea);
    // The second line of the top area holds the Style and the Geometry toolbar.
    createStyleToolBar();
    createGeometryToolBar();
    createSnapToolBar();
    createGridToolBar();
    addToolBarBreak(Qt::LeftToolBarArea);
    createToolsToolBar();
    createExtraToolBar();
    // Comes after the last create call, so the stored icon choice is applied when the toolbars are
    // in place.
    viewToolSmallIcons(Ve::smallIcons);
}

// Makes an empty toolbar owned by the window and docks it in the given area. The title is
// translated, but the object name must stay the same in each language and differ from the other
// toolbars' names, or a saved layout cannot be matched to its toolbar.
VeToolBar *VeMainWindow::createPlainToolBar(const QString &title, const char *objectName, Qt::ToolBarArea area)
{
    auto *toolBar = new VeToolBar(this);
    toolBar->setWindowTitle(title);
    // Saved layouts find the toolbar again by this name.
    toolBar->setObjectName(QLatin1String(objectName));
    toolBar->setIconSize(m_IconSize);
    // Toolbars made for the top may only be dragged to the top or the bottom, where they stay
    // horizontal. The others may dock on all four sides. addToolBar without an area means the top
    // area.
    if (area == Qt::TopToolBarArea) {
        toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        addToolBar(toolBar);
    } else {
        toolBar->setAllowedAreas(Qt::AllToolBarAreas);
        addToolBar(area, toolBar);
    }
    // The View menu's check marks follow a toolbar closed through the toolkit's own menu;
    // the window refresh (updateUi) is connected here once it exists.
    return toolBar;
}

void VeMainWindow::createFileToolBar()
{
    m_FileToolBar = createPlainToolBar(tr("Datei"), "File", Qt::TopToolBarArea);
    addEntries(m_FileToolBar, {m_ActFileNewMenu, m_ActFileOpenMenu, m_ActFileSave, m_ActFilePrint});
}

void VeMainWindow::createEditToolBar()
{
    m_EditToolBar = createPlainToolBar(tr("Bearbeiten"), "Edit", Qt::TopToolBarArea);
    addEntries(m_EditToolBar, {m_ActEditCut, m_ActEditCopy, m_ActEditPaste});
}

void VeMainWindow::createUndoToolBar()
{
    m_UndoToolBar = createPlainToolBar(tr("Rückgängig"), "Undo", Qt::TopToolBarArea);
    addEntries(m_UndoToolBar, {m_ActEditUndo, m_ActEditRedo});
}

void VeMainWindow::createZoomToolBar()
{
    m_ZoomToolBar = createPlainToolBar(tr("Zoom"), "Zoom", Qt::TopToolBarArea);
    addEntries(m_ZoomToolBar, {m_ActZoomMinus, m_ActZoomPlus});
    // The zoom box is a widget and not an action, so the entries are added in two parts to place
    // it between the plus and the page button.
    m_ZoomToolBar->addWidget(m_ZoomCombo);
    addEntries(m_ZoomToolBar, {m_ActZoomPage, m_ActZoom1_1});
}

void VeMainWindow::createGroupToolBar()
{
    m_GroupToolBar = createPlainToolBar(tr("Gruppe"), "Group", Qt::TopToolBarArea);
    addEntries(m_GroupToolBar, {m_ActGroupCreate, m_ActGroupDestroy, m_ActGroupOpen, m_ActGroupClose});
}

void VeMainWindow::createArrangeToolBar()
{
    m_ArrangeToolBar = createPlainToolBar(tr("Anordnen"), "Arrange", Qt::TopToolBarArea);
    addEntries(m_ArrangeToolBar, {m_ActArrangeToFront, m_ActArrangeToBack, m_ActArrangeForward,
                                  m_ActArrangeBackward, m_ActArrangeReverse});
}

void VeMainWindow::createAlignToolBar()
{
    // The guide-line variants stay in the menus; on a toolbar they would look like these.
    m_AlignToolBar = createPlainToolBar(tr("Ausrichten"), "Align", Qt::TopToolBarArea);
    addEntries(m_AlignToolBar, {m_ActAlignLeft, m_ActAlignHCenter, m_ActAlignRight, m_ActAlignTop,
                                m_ActAlignVCenter, m_ActAlignBottom});
}

void VeMainWindow::createSnapToolBar()
{
    // The same eight targets are enabled and checked in updateSnapGridActions; a new target needs
    // an entry in both places.
    m_SnapToolBar = createPlainToolBar(tr("Einrasten"), "Snap", Qt::LeftToolBarArea);
    addEntries(m_SnapToolBar, {m_ActSnapToNode, m_ActSnapToIntersection, m_ActSnapToPath, m_ActSnapToCenter,
                               m_ActSnapToBoundingNode, m_ActSnapToBoundingRect, m_ActSnapToGuide,
                               m_ActSnapToGrid});
}

void VeMainWindow::createGridToolBar()
{
    m_GridToolBar = createPlainToolBar(tr("Gitter"), "Grid", Qt::LeftToolBarArea);
    addEntries(m_GridToolBar, {m_ActGridFullDensity, m_ActGridHalfDensity, m_ActGridQuarterDensity});
}

void VeMainWindow::createToolsToolBar()
{
    // The picture tool inserts once and stays in the File menu only.
    m_ToolsToolBar = createPlainToolBar(tr("Werkzeuge"), "Tools", Qt::LeftToolBarArea);
    addEntries(m_ToolsToolBar, {m_ActToolTransform, m_ActToolNode, m_ActToolEdit});
    m_ToolsToolBar->addSeparator(2);
    addEntries(m_ToolsToolBar, {m_ActToolLine, m_ActToolCurve, m_ActToolFreeLine});
    m_ToolsToolBar->addSeparator(2);
    addEntries(m_ToolsToolBar, {m_ActToolRect, m_ActToolEllipse, m_ActToolText});
    m_ToolsToolBar->addSeparator(2);
    addEntries(m_ToolsToolBar, {m_ActToolZoom, m_ActPipette});
}

void VeMainWindow::createExtraToolBar()
{
    m_ExtraToolBar = createPlainToolBar(tr("Zusätzlich"), "Extra", Qt::LeftToolBarArea);
    addEntries(m_ExtraToolBar, {m_ActViewToolRotate, m_ActViewToolShear, m_ActViewToolTransRect});
    m_ExtraToolBar->addSeparator(2);
    addEntries(m_ExtraToolBar,
               {m_ActViewShowOutline, m_ActGridVisible, m_ActViewGuideLinesSetVisible, m_ActSnapEnabled});

    // A right click on the grid or snap button opens its settings, not the toolbar menu; it
    // runs the settings action after the click has been handled.
    for (VeAction *toggle : {m_ActGridVisible, m_ActSnapEnabled}) {
        // Pairs each toggle with its own settings action: the grid button opens the grid
        // properties, the snap button the snap properties.
        VeAction *settings = toggle == m_ActGridVisible ? m_ActViewGridProperties : m_ActViewSnapToProperties;
        // Qt returns a button only for an action that is on this toolbar, so both toggles have to
        // be added above before this loop runs.
        QWidget *button = m_ExtraToolBar->widgetForAction(toggle);
        // With this policy the button emits a signal for the right click instead of passing the
        // event on to its parents.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, settings, &QAction::trigger, Qt::QueuedConnection);
    }
}

// Lists the toolbars that exist, leaving out null members. connectRefresh uses this list to follow
// their visibility, so a new toolbar missing here would not refresh the check marks when it is
// closed.
QList<VeToolBar *> VeMainWindow::toolBars() const
{
    QList<VeToolBar *> list;
    for (VeToolBar *toolBar : {m_FileToolBar, m_EditToolBar, m_UndoToolBar, m_ZoomToolBar, m_GroupToolBar,
                               m_ArrangeToolBar, m_AlignToolBar, m_StyleToolBar, m_GeometryToolBar, m_ToolsToolBar,
                               m_ExtraToolBar, m_SnapToolBar, m_GridToolBar}) {
        if (toolBar)
            list << toolBar;
    }
    return list;
}

void VeMainWindow::viewShowFileToolBar(bool on) { showToolBar(m_FileToolBar, on); }
void VeMainWindow::viewShowEditToolBar(bool on) { showToolBar(m_EditToolBar, on); }
void VeMainWindow::viewShowUndoToolBar(bool on) { showToolBar(m_UndoToolBar, on); }
void VeMainWindow::viewShowZoomToolBar(bool on) { showToolBar(m_ZoomToolBar, on); }
void VeMainWindow::viewShowGroupToolBar(bool on) { showToolBar(m_GroupToolBar, on); }
void VeMainWindow::viewShowArrangeToolBar(bool on) { showToolBar(m_ArrangeToolBar, on); }
void VeMainWindow::viewShowAlignToolBar(bool on) { showToolBar(m_AlignToolBar, on); }
void VeMainWindow::viewShowStyleToolBar(bool on) { showToolBar(m_StyleToolBar, on); }
void VeMainWindow::viewShowGeometryToolBar(bool on) { showToolBar(m_GeometryToolBar, on); }
void VeMainWindow::viewShowSnapToolBar(bool on) { showToolBar(m_SnapToolBar, on); }
void VeMainWindow::viewShowGridToolBar(bool on) { showToolBar(m_GridToolBar, on); }
// The action says Tool, but the toolbar is the one kept in m_ToolsToolBar.
void VeMainWindow::viewShowToolToolBar(bool on) { showToolBar(m_ToolsToolBar, on); }
// The View toolbar of the menu is the one kept in m_ExtraToolBar.
void VeMainWindow::viewShowViewToolBar(bool on) { showToolBar(m_ExtraToolBar, on); }

void VeMainWindow::viewToolIconText(bool on)
{
    // The flag is stored before the toolbars are gone through again. The small icon setting is
    // passed on unchanged, so this slot does not alter that choice.
    Ve::showIconText = on;
    viewToolSmallIcons(Ve::smallIcons);
}

void VeMainWindow::viewToolSmallIconText(bool on)
{
    Ve::smallIconText = on;
    viewToolSmallIcons(Ve::smallIcons);
}
