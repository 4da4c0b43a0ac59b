/*
 * Changes the stacking order of the selected items and creates, dissolves and opens groups. The
 * stacking commands all run through arrangeCommand, which turns down a selection spread over
 * several layers before anything changes. It then builds a new bottom-to-top list of the siblings
 * and gives each VeItem its index there as z value. Reversing is the exception: it only exchanges
 * z values among the selected items. Siblings are the children of the open group or else the
 * page's top-level items, so the same code serves both levels.
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

using Siblings = QList<QGraphicsItem *>;

// The selected siblings in the order of the selection list.
Siblings selectedInOrder(const QList<VeItem *> &selection, const QSet<QGraphicsItem *> &inSiblings)
{
    Siblings selected;
    for (VeItem *item : selection) {
        if (inSiblings.contains(item))
            selected.append(item);
    }
    return selected;
}

Siblings unselected(const Siblings &siblings, const QSet<QGraphicsItem *> &selected)
{
    Siblings rest;
    rest.reserve(siblings.size());
    for (QGraphicsItem *item : siblings) {
        if (!selected.contains(item))
            rest.append(item);
    }
    return rest;
}

// Every maximal run of selected items changes places with the one unselected item above it;
// a run at the top stays.
Siblings oneForward(const Siblings &s, const QSet<QGraphicsItem *> &selected)
{
    Siblings order;
    order.reserve(s.size());
    int i = 0;
    while (i < s.size()) {
        if (!selected.contains(s.at(i))) {
            order.append(s.at(i++));
            continue;
        }
        // A run is [i, end). With A B C D and B, C selected, i = 1 and end = 3: D is appended
        // first, then B C, giving A D B C. A run that reaches the top has nothing to jump over and
        // is appended as it is.
        int end = i;
        while (end < s.size() && selected.contains(s.at(end)))
            ++end;
        if (end < s.size())
            order.append(s.at(end));
        order.append(s.mid(i, end - i));
        // The jumped item is already in the list, so the walk resumes behind it. With A and C
        // selected in A B C D the result is B A D C: each run moves one place.
        i = end < s.size() ? end + 1 : end;
    }
    return order;
}

Siblings reversed(Siblings list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// The selected items hand their own z values round in reverse; the others keep theirs.
void reverseZValues(const QList<VeItem *> &items)
{
    // The z values are all collected before the first one is set, so the second half of the list
    // still gets original values. Items with 2, 5, 9 end up with 9, 5, 2.
    QList<double> z;
    z.reserve(items.size());
    for (const VeItem *item : items)
        z.append(item->zValue());
    for (int k = 0; k < items.size(); ++k)
        items.at(k)->zOrderCommand(z.at(items.size() - 1 - k));
}

} // namespace

QList<QGraphicsItem *> VeViewEdit::getSiblings() const
{
    // The cast picks QGraphicsItem's own childItems(), which lists the children in stacking order,
    // bottom first, as oneForward needs it.
    if (m_CurGroup)
        return static_cast<const QGraphicsItem *>(m_CurGroup)->childItems();
    if (m_Page)
        return m_Page->topLevelGraphicsItems(Qt::AscendingOrder);
    return {};
}

void VeViewEdit::errorMultiLayerSelection()
{
    Ta::Widgets::critical(this, QCoreApplication::applicationName(),
                          tr("Befehl kann nicht ausgeführt werden, weil sich die ausgewählten Elemente in "
                             "unterschiedlichen Ebenen befinden!"));
}

void VeViewEdit::groupCreate()
{
    // The page groups what is selected at the open level; the scene's selection then tells.
    selectionBatch(tr("Gruppe erzeugen"), false, CloseThenMark,
                   [this](const QList<VeItem *> &) { m_Page->createGroup(m_CurGroup); });
}

void VeViewEdit::groupDestroy()
{
    selectionCommand(tr("Gruppen auflösen"), false, CloseThenMark, [this](VeItem *item) {
        if (auto *group = dynamic_cast<VeItemGroup *>(item))
            m_Page->destroyGroup(group);
    });
}

void VeViewEdit::groupOpen(VeItemGroup *curGroup)
{
    // Null is ignored, so this method cannot lead back to the page level.
    if (!curGroup || curGroup == m_CurGroup)
        return;
    lockSelection(true);
    m_CurGroup = curGroup;
    curGroup->openGroup();
    unlockSelection(true, true);
}

void VeViewEdit::arrangeCommand(const QString &title, ArrangeOrder order)
{
    if (!hasSelection())
        return;
    // A single item needs no layer test. The test stands before the command id is raised, so a
    // rejected command uses up no id.
    if (m_Selection.size() > 1 && selectionLayer() == -1) {
        errorMultiLayerSelection();
        return;
    }
    ++VeCommand::sm_CmdId;
    selectionBatch(title, false, CloseThenMark, [this, order](const QList<VeItem *> &items) {
        if (order == Reverse) {
            reverseZValues(items);
            return;
        }
        const Siblings siblings = getSiblings();
        const QSet<QGraphicsItem *> inSiblings(siblings.cbegin(), siblings.cend());
        // Selected items that are not siblings at the open level drop out here, so each new order
        // below is a rearrangement of the siblings and nothing else.
        const Siblings selected = selectedInOrder(items, inSiblings);
        const QSet<QGraphicsItem *> selectedSet(selected.cbegin(), selected.cend());
        Siblings newOrder;
        switch (order) {
        case ToFront:
            newOrder = unselected(siblings, selectedSet) + selected;
            break;
        case ToBack:
            newOrder = selected + unselected(siblings, selectedSet);
            break;
        case Forward:
            newOrder = oneForward(siblings, selectedSet);
            break;
        // With C selected in A B C D, the reversed list D C B A becomes D B C A, and turned back A
        // C B D.
        case Backward:
            // The mirror image: walked from the top down.
            newOrder = reversed(oneForward(reversed(siblings), selectedSet));
            break;
        case Reverse:
            break;
        }
        // Every sibling is renumbered from the bottom; unchanged ones push nothing.
        for (int k = 0; k < newOrder.size(); ++k) {
            // A sibling that is no VeItem keeps its z value but still uses up an index, so the
            // numbers can have gaps.
            if (VeItem *item = dynamic_cast<VeItem *>(newOrder.at(k)))
                item->zOrderCommand(double(k));
        }
    });
}

void VeViewEdit::arrangeToFront()
{
    arrangeCommand(tr("Nach vorne setzen"), ToFront);
}

void VeViewEdit::arrangeToBack()
{
    arrangeCommand(tr("Nach hinten setzen"), ToBack);
}

void VeViewEdit::arrangeForward()
{
    arrangeCommand(tr("Eins nach vorne setzen"), Forward);
}

void VeViewEdit::arrangeBackward()
{
    arrangeCommand(tr("Eins nach hinten setzen"), Backward);
}

void VeViewEdit::arrangeReverse()
{
    arrangeCommand(tr("Zeichenreihenfolge umkehren"), Reverse);
}
