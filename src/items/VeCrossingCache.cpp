#include "items/VeCrossingCache.h"

#include "items/VeItem.h"
#include "model/VeCrossingProps.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QGraphicsScene>

VeCrossingCache::VeCrossingCache(QGraphicsScene *scene)
    : m_Scene(scene)
{
}

// While the scene's base is destroyed, the cast fails: its items go without the cache.
VeCrossingCache *VeCrossingCache::of(const QGraphicsItem *item)
{
    auto *scene = qobject_cast<VeGraphicsScene *>(item->scene());
    return scene ? &scene->crossingCache() : nullptr;
}

void VeCrossingCache::noteChange(const QGraphicsItem *item)
{
    VeCrossingCache *cache = of(item);
    if (!cache || cache->m_Entries.isEmpty())
        return;
    if (item->type() == VeItem::TypePolygon)
        cache->changed(static_cast<const VeItem *>(item));
    // A group moves, turns or hides the lines within it.
    for (const QGraphicsItem *child : item->childItems())
        noteChange(child);
}

bool VeCrossingCache::usable()
{
    return !VeItem::sm_DrawSelectedOnly;
}

bool VeCrossingCache::isCurrent(const Entry &entry, const VeItem *item) const
{
    const VeCrossingProps &props = item->page()->m_Props.crossing;
    // Without an edit view painting, lines on unprinted layers take no part.
    const bool printed = !VeItem::sm_ViewEdit;
    return entry.style == props.style && entry.size == props.size && entry.printed == printed;
}

const VeLineCrossings &VeCrossingCache::crossings(const VeItem *item, const QPainterPath &line)
{
    flush();
    auto it = m_Entries.find(item);
    if (it != m_Entries.end() && isCurrent(*it, item) && it->line == line)
        return it->crossings;
    const VeCrossingProps &props = item->page()->m_Props.crossing;
    Entry entry{line, props.style, props.size, !VeItem::sm_ViewEdit, VeLineCrossings(item, line), {}, {}, {}};
    return m_Entries.insert(item, entry)->crossings;
}

const QPainterPath &VeCrossingCache::drawnPath(const VeItem *item, const QPainterPath &path)
{
    flush();
    const QTransform toScene = item->sceneTransform();
    auto it = m_Entries.find(item);
    // The item's own path shares its data with the source kept: no element is compared.
    if (it != m_Entries.end() && isCurrent(*it, item) && !it->source.isEmpty() && it->toScene == toScene
        && it->source == path)
        return it->drawn;
    bool invertible = false;
    const QTransform toItem = toScene.inverted(&invertible);
    const QPainterPath line = toScene.map(path);
    if (it == m_Entries.end() || !isCurrent(*it, item) || it->line != line) {
        const VeCrossingProps &props = item->page()->m_Props.crossing;
        it = m_Entries.insert(item, {line, props.style, props.size, !VeItem::sm_ViewEdit,
                                     VeLineCrossings(item, line), {}, {}, {}});
    }
    it->source = path;
    it->toScene = toScene;
    it->drawn = it->crossings.isEmpty() || !invertible ? path : toItem.map(it->crossings.path());
    return it->drawn;
}

void VeCrossingCache::changed(const VeItem *item)
{
    // Nothing computed yet, nothing to forget.
    if (m_Entries.isEmpty() || m_Changed.contains(item))
        return;
    // Noted before the change, while the item still covers where it was.
    m_Changed.insert(item, item->sceneBoundingRect());
}

void VeCrossingCache::removed(const VeItem *item)
{
    if (m_Entries.isEmpty())
        return;
    forgetAround(m_Changed.take(item));
    forgetAround(item->sceneBoundingRect());
    m_Entries.remove(item);
}

void VeCrossingCache::clear()
{
    m_Entries.clear();
    m_Changed.clear();
}

void VeCrossingCache::flush()
{
    for (auto it = m_Changed.cbegin(); it != m_Changed.cend(); ++it) {
        forgetAround(it.value());
        forgetAround(it.key()->sceneBoundingRect());
        m_Entries.remove(it.key());
    }
    m_Changed.clear();
}

void VeCrossingCache::forgetAround(const QRectF &area)
{
    if (area.isNull() || m_Entries.isEmpty())
        return;
    for (const QGraphicsItem *item : m_Scene->items(area, Qt::IntersectsItemBoundingRect))
        m_Entries.remove(static_cast<const VeItem *>(item));
}
