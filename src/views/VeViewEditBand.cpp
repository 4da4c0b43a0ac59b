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
    const QGraphicsItem *level = m_CurGroup;
    const QRectF area = path.boundingRect().adjusted(-0.1, -0.1, 0.1, 0.1);
    const QList<QGraphicsItem *> near = scene->items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem *graphicsItem : near) {
        if (graphicsItem->parentItem() != level || !graphicsItem->isEnabled() || !graphicsItem->isVisible())
            continue;
        VeItem *item = dynamic_cast<VeItem *>(graphicsItem);
        if (!item)
            continue;
        const QRectF r = item->sceneShapeRect(true);
        const bool inside = touch ? path.intersects(r)
                                        && item->collidesWithPath(item->mapFromScene(path), Qt::IntersectsItemShape)
                                  : path.contains(r);
        if (!inside)
            continue;
        old.remove(item);
        // A kept item is listed already.
        if (m_OldSelection.contains(item))
            continue;
        item->setSelected(true);
        m_Selection.append(item);
        m_SelShapeRect |= item->sceneShapeRect(false);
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
