/*
 * Brings actions, menus, rulers and toolbars in line with the document, the current page and the
 * settings in Ve. updateUi is the full pass: it reads the page and the protection state once and
 * hands them to the helpers, which set enabled and checked states. connectRefresh ties the view,
 * the clipboard and the toolbars either to this pass or to a smaller one such as updateSelection.
 * The flags displayable and editable are false without a page, and several helpers rely on that
 * before they use the page pointer. Nothing is refreshed until the application has started.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeShortcuts.h"
#include "controls/VeToolBar.h"
#include "controls/VeZoomComboBox.h"
#include "edit/VeLibrary.h"
#include "model/VeDocument.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// Sets one state for the whole list. The entries are used without a test, so the actions must have
// been created.
void enableAll(std::initializer_list<VeAction *> actions, bool enabled)
{
    for (VeAction *action : actions)
        action->setEnabled(enabled);
}

// A toolbar that is not made yet counts as hidden.
bool isShown(const QWidget *widget)
{
    // Qt also reports a widget as not visible while its window is hidden, so before the main
    // window is shown a toolbar counts as hidden here.
    return widget && widget->isVisible();
}

} // namespace

// Gate for updateUi and updateSelection. A call that comes too early, for example from a toolbar
// that becomes visible during startup, is dropped and not made up for later.
bool VeMainWindow::refreshAllowed()
{
    return veApp && veApp->isStarted();
}

// The order of the steps matters in places: the tool state is brought up to date before the Delete
// action is set by tool, and the view actions come before the rulers, which read the state of the
// unit menu.
void VeMainWindow::updateUi()
{
    if (!refreshAllowed())
        return;
    VePage *page = m_ViewEdit ? m_ViewEdit->page() : nullptr;
    // Both flags contain the test for a page. A helper may therefore use page once displayable or
    // editable has been found true.
    const bool displayable = page && m_Document->canBeDisplayed();
    const bool editable = page && m_Document->isEditable();
    const bool encrypted = m_Document->isEncrypted();

    updateToolActions(page, displayable, editable, encrypted);
    // The rest keeps to the page read above; only the unit follows the current page.
    m_ViewEdit->setPage(m_Document->current());
    // Without a current page the unit falls back to millimetres, so exactly one unit action has a
    // value to match.
    const Ve::Unit unit = m_Document->current() ? m_Document->current()->unit() : Ve::UnitMM;
    m_ActUnitMm->setChecked(unit == Ve::UnitMM);
    m_ActUnitCm->setChecked(unit == Ve::UnitCM);
    m_ActUnitIn->setChecked(unit == Ve::UnitInch);
    m_ActUnitPx->setChecked(unit == Ve::UnitPixel);
    m_UnitMenu->setIcon(getUnitIcon(unit));
    updateToolState();
    updateDeleteAction();
    // transformStates is a set of bits, so these three buttons are independent and several can be
    // checked at once.
    m_ActViewToolRotate->setChecked(Ve::transformStates & Ve::TransformRotate);
    m_ActViewToolShear->setChecked(Ve::transformStates & Ve::TransformShear);
    m_ActViewToolTransRect->setChecked(Ve::transformStates & Ve::TransformRect);
    refreshStyleAndGeometry(ToolBarPassage::Ui);

    updateFileActions(encrypted);
    updateUndoRedo();
    // Has its own gate and also runs two Geometry passages, so the Ui passage above is followed by
    // the parts that depend on the selection.
    updateSelection();
    updatePasteAction();
    updateViewActions(editable);
    updateSnapGridActions(page, editable);
    updateGuideLineActions(page, editable);
    updatePageLayerActions(page, editable);
    for (VeAction *action : {m_ActHelpContext, m_ActHelpAbout, m_ActHelpCheckUpdate, m_ActExtrasOptions})
        action->setEnabled(true);
    updateListActions(displayable, editable);
    updateRulers();

    // Also a renamed page or one with a new description: names, visibility and tips follow.
    updatePageButtons(m_Document->membershipChanged());
    // Qt shows this mark where the window title has its [*] placeholder.
    setWindowModified(m_Document->m_Modified);
}

// The edit tools, the zoom actions and the select tool's tips.
void VeMainWindow::updateToolActions(VePage *page, bool displayable, bool editable, bool encrypted)
{
    // The mouse zoom stays: it changes nothing in the drawing.
    enableAll({m_ActToolTransform, m_ActToolNode, m_ActToolEdit, m_ActToolLine, m_ActToolCurve, m_ActToolFreeLine,
               m_ActToolRect, m_ActToolEllipse, m_ActToolText, m_ActToolPixmap, m_ActPipette, m_ActViewToolRotate,
               m_ActViewToolShear, m_ActViewToolTransRect},
              editable);
    enableAll({m_ActZoomPlus, m_ActZoomMinus, m_ActZoomPage, m_ActZoom1_1, m_ActZoomPageWidth, m_ActZoomAll},
              displayable);
    m_ZoomCombo->setEnabled(displayable);
    // The test of displayable comes first because page may be null; the && then skips the call on
    // it.
    m_ActZoomPrev->setEnabled(displayable && page->hasPrevZoom());
    m_ActZoomNext->setEnabled(displayable && page->hasNextZoom());
    m_ZoomCombo->setDpi(m_ViewEdit->dpi());

    // Only the rotate and shear bits choose the wording. With rotate set and shear not, the tip
    // names move, scale and rotate; TransformRect has no influence on the text.
    const bool rotate = Ve::transformStates & Ve::TransformRotate;
    const bool shear = Ve::transformStates & Ve::TransformShear;
    QString toolTip;
    QString statusTip;
    if (rotate && shear) {
        toolTip = tr("Elemente verschieben, skalieren, rotieren, scheren");
        statusTip = tr("Mit gedrückter <b>linker Maustaste</b> Elemente verschieben, skalieren, rotieren, scheren. "
                       "Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis beim Skalieren ändern. ");
    } else if (rotate) {
        toolTip = tr("Elemente verschieben, skalieren, rotieren");
        statusTip = tr("Mit gedrückter <b>linker Maustaste</b> Elemente verschieben, skalieren, rotieren. "
                       "Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis beim Skalieren ändern. ");
    } else if (shear) {
        toolTip = tr("Elemente verschieben, skalieren, scheren");
        statusTip = tr("Mit gedrückter <b>linker Maustaste</b> Elemente verschieben, skalieren, scheren. "
                       "Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis beim Skalieren ändern. ");
    } else {
        toolTip = tr("Elemente verschieben, skalieren");
        statusTip = tr("Mit gedrückter <b>linker Maustaste</b> Elemente verschieben, skalieren. "
                       "Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis beim Skalieren ändern. ");
    }
    // Why nothing can be done replaces the how-to while the drawing cannot be worked on.
    if (!displayable)
        statusTip = tr("Die Zeichnung kann nicht angezeigt werden, weil sie verschlüsselt ist!");
    else if (!editable && encrypted)
        statusTip = tr("Die Zeichnung kann nicht bearbeitet werden, weil sie verschlüsselt ist!");
    else if (!editable)
        statusTip = tr("Die Zeichnung kann nicht bearbeitet werden, weil sie schreibgeschützt ist!");
    // Names the base class on purpose, so that QAction's own setter runs even if VeAction has one
    // of the same name.
    m_ActToolTransform->QAction::setToolTip(toolTip);
    m_ActToolTransform->setStatusTip(statusTip);
}

// While a text is written the Delete key belongs to the text.
void VeMainWindow::updateDeleteAction()
{
    const int tool = m_ViewEdit->m_ToolState;
    if (tool == Ve::ToolEditText || tool == Ve::ToolText) {
        // An empty key sequence takes the shortcut away from the action, so the key press is not
        // caught before it reaches the text. The other two branches set the standard keys again,
        // which restores them after a text tool is left.
        m_ActEditDelete->setShortcut(QKeySequence());
        m_ActEditDelete->setStatusTip(tr("Ausgewählten Text löschen"));
    } else if (tool == Ve::ToolNode) {
        m_ActEditDelete->setShortcuts(Ve::standardShortcuts(QKeySequence::Delete));
        m_ActEditDelete->setStatusTip(tr("Ausgewählte Knoten löschen"));
    } else {
        m_ActEditDelete->setShortcuts(Ve::standardShortcuts(QKeySequence::Delete));
        m_ActEditDelete->setStatusTip(tr("Ausgewählte Elemente löschen"));
    }
}

// Printing and export of a protected drawing are refused by their commands.
void VeMainWindow::updateFileActions(bool encrypted)
{
    // Enabled whatever the state of the drawing, so a protected one can still be replaced by a new
    // or another one.
    enableAll({m_ActFileNew, m_ActFileNewMenu, m_ActFileOpen, m_ActFilePrint, m_ActFilePrintPreview, m_ActFileSave,
               m_ActFileSaveAs, m_ActFileExport, m_ActFileExit},
              true);
    // Exactly one of encrypt and decrypt is available at a time.
    m_ActFileEncrypt->setEnabled(!encrypted);
    m_ActFileDecrypt->setEnabled(encrypted);
    m_ActFileProperties->setEnabled(!encrypted);
}

void VeMainWindow::updateViewActions(bool editable)
{
    // These change how the drawing is worked on and follow editable, while the check marks below
    // are set in either case.
    enableAll({m_ActViewGridProperties, m_ActViewSnapToProperties, m_ActViewShowRuler, m_ActViewShowOutline},
              editable);
    // updateRulers reads this state later in the same pass to choose the tip of the ruler corner.
    m_UnitMenu->setEnabled(editable);
    m_ActViewShowRuler->setChecked(Ve::showRuler);
    m_ActViewShowOutline->setChecked(Ve::outlineMode);

    QDockWidget *library = m_Library;
    // The check marks come from two sources: library and toolbars are asked whether they are
    // visible at this moment, the rest is read from the settings. A new toolbar needs its pair
    // here to get a check mark.
    const std::pair<VeAction *, bool> shown[] = {
        {m_ActViewShowLibrary, isShown(library)},
        {m_ActViewShowStatusBar, Ve::showStatusBar},
        {m_ActViewShowFileToolBar, isShown(m_FileToolBar)},
        {m_ActViewShowEditToolBar, isShown(m_EditToolBar)},
        {m_ActViewShowUndoToolBar, isShown(m_UndoToolBar)},
        {m_ActViewShowZoomToolBar, isShown(m_ZoomToolBar)},
        {m_ActViewShowGroupToolBar, isShown(m_GroupToolBar)},
        {m_ActViewShowArrangeToolBar, isShown(m_ArrangeToolBar)},
        {m_ActViewShowAlignToolBar, isShown(m_AlignToolBar)},
        {m_ActViewShowStyleToolBar, isShown(m_StyleToolBar)},
        {m_ActViewShowGeometryToolBar, isShown(m_GeometryToolBar)},
        {m_ActViewShowToolToolBar, isShown(m_ToolsToolBar)},
        {m_ActViewShowViewToolBar, isShown(m_ExtraToolBar)},
        {m_ActViewShowSnapToolBar, isShown(m_SnapToolBar)},
        {m_ActViewShowGridToolBar, isShown(m_GridToolBar)},
        {m_ActViewToolBarLocked, Ve::lockToolBars},
        {m_ActViewToolSmallIcons, Ve::smallIcons},
        {m_ActViewToolIconText, Ve::showIconText},
        {m_ActViewToolSmallIconText, Ve::smallIconText},
    };
    // Independent of editable: the layout of the window can be changed for a protected drawing
    // too.
    for (const auto &entry : shown) {
        entry.first->setEnabled(true);
        entry.first->setChecked(entry.second);
    }
}

void VeMainWindow::updateSnapGridActions(VePage *page, bool editable)
{
    // Without a page snapping counts as off, and grid and targets are shown unchecked.
    const bool snapping = page && page->m_Props.snap.snapEnabled;
    m_ActGridVisible->setEnabled(editable);
    // The grid has no flag of its own for this: a gridLayer of 0 means it is not shown, and
    // another value checks the button.
    m_ActGridVisible->setChecked(page && page->m_Props.grid.gridLayer != 0);
    m_ActSnapEnabled->setEnabled(editable);
    m_ActSnapEnabled->setChecked(snapping);

    const std::pair<VeAction *, int> targets[] = {
        {m_ActSnapToNode, Ve::SnapNodes},
        {m_ActSnapToIntersection, Ve::SnapIntersections},
        {m_ActSnapToPath, Ve::SnapPath},
        {m_ActSnapToCenter, Ve::SnapCenters},
        {m_ActSnapToBoundingNode, Ve::SnapBoundingNodes},
        {m_ActSnapToBoundingRect, Ve::SnapBoundingEdges},
        {m_ActSnapToGuide, Ve::SnapGuideLines},
        {m_ActSnapToGrid, Ve::SnapGrid},
    };
    // Switched off, the targets keep showing what the page stores.
    for (const auto &target : targets) {
        // A target can be switched only while snapping is on. The check mark is one bit of
        // snapPoints: if the page stores SnapNodes and SnapGrid, those two buttons are checked and
        // the other six are not.
        target.first->setEnabled(editable && snapping);
        target.first->setChecked(page && (page->m_Props.snap.snapPoints & target.second));
    }

    // The density changes the page: not in a drawing that may not be edited.
    enableAll({m_ActGridFullDensity, m_ActGridHalfDensity, m_ActGridQuarterDensity}, editable);
    // From here on the page is used without further tests. Without one, the density marks stay as
    // they were and the layer buttons are not refreshed.
    if (!page)
        return;
    // Only the matching action is checked; the other two are not unchecked here. An unknown value
    // leaves the marks alone.
    switch (page->m_Props.grid.docGrid) {
    case Ve::GridFull:
        m_ActGridFullDensity->setChecked(true);
        break;
    case Ve::GridHalf:
        m_ActGridHalfDensity->setChecked(true);
        break;
    case Ve::GridQuarter:
        m_ActGridQuarterDensity->setChecked(true);
        break;
    default:
        break;
    }
    // The layer buttons are refreshed at this point of updateUi, although the method is otherwise
    // about snapping and the grid. Keep the call behind the page test above.
    updateLayerButtons(page->layers()->membershipChanged());
}

void VeMainWindow::updateGuideLineActions(VePage *page, bool editable)
{
    const bool visible = m_ViewEdit->guideLinesVisible();
    m_ActViewGuideLinesSetVisible->setEnabled(editable);
    m_ActViewGuideLinesSetVisible->setChecked(visible);
    // A new guide line can be added only while guide lines are shown.
    m_ActGuideLineAdd->setEnabled(editable && visible);
    // The guide lines of the page are counted last, when editable has already proved that there is
    // a page. Deleting and the properties need at least one line that is visible.
    const bool lines = editable && visible && page->guideLines()->count() > 0;
    enableAll({m_ActGuideLineDelete, m_ActViewGuideLinesDeleteAll, m_ActGuideLineProperties}, lines);
}

void VeMainWindow::updatePageLayerActions(VePage *page, bool editable)
{
    // The view decides whether a page may be inserted or deleted; this method only adds that the
    // drawing must be editable.
    const bool canInsertPage = editable && m_ViewEdit->canInsertPage();
    m_ActPageAdd->setEnabled(canInsertPage);
    m_ActPageInsert->setEnabled(canInsertPage);
    m_ActPageDelete->setEnabled(editable && m_ViewEdit->canDeletePage());
    // Sorting needs at least two pages, as sorting the layers below needs at least two layers.
    m_ActPagesOrder->setEnabled(editable && m_ViewEdit->hasPage() && m_Document->count() > 1);
    // The page-area properties of the context menu change the page as the page properties do.
    enableAll({m_ActPageProperties, m_ActPaperProperties, m_ActHeaderProperties, m_ActFooterProperties,
               m_ActFrameProperties},
              editable && m_ViewEdit->hasPage());

    const bool canInsertLayer = editable && m_ViewEdit->canInsertLayer();
    m_ActLayerAdd->setEnabled(canInsertLayer);
    m_ActLayerInsert->setEnabled(canInsertLayer);
    m_ActLayerDelete->setEnabled(editable && m_ViewEdit->canDeleteLayer());
    // Safe order of tests: editable is false without a page, so page is not used then.
    m_ActLayersOrder->setEnabled(editable && page->layers()->count() > 1);
    m_ActLayerProperties->setEnabled(editable);
}

// Expects updateViewActions to have run before in the same refresh, since the tip depends on
// whether the unit menu is enabled.
void VeMainWindow::updateRulers()
{
    m_RulerCorner->reset();
    m_RulerCorner->setToolTip(m_UnitMenu->isEnabled() ? tr("Einheit des Lineals per Kontextmenü änderbar.")
                                                      : tr("Das Dokument ist nicht editierbar."));
    m_RulerHorizontal->reset();
    m_RulerVertical->reset();
}

// The Style and Geometry toolbars refresh themselves in these places.
void VeMainWindow::refreshStyleAndGeometry(ToolBarPassage passage)
{
    // updateUi asks for the Ui passage, updateSelection for the other three. In a full refresh Ui
    // comes first, then StyleSelection unless a text tool is active, then GeometrySelection and at
    // the end GeometryFill.
    switch (passage) {
    case ToolBarPassage::Ui:
        updateStyleUi();
        updateGeometryTab();
        updateGeometryUnits();
        updateGeometryActionTexts();
        break;
    case ToolBarPassage::StyleSelection:
        updateStyleSelection();
        break;
    case ToolBarPassage::GeometrySelection:
        updateGeometryNodeTab();
        // The order is that of the NodeAction enum, because enableNodeActions goes by position.
        // Swapping two entries would give each the other's rule.
        enableNodeActions({m_ActNodeAdd, m_ActNodeDelete, m_ActNodeJoin, m_ActNodeJoinLine, m_ActNodeBreak,
                           m_ActNodeBreakLine, m_ActNodeToCurve, m_ActNodeToLine, m_ActNodeCurveCusp,
                           m_ActNodeCurveSmooth, m_ActNodeCurveSymetric, m_ActNodeConvertToPath, m_ActNodeMerge,
                           m_ActNodeResolve});
        break;
    case ToolBarPassage::GeometryFill:
        updateGeometryToolBar();
        break;
    }
}

bool VeMainWindow::isGeometryLocked() const
{
    // Counts as unlocked as long as the button has not been made.
    return m_GeometryLockButton && m_GeometryLockButton->isChecked();
}

// To be called once, after the view, the toolbars, the tool group and the unit actions exist; a
// second call would connect everything twice and run each slot twice. The view's signals are
// queued, so a slot starts from the event loop after the view has finished the step that emitted
// the signal.
void VeMainWindow::connectRefresh()
{
    // Qt stores the arguments of a queued signal by their registered type, so a pointer type like
    // this has to be known before it can be delivered that way.
    qRegisterMetaType<QPoint *>("QPoint*");
    const auto queued = Qt::QueuedConnection;
    connect(m_ViewEdit, &VeViewEdit::modified, this, &VeMainWindow::viewModified, queued);
    connect(m_ViewEdit, &VeViewEdit::changed, this, &VeMainWindow::viewChanged, queued);
    connect(m_ViewEdit, &VeViewEdit::zoomChanged, this, &VeMainWindow::updateUi, queued);
    connect(m_ViewEdit, &VeViewEdit::toolChanged, this, &VeMainWindow::updateTool, queued);
    connect(m_ViewEdit, &VeViewEdit::guidelineChanged, this, &VeMainWindow::updateUi, queued);
    connect(m_ViewEdit, &VeViewEdit::selectionChanged, this, &VeMainWindow::updateSelection, queued);
    connect(m_ViewEdit, &VeViewEdit::selectionSizeChanged, this, &VeMainWindow::updateSelectionSize, queued);
    connect(m_ViewEdit, &VeViewEdit::scaleChanged, this, &VeMainWindow::updateScale, queued);
    connect(m_ViewEdit, &VeViewEdit::undoRedoChanged, this, &VeMainWindow::updateUndoRedo, queued);
    // Picks the overload without arguments, since the name alone would be ambiguous.
    connect(m_ViewEdit, qOverload<>(&VeViewEdit::setEditMode), this, &VeMainWindow::updateEditMode, queued);
    // Also fires when another program changes the clipboard, so paste follows without a change in
    // the drawing.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &VeMainWindow::updatePasteAction, queued);
    // After the hint of the tool that the end of a placement brings back, which is queued too.
    connect(m_ViewEdit, &VeViewEdit::statusMessage, this, [this](const QString &text) {
        // The timer adds one more turn of the event loop, which puts the message behind calls
        // queued before it. The status bar is the context object: if it is destroyed first, the
        // call is dropped. The text is copied into the lambda because the reference ends with this
        // slot.
        if (m_StatusBar)
            QTimer::singleShot(0, m_StatusBar, [bar = m_StatusBar, text] { bar->showMessage(text, 5000); });
    }, queued);

    // Only toolbars that exist now are in the list, so createToolbar has to run first. Unlike the
    // view's signals these are not queued: the check marks are updated as soon as a toolbar is
    // shown or hidden.
    for (VeToolBar *toolBar : toolBars())
        connect(toolBar, &QToolBar::visibilityChanged, this, &VeMainWindow::updateUi);
    // triggered is emitted for a user's choice but not for setChecked, so the check marks set by a
    // refresh do not come back as a change of tool or unit.
    connect(m_ToolGroup, &QActionGroup::triggered, this, &VeMainWindow::toolGroupTriggered);
    for (VeAction *action : {m_ActUnitMm, m_ActUnitCm, m_ActUnitIn, m_ActUnitPx})
        connect(action, &QAction::triggered, this, &VeMainWindow::setGridUnitToCurrentPage);
}
