#include "items/VeItemShape.h"

#include "app/VeIcons.h"
#include "core/VePenMarks.h"
#include "items/VeCrossingCache.h"
#include "items/VeLineCrossings.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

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

namespace {

// Device pixels per item unit, on a raster device while painting for the screen or an image
// with a transform that keeps angles; 0 elsewhere, where the crossings are drawn as they are.
double rasterScale(QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (VeItem::sm_PaintMode != VeItem::PaintScreen || !engine || engine->type() != QPaintEngine::Raster
        || Ve::paintedPixelRatio(painter) != 1.0)
        return 0.0;
    const QTransform t = painter->deviceTransform();
    const double x = std::hypot(t.m11(), t.m12());
    const double y = std::hypot(t.m21(), t.m22());
    if (t.type() > QTransform::TxRotate || !qFuzzyCompare(x, y) || !std::isfinite(x) || x <= 0.0)
        return 0.0;
    return x;
}

} // namespace

// The toolkit's raster engine strokes a jump's curves and a cut's caps at a cost well beyond
// the few pixels they cover. A pen no wider than a device pixel draws each jump as a few
// straight pieces; a wider solid pen that leaves antialiasing to the painter fills the area
// of its stroke, kept with the line's crossings. Lines that nothing cuts are drawn as they
// always are.
void VeItemShape::drawCrossedLine(QPainter *painter, VeCrossingCache &cache, const QPainterPath &path) const
{
    QPen *pen = foregroundPen();
    QPen *bkPen = backgroundPen();
    VeCrossingCache::Entry &entry = cache.entry(this, path);
    const bool shortcut = entry.isCut() && pen && !bkPen && VeCrossingCache::sm_RasterShortcuts;
    const double scale = shortcut ? rasterScale(painter) : 0.0;
    double width = 0.0;
    if (scale > 0.0)
        width = pen->isCosmetic() ? std::max(1.0, pen->widthF()) : pen->widthF() * scale;
    // A thin pen strokes the straight pieces of a gap as cheaply as the line.
    if (scale <= 0.0 || (width <= 1.0 && entry.crossings.jumps().isEmpty())) {
        drawPath(painter, entry.drawn, pen, bkPen, nullptr, nullptr);
        return;
    }
    if (width <= 1.0) {
        drawPath(painter, VeCrossingCache::thinPath(entry, scale), pen, nullptr, nullptr, nullptr);
        return;
    }
    int antialiasing = m_Pen ? m_Pen->antialiasing() : VePen().antialiasing();
    if (pen->widthF() < 1.0)
        antialiasing = VePen::AntialiasingAlways;
    // Beyond four pixels per unit few lines are in sight, and a stroke costs little.
    const bool fills = pen->style() == Qt::SolidLine && antialiasing == VePen::AntialiasingAlways && scale <= 4.0
        && !(viewFlags() & Ve::FlagHinting);
    if (!fills) {
        drawPath(painter, entry.drawn, pen, nullptr, nullptr, nullptr);
        return;
    }
    const int fineness = std::max(1, int(std::exp2(std::ceil(std::log2(2 * scale)))));
    const QPainterPath &area = VeCrossingCache::wideOutline(entry, *pen, width / scale, fineness);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen->brush());
    VeDrawnPieces::drawOutline(painter, area);
}

// Marks and crossings are computed in scene units, so an item's own scaling never changes
// their size.
void VeItemShape::drawMarkedLine(QPainter *painter, const QPainterPath &path) const
{
    // A line without marks is drawn as the cache keeps it: it comes here for its crossings,
    // and where none apply the cache hands its own path back.
    VeCrossingCache *cache = VeCrossingCache::usable() ? VeCrossingCache::of(this) : nullptr;
    if (cache && !hasLineMarks()) {
        drawCrossedLine(painter, *cache, path);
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
