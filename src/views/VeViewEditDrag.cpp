// The drag steps of moving the selection, the node tools, new items, the frame of a text
// being written and the zoom band. Every step starts from the snapshots of the press, so it
// replaces the step before instead of adding to it; only the freehand line adds.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeLinks.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QRubberBand>

QRect VeViewEdit::showPressBand()
{
    const QRect band = QRect(m_PressPos, m_MousePos).normalized();
    m_RubberBand->setGeometry(band.translated(viewport()->mapTo(m_RubberBand->parentWidget(), QPoint(0, 0))));
    return band;
}

void VeViewEdit::dragSelection(const MoveStep &step)
{
    m_HoverItem = m_PressItem;
    const QList<VeItem *> items = m_Selection;
    if (testFlag(Ve::FlagCtrl) && !testFlag(Ve::FlagDrawDragged)) {
        // Ctrl frees the first step from snapping; later steps snap again.
        for (VeItem *item : items)
            item->moveItem(step.raw, true);
        m_Flags |= Ve::FlagDrawDragged;
    } else if (firstStepApplies(step.raw, step.snapped)) {
        for (VeItem *item : items)
            item->moveItem(step.snapped, true);
        m_Flags |= Ve::FlagDrawDragged;
    }
    VeLinks::follow(items);
    updateSelection(Ve::SelectionGeometry, true);
}

void VeViewEdit::dragNodes(const MoveStep &step)
{
    if (testFlag(Ve::FlagBandItems)) {
        if (!m_RubberBand->isHidden())
            bandSelectStep();
        return;
    }
    const QList<VeItem *> items = m_Selection;
    if (testFlag(Ve::FlagBandNodes)) {
        const QRect band = showPressBand();
        for (VeItem *item : items)
            item->selNodes(band);
        return;
    }
    if (!m_NodeItem)
        return;
    if (testFlag(Ve::FlagNodeDrag)) {
        if (firstStepApplies(step.raw, step.snapped)) {
            for (VeItem *item : items)
                item->moveNodesDo(step.snapped);
            m_Flags |= Ve::FlagDrawDragged;
        }
    } else if (testFlag(Ve::FlagCurveDrag)) {
        // The segment bends through the pointer, wherever the press caught it.
        m_NodeItem->moveNodesDo(step.scene);
    }
}

void VeViewEdit::dragShape(const MoveStep &step)
{
    const VeLayer *layer = m_Page->layers()->current();
    if (layer && layer->isLayerLocked())
        return;
    if (m_CurItem)
        m_CurItem->newMoveNode(snapPoint(step.scene));
    else if (m_NodeItem)
        m_NodeItem->moveNodesDo(step.snapped);
    updateSelection(Ve::SelectionMembership, true);
}

void VeViewEdit::dragTextFrame(const MoveStep &step)
{
    if (!firstStepApplies(step.raw, step.snapped))
        return;
    m_CurItem->moveNodesDo(step.snapped);
    m_Flags |= Ve::FlagDrawDragged;
    updateSelection(Ve::SelectionMembership, true);
}

void VeViewEdit::dragZoomBand()
{
    showPressBand();
}
