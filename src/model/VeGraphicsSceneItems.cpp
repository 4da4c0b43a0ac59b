#include "model/VeGraphicsScene.h"

#include <QGraphicsItem>
#include <QSet>
#include <QStyleOptionGraphicsItem>

// render() draws through here. The toolkit's own version marks every top-level item it has
// drawn until all are drawn, and the marked items are missing from the answers of the
// scene's index meanwhile; a line asks the index for the lines it crosses while it paints.
// Drawn one top-level item at a time, only the item being drawn is marked.
void VeGraphicsScene::drawItems(QPainter *painter, int numItems, QGraphicsItem *items[],
                                const QStyleOptionGraphicsItem options[], QWidget *widget)
{
    QSet<QGraphicsItem *> drawn;
    drawn.reserve(numItems);
    for (int i = 0; i < numItems; ++i) {
        QGraphicsItem *top = items[i]->topLevelItem();
        if (drawn.contains(top))
            continue;
        drawn.insert(top);
        QGraphicsScene::drawItems(painter, 1, &top, &options[i], widget);
    }
}
