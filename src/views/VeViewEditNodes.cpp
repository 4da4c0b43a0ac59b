/*
 * Edits the nodes of the selected items by wrapping calls on VeItem in selectionCommand, which
 * gets a title and a callable. Edits that treat each item alone pass a lambda that runs on one
 * item at a time. Joining and merging need several items together, so they go through
 * selectionBatch, which turns the per-item calls into a single call with the whole selection.
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"

// The lambda holds first and batch by reference, so it is valid only until this function returns.
// If the frame hands over no item, batch does not run.
bool VeViewEdit::selectionBatch(const QString &title, bool merge, FrameClosing closing,
                                const std::function<void(const QList<VeItem *> &)> &batch)
{
    bool first = true;
    return selectionCommand(title, merge, closing, [this, &first, &batch](VeItem *) {
        // The frame hands the items one by one; the batch takes them all on the first call.
        if (!first)
            return;
        first = false;
        // A copy of the list keeps the batch's items fixed even if m_Selection changes while it
        // works.
        const QList<VeItem *> items = m_Selection;
        batch(items);
    });
}

void VeViewEdit::nodeDelete()
{
    selectionCommand(tr("Knoten löschen"), false, CloseOnly, [](VeItem *item) { item->deleteNodes(); });
}

void VeViewEdit::nodeAdd()
{
    selectionCommand(tr("Knoten einfügen"), false, CloseOnly, [](VeItem *item) { item->insertNodes(); });
}

namespace {

// Two items: the front one is attached to the back one; one item joins its own ends.
void joinSelection(const QList<VeItem *> &items, bool line)
{
    // Order matters with two items: the first is the one called and the second is its argument.
    // With three or more, or none, nothing is joined.
    if (items.size() == 2)
        items.first()->appendNodes(items.at(1), line);
    else if (items.size() == 1)
        items.first()->joinNodes(line);
}

} // namespace

void VeViewEdit::nodeJoin()
{
    selectionBatch(tr("Endknoten verbinden"), false, CloseOnly,
                   [](const QList<VeItem *> &items) { joinSelection(items, false); });
}

void VeViewEdit::nodeJoinLine()
{
    selectionBatch(tr("Endknoten mit Linie verbinden"), false, CloseOnly,
                   [](const QList<VeItem *> &items) { joinSelection(items, true); });
}

void VeViewEdit::nodeBreak()
{
    selectionCommand(tr("An Knoten trennen"), false, CloseOnly, [](VeItem *item) { item->breakAtNodes(false); });
}

void VeViewEdit::nodeBreakLine()
{
    // Same item call as nodeBreak, with the flag set to true.
    selectionCommand(tr("Linie zwischen Knoten entfernen"), false, CloseOnly,
                     [](VeItem *item) { item->breakAtNodes(true); });
}

void VeViewEdit::nodeToCurve()
{
    selectionCommand(tr("In Kurve umwandeln"), false, CloseOnly, [](VeItem *item) { item->lineToCurve(); });
}

void VeViewEdit::nodeToLine()
{
    selectionCommand(tr("In Linie umwandeln"), false, CloseOnly, [](VeItem *item) { item->curveToLine(); });
}

void VeViewEdit::nodeCurveCusp()
{
    selectionCommand(tr("In Ecken umwandeln"), false, CloseOnly, [](VeItem *item) { item->curveCusp(); });
}

void VeViewEdit::nodeCurveSmooth()
{
    selectionCommand(tr("Knoten glätten"), false, CloseOnly, [](VeItem *item) { item->curveSmooth(); });
}

void VeViewEdit::nodeCurveSymetric()
{
    selectionCommand(tr("Knoten symmetrisch machen"), false, CloseOnly, [](VeItem *item) { item->curveSymetric(); });
}

void VeViewEdit::nodeConvertToPath()
{
    selectionCommand(tr("In Polygone umwandeln"), false, CloseOnly, [](VeItem *item) { item->convertToPath(); });
}

void VeViewEdit::nodeMerge()
{
    selectionBatch(tr("Polygone kombinieren"), false, CloseOnly, [](const QList<VeItem *> &items) {
        // The first item takes in the others in selection order: with A, B and C, A merges B, then
        // C. A single item leaves the loop without a pass.
        for (int i = 1; i < items.size(); ++i)
            items.first()->mergeNodes(items.at(i));
    });
}

void VeViewEdit::nodeResolve()
{
    selectionCommand(tr("Polygone zerlegen"), false, CloseOnly, [](VeItem *item) { item->resolveNodes(); });
}
