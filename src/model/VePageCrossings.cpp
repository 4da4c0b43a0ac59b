/*
 * Makes the lines follow a new crossing size, including lines inside groups, after the stale
 * crossing cache has been emptied.
 */
#include "model/VePage.h"

#include "items/VeCrossingCache.h"
#include "items/VeItemPolygon.h"
#include "model/VeGraphicsScene.h"

void VePage::crossingsChanged()
{
    if (!m_Scene)
        return;
    m_Scene->crossingCache().clear();
    for (QGraphicsItem *item : m_Scene->items()) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(item))
            line->marginChanged();
    }
    m_Scene->update();
}
