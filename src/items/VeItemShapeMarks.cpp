#include "items/VeItemShape.h"

#include "core/VePenMarks.h"
#include "items/VeCrossingCache.h"
#include "items/VeLineCrossings.h"

#include <QPainter>

// The crossings come from the scene's cache where it may answer.
QPainterPath VeItemShape::crossedLine(const QPainterPath &line) const
{
    if (!VeLineCrossings::applies(this))
        return line;
    VeCrossingCache *cache = VeCrossingCache::usable() ? VeCrossingCache::of(this) : nullptr;
    if (cache) {
        const VeLineCrossings &crossings = cache->crossings(this, line);
        return crossings.isEmpty() ? line : crossings.path();
    }
    const VeLineCrossings crossings(this, line);
    return crossings.isEmpty() ? line : crossings.path();
}

// Marks and crossings are computed in scene units, so an item's own scaling never changes
// their size.
void VeItemShape::drawMarkedLine(QPainter *painter, const QPainterPath &path) const
{
    // A line without marks is drawn as the cache keeps it: it comes here for its crossings,
    // and where none apply the cache hands its own path back.
    VeCrossingCache *cache = VeCrossingCache::usable() ? VeCrossingCache::of(this) : nullptr;
    if (cache && !hasLineMarks()) {
        drawPath(painter, cache->drawnPath(this, path), true, false);
        return;
    }
    const QTransform toScene = sceneTransform();
    bool invertible = false;
    const QTransform toItem = toScene.inverted(&invertible);
    if (!invertible) {
        drawPath(painter, path, true, false);
        return;
    }
    const VePenMarks marks(*m_Pen, toScene.map(path));
    drawPath(painter, toItem.map(crossedLine(marks.line())), true, false);
    if (marks.isEmpty())
        return;
    QPen *pen = foregroundPen();
    if (!pen)
        return;
    painter->setBackgroundMode(Qt::TransparentMode);
    if (sm_View && (sm_Outline || !inActiveGroup())) {
        painter->setPen(*pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(toItem.map(marks.outline()));
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_Pen->color());
    painter->drawPath(toItem.map(marks.area(*m_Pen)));
}
