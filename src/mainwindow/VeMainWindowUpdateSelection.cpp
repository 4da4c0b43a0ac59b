/*
 * Enables the actions that depend on what is selected in the edit view. updateSelection is the
 * entry: it runs inside each full refresh by updateUi and also alone when the view reports a new
 * selection. It chooses between the text and the item rules by the active tool, then applies the
 * rules common to both. The node actions are decided apart from this, from the counters in the
 * view's m_NodeStats, when refreshStyleAndGeometry reaches its GeometrySelection passage.
 */
#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"

void VeMainWindow::updateSelection()
{
    if (!refreshAllowed())
        return;
    // Both flags below include editable, so in a protected drawing they are false even if
    // something is selected. The page is not part of editable here, unlike in updateUi, and is
    // therefore tested on its own further down.
    const bool editable = m_Document->isEditable();
    const bool sel = editable && m_ViewEdit->hasSelection();
    const bool multi = editable && m_ViewEdit->hasMultiSelection();

    const int tool = m_ViewEdit->m_ToolState;
    // While text is written or edited, cut and copy refer to characters and not to items, and the
    // style refresh for selected items is left out.
    if (tool == Ve::ToolEditText || tool == Ve::ToolText) {
        updateTextSelectionActions(editable);
    } else {
        updateItemSelectionActions(editable, sel, multi);
        refreshStyleAndGeometry(ToolBarPassage::StyleSelection);
    }
    updateSelectionActions(editable);

    VePage *page = m_ViewEdit->page();
    m_ActLayersMoveSelection->setEnabled(page && page->layers()->count() > 1 && sel);
    m_RulerHorizontal->updateSelection();
    m_RulerVertical->updateSelection();
    refreshStyleAndGeometry(ToolBarPassage::GeometrySelection);
    updateStatusBar();
    refreshStyleAndGeometry(ToolBarPassage::GeometryFill);
}

// Cut and copy work on the part of the text that is selected.
void VeMainWindow::updateTextSelectionActions(bool editable)
{
    const bool textSelected = m_ViewEdit->hasEditSelection();
    m_ActEditCut->setEnabled(textSelected);
    m_ActEditCopy->setEnabled(textSelected);
    m_ActEditSelectAll->setEnabled(editable);
    m_ActEditClearSelect->setEnabled(editable);
    m_ActEditDuplicate->setEnabled(false);
}

void VeMainWindow::updateItemSelectionActions(bool editable, bool sel, bool multi)
{
    m_ActEditCut->setEnabled(sel);
    m_ActEditCopy->setEnabled(sel);
    // The node tool deletes nodes, also the handle nodes of rectangles.
    m_ActEditDelete->setEnabled(m_ViewEdit->m_ToolState == Ve::ToolNode ? m_ViewEdit->m_NodeStats[0] > 0 : sel);
    m_ActEditSelectAll->setEnabled(editable);
    m_ActEditClearSelect->setEnabled(sel);
    m_ActEditDuplicate->setEnabled(sel);
    // Needs a selection that is not a multiple one.
    m_ActEditItemProperties->setEnabled(sel && !multi);
    m_ActItemSelectOpenEnds->setEnabled(editable);
    m_ActExtrasRenumberTags->setEnabled(editable);
}

void VeMainWindow::updateSelectionActions(bool editable)
{
    const bool sel = editable && m_ViewEdit->hasSelection();
    const bool single = editable && m_ViewEdit->hasSingleSelection();
    const bool multi = editable && m_ViewEdit->hasMultiSelection();
    const bool groups = editable && m_ViewEdit->hasTypeSelection(VeItem::TypeGroup);
    m_ActItemReverseLine->setEnabled(editable && m_ViewEdit->hasTypeSelection(VeItem::TypePolygon));

    // These work from one selected item on, also the guide-line variants of the align actions,
    // which do not need a second item to align with.
    for (VeAction *action : {m_ActZoomSelection, m_ActGroupCreate, m_ActArrangeToFront, m_ActArrangeToBack,
                             m_ActArrangeForward, m_ActArrangeBackward, m_ActAlignLeftGuideLine,
                             m_ActAlignHCenterGuideLine, m_ActAlignRightGuideLine, m_ActAlignTopGuideLine,
                             m_ActAlignVCenterGuideLine, m_ActAlignBottomGuideLine})
        action->setEnabled(sel);
    // Reversing the order or aligning items to each other needs at least two of them.
    for (VeAction *action : {m_ActArrangeReverse, m_ActAlignLeft, m_ActAlignHCenter, m_ActAlignRight, m_ActAlignTop,
                             m_ActAlignVCenter, m_ActAlignBottom})
        action->setEnabled(multi);
    // Groups may be dissolved with several items selected, but only a single selected group can be
    // opened. Closing depends on being inside a group and not on the selection.
    m_ActGroupDestroy->setEnabled(groups);
    m_ActGroupOpen->setEnabled(single && groups);
    m_ActGroupClose->setEnabled(editable && m_ViewEdit->insideGroup());
}

// Decides one node action from the counters alone. The array must have at least ten entries, since
// s[9] is read.
bool VeMainWindow::nodeActionAllowed(NodeAction action, const int *s)
{
    // s[0] selected nodes, s[1] deletable ones, s[2] and s[3] straight and curved segments with
    // both ends selected, s[4] inner nodes, s[5] open ends, s[6] nodes at a curve, s[7] and s[8]
    // closed paths with one and with several contours, s[9] items convertible into a path.
    switch (action) {
    case NodeAdd:
    case NodeBreakLine:
        return s[2] + s[3] > 0;
    case NodeDelete:
        return s[1] > 0;
    case NodeJoin:
    case NodeJoinLine:
        // Joining takes two open ends: with s[5] at 1 the action stays off, with 2 it is on.
        return s[5] > 1;
    case NodeBreak:
        return s[4] > 0;
    case NodeToCurve:
        return s[2] > 0;
    case NodeToLine:
        return s[3] > 0;
    case NodeCurveCusp:
    case NodeCurveSmooth:
    case NodeCurveSymetric:
        return s[6] > 0;
    case NodeConvertToPath:
        return s[9] > 0;
    case NodeMerge:
        // Counts closed paths of both kinds together, so one simple path and one with several
        // contours (1 + 1 = 2) can be merged.
        return s[7] + s[8] > 1;
    case NodeResolve:
        // A simple closed path in the selection blocks this: s[8] = 1 with s[7] = 1 gives false.
        return s[8] > 0 && s[7] == 0;
    case NodeActionCount:
        break;
    }
    return false;
}

// The node statistics follow the view alone: they count only what the view let be selected.
void VeMainWindow::enableNodeActions(const QList<VeAction *> &actions)
{
    // The position in the list is taken as the NodeAction value, so the list must follow the order
    // of that enum. A null entry is skipped but still holds its place.
    for (int i = 0; i < actions.size() && i < NodeActionCount; ++i) {
        if (actions.at(i))
            actions.at(i)->setEnabled(nodeActionAllowed(static_cast<NodeAction>(i), m_ViewEdit->m_NodeStats));
    }
}
