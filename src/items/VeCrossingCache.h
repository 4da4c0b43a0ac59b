#ifndef VECROSSINGCACHE_H
#define VECROSSINGCACHE_H

#include "items/VeLineCrossings.h"

#include <QHash>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

class QGraphicsItem;
class QGraphicsScene;
class QPen;
class VeItem;

// The crossings of a scene's lines, computed once and kept until something that can change
// them changes: a line's own line, its page's crossing setting, or a line near it. A line
// that changes (moves, is edited, raised, hidden, added or removed) is only noted; before the
// next answer, every line whose crossings it can touch, near where it was and near where it
// is, forgets its own. Finding the lines that cross is the dear part of a repaint.
class VeCrossingCache
{
public:
    explicit VeCrossingCache(QGraphicsScene *scene);

    // The crossings of the line of the item (scene coordinates), as VeLineCrossings computes
    // them.
    const VeLineCrossings &crossings(const VeItem *item, const QPainterPath &line);
    // What the cache keeps of one line; valid until the cache is asked or told again.
    struct Entry {
        QPainterPath line;
        int style = 0;
        double size = 0.0;
        bool printed = false;
        VeLineCrossings crossings;
        // What drawnPath was asked for and answered; an empty source for none.
        QPainterPath source{};
        QTransform toScene{};
        QPainterPath drawn{};
        // What thinPath and wideOutline answered, for what; 0 for none yet.
        int flatSegments = 0;
        QPainterPath flat{};
        int areaFineness = 0;
        double areaWidth = 0.0;
        int areaStyle = 0; // cap and join
        double areaMiter = 0.0;
        QPainterPath area{};

        // Whether the crossings cut the line, which `drawn` then shows.
        bool isCut() const { return !crossings.isEmpty() && toScene.isInvertible(); }
    };
    // The item's entry with `drawn`, its path (item coordinates) as drawn with its crossings:
    // the path itself where nothing crosses it. Kept with the crossings, so that a repaint
    // maps nothing to the scene and back, and the drawn pieces kept for the path stay valid.
    Entry &entry(const VeItem *item, const QPainterPath &path);
    // The drawn path of a cut line for a pen no wider than a device pixel on a raster device,
    // `scale` device pixels per item unit: each jump as a few straight pieces, since the
    // toolkit's curves cost more there than the jump's few pixels show.
    static const QPainterPath &thinPath(Entry &entry, double scale);
    // The area a wider solid pen covers along the drawn path of a cut line on a raster device
    // (item coordinates, the pen `width` units wide, flattened for `fineness` device pixels
    // per unit). Filling it costs a fraction of stroking the jumps and cut ends every time.
    static const QPainterPath &wideOutline(Entry &entry, const QPen &pen, double width, int fineness);
    // The item changed in a way that may change its neighbours' crossings.
    void changed(const VeItem *item);
    // The item leaves the scene: its neighbours forget now, while the index still has it.
    void removed(const VeItem *item);
    // Everything forgets, as after a change of the page's crossing setting.
    void clear();

    // The cache of the item's scene; none outside a page's scene and while the scene goes.
    static VeCrossingCache *of(const QGraphicsItem *item);
    // The item and the lines within it are about to change, or have come into the scene.
    static void noteChange(const QGraphicsItem *item);

    // Whether an answer may come from the cache: not while only the selection is drawn.
    static bool usable();

    // Whether a raster device gets the thin and wide pens' cheaper forms of a cut line; off,
    // every cut line is stroked as the vector outputs draw it.
    static bool sm_RasterShortcuts;

private:
    bool isCurrent(const Entry &entry, const VeItem *item) const;
    void flush();
    void forgetAround(const QRectF &area);

    QGraphicsScene *m_Scene;
    QHash<const VeItem *, Entry> m_Entries;
    // The changed items and where they were before their change.
    QHash<const VeItem *, QRectF> m_Changed;
};

#endif
