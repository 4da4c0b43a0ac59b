// Painting of items, pixel hinting and the scene queries.
#include "items/VeItem.h"

#include "core/VeFont.h"
#include "core/VeTypes.h"
#include "model/VeLayer.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// A segment counts as axis-parallel when its ends differ by less than this in x or y.
constexpr double AXIS_TOLERANCE = 0.1;

// Only one coordinate has to agree, and the comparison is strict: (0, 0) to (50, 0.05) passes, (0,
// 0) to (50, 0.1) does not. A segment shorter than the tolerance in x or y passes in whatever
// direction it runs.
bool axisParallel(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < AXIS_TOLERANCE || qAbs(a.y() - b.y()) < AXIS_TOLERANCE;
}

} // namespace

// During a snap query the test widens to the upright scene box around boundingRect(), margins
// included, so a point beside a rotated shape can count as inside. Otherwise Qt's test against
// shape() decides.
bool VeItem::contains(const QPointF &point) const
{
    if (viewFlags() & Ve::FlagSnapQuery)
        return sceneTransform().mapRect(boundingRect()).contains(mapToScene(point));
    return QGraphicsItem::contains(point);
}

// ---- scene queries ----

QRectF VeItem::sceneShapeRect(bool exact) const
{
    // The shape itself is mapped, not its local rectangle, so a rotated item gets a box that fits
    // its outline instead of one around its turned corners.
    QRectF rect = sceneTransform().map(transformShape()).boundingRect();
    if (exact) {
        // A vertical or horizontal line still has an extent to hit and to snap to.
        if (rect.width() < 0.1)
            rect.setWidth(0.1);
        if (rect.height() < 0.1)
            rect.setHeight(0.1);
    }
    return rect;
}

QPolygonF VeItem::sceneTransformRect() const
{
    // The corners are mapped one by one, so a rotated item yields a tilted quadrilateral. The
    // polygon is left open: the first corner is not repeated.
    const QRectF r = transformRect();
    return sceneTransform().map(QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft());
}

QPainterPath VeItem::sceneTransformShape() const
{
    return sceneTransform().map(transformShape());
}

QPointF VeItem::sceneCenter() const
{
    // This is the middle of the scene bounds, which for a rotated asymmetric shape differs from
    // the mapped middle of transformRect().
    return sceneTransform().map(transformShape()).boundingRect().center();
}

// ---- pixel hinting ----

QPointF VeItem::mapToPixel(const QPointF &p, bool centre) const
{
    if (!(viewFlags() & Ve::FlagHinting))
        return p;
    // Snapping works on scene points, hence the way to the scene and back; the result is again in
    // item coordinates.
    return mapFromScene(viewSnapToPixel(mapToScene(p), centre));
}

QPolygonF VeItem::mapToPixel(const QPolygonF &polygon, bool centre) const
{
    if (!(viewFlags() & Ve::FlagHinting))
        return polygon;
    QPolygonF result;
    result.reserve(polygon.size());
    for (const QPointF &p : polygon)
        result.append(mapFromScene(viewSnapToPixel(mapToScene(p), centre)));
    return result;
}

QPolygonF VeItem::mapToPixel(const QRectF &rect, bool centre) const
{
    // The first corner is repeated at the end so that the snapped outline is closed.
    const QPolygonF polygon = QPolygonF() << rect.topLeft() << rect.topRight() << rect.bottomRight()
                                          << rect.bottomLeft() << rect.topLeft();
    return mapToPixel(polygon, centre);
}

// Unlike the point and polygon versions, this one moves only the points of axis-parallel segments.
// Diagonal lines and curves keep their exact geometry unless they share a point with such a
// segment.
QPainterPath VeItem::mapToPixel(const QPainterPath &path, bool centre) const
{
    if (!(viewFlags() & Ve::FlagHinting))
        return path;
    const QTransform toScene = sceneTransform();
    const QTransform fromScene = toScene.inverted();
    auto snap = [&](const QPointF &scenePoint) {
        return fromScene.map(viewSnapToPixel(scenePoint, centre));
    };

    // The indices below count elements of the result, not of the source path: lineTo() drops a
    // line of no length, after which the two no longer agree.
    QPainterPath result;
    int startIndex = -1;       // the subpath's MoveTo in the result
    QPointF startScene;
    bool startSnapped = false;
    int lastIndex = -1;        // the element that holds the previous point
    QPointF previous;          // scene point of the previous element
    bool previousSnapped = false;

    // Start and end of a closed subpath stay one point.
    auto finishSubpath = [&]() {
        if (startIndex < 0 || lastIndex <= startIndex)
            return;
        const QPointF last = toScene.map(QPointF(result.elementAt(lastIndex)));
        if (qAbs(last.x() - startScene.x()) > 1e-12 || qAbs(last.y() - startScene.y()) > 1e-12)
            return;
        // The subpath began with an axis-parallel segment but came back on a diagonal one. For
        // (0.3, 0.3), (10.3, 0.3), (5, 8), (0.3, 0.3) the start has been snapped and the last
        // point has not, so the last point is snapped too.
        if (startSnapped) {
            const QPointF p = snap(last);
            result.setElementPositionAt(lastIndex, p.x(), p.y());
        } else if (previousSnapped) {
            const QPointF p = snap(startScene);
            result.setElementPositionAt(startIndex, p.x(), p.y());
        }
    };
    auto snapAt = [&](int index) {
        const QPointF p = snap(toScene.map(QPointF(result.elementAt(index))));
        result.setElementPositionAt(index, p.x(), p.y());
    };
    // A segment's start is the end of the one before it, so it may already be snapped; the flag
    // prevents a second move. If that point is the MoveTo, finishSubpath() has to know, hence
    // startSnapped.
    auto snapPrevious = [&]() {
        if (previousSnapped)
            return;
        snapAt(lastIndex);
        if (lastIndex == startIndex)
            startSnapped = true;
    };

    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF scenePoint = toScene.map(QPointF(e));
        if (e.isMoveTo()) {
            finishSubpath();
            result.moveTo(e);
            startIndex = lastIndex = result.elementCount() - 1;
            startScene = scenePoint;
            startSnapped = previousSnapped = false;
        } else if (e.isLineTo()) {
            // An unchanged element count means that the line was dropped. The bookkeeping must
            // then stay on the previous point, or lastIndex would no longer match it.
            const int before = result.elementCount();
            result.lineTo(e);
            if (result.elementCount() == before)
                continue;
            const int index = result.elementCount() - 1;
            bool snapped = false;
            // The previous point is kept in its unsnapped scene position, so earlier snapping does
            // not influence which segments count as parallel.
            if (axisParallel(previous, scenePoint)) {
                snapPrevious();
                snapAt(index);
                snapped = true;
            }
            lastIndex = index;
            previousSnapped = snapped;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF endScene = toScene.map(QPointF(end));
            result.cubicTo(e, c2, end);
            const int index = result.elementCount() - 1;
            bool snapped = false;
            // A curve is judged by its two end points alone. Its control points are snapped along
            // with them.
            if (axisParallel(previous, endScene)) {
                snapPrevious();
                snapAt(index - 2);
                snapAt(index - 1);
                snapAt(index);
                snapped = true;
            }
            // Skips the two data elements of the cubic. The continue below keeps the end point as
            // the previous point; falling through would store the first control point instead.
            i += 2;
            lastIndex = index;
            previousSnapped = snapped;
            previous = endScene;
            continue;
        }
        previous = scenePoint;
    }
    finishSubpath();
    return result;
}

