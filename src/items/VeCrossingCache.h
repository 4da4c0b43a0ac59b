#ifndef VECROSSINGCACHE_H
#define VECROSSINGCACHE_H

#include "items/VeLineCrossings.h"

#include <QHash>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

class QGraphicsItem;
class QGraphicsScene;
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
    };
    bool isCurrent(const Entry &entry, const VeItem *item) const;
    void flush();
    void forgetAround(const QRectF &area);

    QGraphicsScene *m_Scene;
    QHash<const VeItem *, Entry> m_Entries;
    // The changed items and where they were before their change.
    QHash<const VeItem *, QRectF> m_Changed;
};

#endif
