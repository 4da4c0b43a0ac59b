// The rubber band over items: the items inside the band, or touched by it with Shift, are
// selected on top of the selection kept from the press.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QPainterPath>
#include <QRubberBand>

#include <algorithm>

namespace {

// What VeItem::sceneShapeRect(true) gives: a line still has an extent to be covered.
QRectF withMinimumExtent(QRectF rect)
{
    if (rect.width() < 0.1)
        rect.setWidth(0.1);
    if (rect.height() < 0.1)
        rect.setHeight(0.1);
    return rect;
}

// The band as the rectangle it is whenever the view maps it without turning it: every corner
// on the bounding box and every edge along an axis. Then rectangle tests answer for the path's.
bool isAxisRectangle(const QPainterPath &path, QRectF *rect)
{
    const QRectF box = path.boundingRect();
    const int n = path.elementCount();
    if (n < 4 || n > 5)
        return false;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPainterPath::Element next = path.elementAt((i + 1) % n);
        if (e.isCurveTo() || (e.x != box.left() && e.x != box.right()) || (e.y != box.top() && e.y != box.bottom())
            || (e.x != next.x && e.y != next.y))
            return false;
    }
    *rect = box;
    return true;
}

} // namespace

void VeViewEdit::bandSelectStep()
{
    const QRect band = QRect(m_PressPos, m_MousePos).normalized();
    m_RubberBand->setGeometry(band.translated(viewport()->mapTo(m_RubberBand->parentWidget(), QPoint(0, 0))));
    QPainterPath path;
    path.addPolygon(mapToScene(band));
    path.closeSubpath();
    addSelectionArea(path);
}

void VeViewEdit::addSelectionArea(const QPainterPath &path)
{
    if (!m_Page || !m_Editable)
        return;
    setView();
    VeGraphicsScene *scene = m_Page->scene();
    scene->invalidate(m_SelBoundRect, QGraphicsScene::AllLayers);
    ++m_LockCount;

    QSet<VeItem *> old(m_Selection.cbegin(), m_Selection.cend());
    m_Selection = QList<VeItem *>(m_OldSelection.cbegin(), m_OldSelection.cend());
    std::stable_sort(m_Selection.begin(), m_Selection.end(), zValueLessThan);
    m_SelShapeRect = m_OldShapeRect;
    m_SelBoundRect = m_OldBoundRect;
    m_Origin = QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF);
    m_OriginState = Ve::OriginFree;

    // The candidates are the open group's members or the page's top-level items; the scene's
    // index gives those near the band, so a step does not walk the whole drawing. The margin
    // keeps items whose extent the shape rectangle's minimum widens.
    const bool touch = m_Flags & Ve::FlagShift;
    QRectF box;
    const bool rectangular = isAxisRectangle(path, &box);
    const QGraphicsItem *level = m_CurGroup;
    const QRectF area = path.boundingRect().adjusted(-0.1, -0.1, 0.1, 0.1);
    const QList<QGraphicsItem *> near = scene->items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem *graphicsItem : near) {
        if (graphicsItem->parentItem() != level || !graphicsItem->isEnabled() || !graphicsItem->isVisible())
            continue;
        VeItem *item = dynamic_cast<VeItem *>(graphicsItem);
        if (!item)
            continue;
        // The shape rectangle once: with the item's minimum extent it is tested, as it is united.
        const QRectF shape = item->sceneShapeRect(false);
        const QRectF r = withMinimumExtent(shape);
        const bool covered = rectangular ? (touch ? box.intersects(r) : box.contains(r))
                                         : (touch ? path.intersects(r) : path.contains(r));
        const bool inside =
            covered && (!touch || item->collidesWithPath(item->mapFromScene(path), Qt::IntersectsItemShape));
        if (!inside)
            continue;
        old.remove(item);
        // A kept item is listed already.
        if (m_OldSelection.contains(item))
            continue;
        item->setSelected(true);
        m_Selection.append(item);
        m_SelShapeRect |= shape;
        m_SelBoundRect |= item->sceneBoundingRect();
    }
    for (VeItem *item : qAsConst(old)) {
        if (!m_OldSelection.contains(item))
            item->setSelected(false);
    }

    --m_LockCount;
    scene->invalidate(m_SelBoundRect, QGraphicsScene::AllLayers);
    clearView();
}