// ---- bounding rectangles ----

void VeItem::adjustBoundingRect(QRectF &rect, double margin) const
{
    if (mustDrawLibraryInfo()) {
        QFont font(VeFont::defaultFamily());
        font.setPixelSize(13);
        // Widening by 1000 on both sides keeps the text centred under the item: x = 0 and width
        // 100 give a layout from -1000 to 1100, whose middle is still 50.
        const QRectF layout(rect.x() - 1000, rect.y() + rect.height() + 2.5, rect.width() + 2000, rect.height() + 1000);
        rect |= QFontMetricsF(font).boundingRect(layout, Qt::AlignHCenter | Qt::AlignTop, m_Props.info);
    }
    uniteTagLabel(rect);
    margin = qMax(margin, sm_ViewEdit ? editViewSelMargin() : 2.0);
    if (qAbs(margin) <= 1e-12)
        return;
    rect.adjust(-margin, -margin, margin, margin);
    // Thin items keep a repaint and hit area of at least the margin in the scene.
    const QTransform toScene = sceneTransform();
    QRectF scene = toScene.mapRect(rect);
    if (scene.width() >= margin && scene.height() >= margin)
        return;
    const QTransform t = transform();
    // Half the margin is added per side, converted to item units. With margin 2 and scale 0.1 a
    // width of 4 is 0.4 in the scene; growing by 10 per side makes it 24, or 2.4 in the scene. The
    // check on m11 avoids a division by zero.
    if (scene.width() < margin && qAbs(t.m11()) > 1e-12) {
        const double grow = 0.5 * margin / qAbs(t.m11());
        rect.adjust(-grow, 0, grow, 0);
        // Widening a rotated item also changes its scene height, so the box is measured again
        // before the height test.
        scene = toScene.mapRect(rect);
    }
    if (scene.height() < margin && qAbs(t.m22()) > 1e-12) {
        const double grow = 0.5 * margin / qAbs(t.m22());
        rect.adjust(0, -grow, 0, grow);
    }
}

// ---- the paint protocol ----

bool VeItem::testPaint() const
{
    // Outside the edit view an item without a layer, or on a layer that is not printable, is not
    // painted.
    if (!sm_ViewEdit) {
        const VeLayer *l = layer();
        if (!l || !l->m_Props.printable)
            return false;
    }
    if (sm_DrawSelectedOnly) {
        // A selected ancestor is enough, so the members of a selected group are painted with it.
        for (const QGraphicsItem *i = this; i; i = i->parentItem()) {
            if (i->isSelected())
                return true;
        }
        return false;
    }
    return true;
}

// Ends a paint() that passed testPaint() by resetting the static state shared between items, so
// that nothing carries over to the next one. The tag label is drawn before a changed opacity is
// reset, the library text after it.
void VeItem::donePaint(QPainter *painter)
{
    if (!m_Props.tag.isEmpty())
        drawTagLabel(painter);
    if (sm_OpacityChanged) {
        sm_OpacityChanged = false;
        painter->setOpacity(1.0);
    }
    sm_ChildOfGroup = true;
    sm_LayerGray = false;
    if (mustDrawLibraryInfo())
        drawLibraryInfo(painter);
}

// adjustBoundingRect() and donePaint() both ask this, so room is reserved under the same condition
// as the text is drawn.
bool VeItem::mustDrawLibraryInfo() const
{
    return !sm_ViewEdit && sm_View && !parentItem() && (m_Props.flags & VeItemProps::LibraryDescription)
           && !m_Props.info.isEmpty();
}
