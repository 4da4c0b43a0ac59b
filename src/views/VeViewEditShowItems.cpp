// Items found by the lists and by the search: selected on the shown page and scrolled into
// sight.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "model/VePage.h"

#include <QScrollBar>

// Items of other pages and null entries are skipped. A view that is not editable selects nothing
// but still scrolls.
void VeViewEdit::showItems(const QList<VeItem *> &items)
{
    if (!m_Page)
        return;
    QList<VeItem *> shown;
    QRectF area;
    for (VeItem *item : items) {
        if (!item || item->page() != m_Page)
            continue;
        // An item inside a group is represented by its outermost group, which is taken once even
        // if several of its children were found.
        auto *top = dynamic_cast<VeItem *>(item->topLevelItem());
        if (!top || shown.contains(top))
            continue;
        shown << top;
        area |= top->sceneBoundingRect();
    }
    if (shown.isEmpty())
        return;
    if (m_Editable) {
        lockSelection(true);
        // With a group open, the rebuild at the unlock would look only among that group's
        // children.
        groupCloseAll();
        clearSelection(false);
        for (VeItem *item : qAsConst(shown)) {
            if (item->flags() & QGraphicsItem::ItemIsSelectable)
                item->setSelected(true);
        }
        unlockSelection(true, true);
    }
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    if (!visible.contains(area))
        centreOn(area.center());
    viewport()->update();
}
