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
    // The item's path (item coordinates) as drawn with its crossings: the path itself where
    // nothing crosses it. Kept with the crossings, so that a repaint maps nothing to the
    // scene and back, and the drawn pieces kept for the path stay valid.
    const QPainterPath &drawnPath(const VeItem *item, const QPainterPath &path);
    // The same, and whether the crossings cut the line and bridge a cut with a jump.
    const QPainterPath &drawnPath(const VeItem *item, const QPainterPath &path, bool *cut, bool *jumps);
    // The drawn path for a pen no wider than a device pixel on a raster device, `scale` device
    // pixels per item unit: each jump as a few straight pieces, since the toolkit's curves
    // cost more there than the jump's few pixels show.
    const QPainterPath &thinPath(const VeItem *item, const QPainterPath &path, double scale);
    // For a wider solid pen on a raster device: the area the pen covers along the drawn path
    // (item coordinates, the pen `width` units wide, flattened for `fineness` device pixels
    // per unit), which `filled` says; the drawn path itself where nothing cuts the line.
    // Filling the area kept costs a fraction of stroking the jumps and cut ends every time.
    const QPainterPath &wideOutline(const VeItem *item, const QPainterPath &path, const QPen &pen, double width,
                                    int fineness, bool *filled);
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
    struct Entry {
        QPainterPath line;
        int style;
        double size;
        bool printed;
        VeLineCrossings crossings;
        // What drawnPath was asked for and answered; an empty source for none.
        QPainterPath source;
        QTransform toScene;
        QPainterPath drawn;
        // What thinPath and wideOutline answered, for what; 0 for none yet.
        int flatSegments;
        QPainterPath flat;
        int areaFineness;
        double areaWidth;
        int areaStyle; // cap and join
        double areaMiter;
        QPainterPath area;
    };
    bool isCurrent(const Entry &entry, const VeItem *item) const;
    // The item's entry with its drawn path current.
    Entry &current(const VeItem *item, const QPainterPath &path);
    // The same, without a second lookup when it was the last one asked for.
    Entry &recent(const VeItem *item, const QPainterPath &path);
    void flush();
    void forgetAround(const QRectF &area);

    QGraphicsScene *m_Scene;
    QHash<const VeItem *, Entry> m_Entries;
    // The changed items and where they were before their change.
    QHash<const VeItem *, QRectF> m_Changed;
    // The entry current() answered last, until the entries change.
    Entry *m_Recent = nullptr;
    const VeItem *m_RecentItem = nullptr;
};

#endif
