#include "items/VeCrossingCache.h"

#include "items/VeItem.h"
#include "model/VeCrossingProps.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QGraphicsScene>
#include <QPainterPathStroker>
#include <QPen>

#include <array>
#include <cmath>

bool VeCrossingCache::sm_RasterShortcuts = true;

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
    Entry entry{line, props.style, props.size, !VeItem::sm_ViewEdit, VeLineCrossings(item, line)};
    return m_Entries.insert(item, entry)->crossings;
}

VeCrossingCache::Entry &VeCrossingCache::entry(const VeItem *item, const QPainterPath &path)
{
    flush();
    const QTransform toScene = item->sceneTransform();
    auto it = m_Entries.find(item);
    // The item's own path shares its data with the source kept: no element is compared.
    if (it != m_Entries.end() && isCurrent(*it, item) && !it->source.isEmpty() && it->toScene == toScene
        && it->source == path)
        return *it;
    bool invertible = false;
    const QTransform toItem = toScene.inverted(&invertible);
    const QPainterPath line = toScene.map(path);
    if (it == m_Entries.end() || !isCurrent(*it, item) || it->line != line) {
        const VeCrossingProps &props = item->page()->m_Props.crossing;
        it = m_Entries.insert(item, {line, props.style, props.size, !VeItem::sm_ViewEdit, VeLineCrossings(item, line)});
    }
    it->source = path;
    it->toScene = toScene;
    it->drawn = it->crossings.isEmpty() || !invertible ? path : toItem.map(it->crossings.path());
    it->flatSegments = 0;
    it->flat = QPainterPath();
    it->areaFineness = 0;
    it->area = QPainterPath();
    return *it;
}

namespace {

// Straight pieces for a jump whose radius is this many device pixels, each within half a
// pixel of the arc, the toolkit's own tolerance for flattening curves; 0 where the arc
// itself is drawn.
int jumpSegments(double radius)
{
    static const std::array<double, 7> largest = [] {
        std::array<double, 7> radii{};
        for (size_t i = 0; i < radii.size(); ++i)
            radii[i] = 0.5 / (1 - std::cos(M_PI / (2 * (i + 2))));
        return radii;
    }();
    for (size_t i = 0; i < largest.size(); ++i) {
        if (radius <= largest[i])
            return int(i) + 2;
    }
    return 0;
}

} // namespace

const QPainterPath &VeCrossingCache::thinPath(Entry &entry, double scale)
{
    if (!entry.isCut() || entry.crossings.jumps().isEmpty())
        return entry.drawn;
    // The jumps' radius is in scene units.
    const double perScene = scale / std::sqrt(std::fabs(entry.toScene.determinant()));
    const int segments = jumpSegments(entry.crossings.jumps().first().radius * perScene);
    if (segments == 0)
        return entry.drawn;
    if (entry.flatSegments != segments) {
        entry.flat = entry.toScene.inverted().map(entry.crossings.flattenedPath(segments));
        entry.flatSegments = segments;
    }
    return entry.flat;
}

const QPainterPath &VeCrossingCache::wideOutline(Entry &entry, const QPen &pen, double width, int fineness)
{
    const int style = pen.capStyle() | pen.joinStyle();
    if (entry.areaFineness != fineness || entry.areaWidth != width || entry.areaStyle != style
        || entry.areaMiter != pen.miterLimit()) {
        // The toolkit's simplification flattens curves to half a unit: it works on the path
        // magnified, so that the edges stay within a quarter of a device pixel.
        const QTransform up = QTransform::fromScale(fineness, fineness);
        QPainterPathStroker stroker;
        stroker.setWidth(width * fineness);
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        stroker.setMiterLimit(pen.miterLimit());
        entry.area = up.inverted().map(stroker.createStroke(up.map(entry.drawn)).simplified());
        entry.areaFineness = fineness;
        entry.areaWidth = width;
        entry.areaStyle = style;
        entry.areaMiter = pen.miterLimit();
    }
    return entry.area;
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
