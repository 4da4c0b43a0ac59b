#include "views/VeViewEdit.h"

#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "core/VeGeometry.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRadialGradient>
#include <QVector>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Bits of Ve::transformStates used while painting.
constexpr int SHOW_TRANSFORM_RECT = 16;

// Below this spacing, in view pixels, grid lines would merge into a flat tone.
constexpr double GRID_MIN_PIXELS = 5.0;

QPen cosmeticPen(const QColor &color, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen pen(color, 1, Qt::SolidLine, cap, join);
    pen.setCosmetic(true);
    return pen;
}

QRect lineRect(const QLine &line)
{
    return QRect(line.p1(), line.p2()).normalized();
}

// Grid lines are one device pixel wide and axis-parallel: filled as rectangles they cost one
// span per line and row instead of one per pixel, and cover the same pixels.
void fillGridLines(QPainter *painter, const QVector<QLine> &lines, const QColor &color)
{
    for (const QLine &line : lines)
        painter->fillRect(lineRect(line), color);
}

// One run of grid lines in one colour, filled in their order.
struct GridRun
{
    const QVector<QLine> *lines;
    QColor color;
};

// An unscaled painter on an image whose pixels blend as a premultiplied image's do: there a
// copied pixel is the pixel the same fill would have made.
bool copiesPixels(QPainter *painter)
{
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::floor(device.dx())
        || device.dy() != std::floor(device.dy()) || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage *>(target)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The run of the horizontal line on each row of the area, -1 for none; false where two lines
// share a row, which a copied strip would blend once instead of twice.
bool rowRuns(const std::vector<GridRun> &runs, const QRect &area, std::vector<int> &rows)
{
    rows.assign(size_t(area.height()), -1);
    for (size_t i = 0; i < runs.size(); ++i) {
        for (const QLine &line : *runs[i].lines) {
            const int y = line.y1() - area.top();
            if (line.dy() != 0 || y < 0 || y >= area.height())
                continue;
            if (rows[size_t(y)] != -1)
                return false;
            rows[size_t(y)] = int(i);
        }
    }
    return true;
}

// One row of the area on the white page with its lines filled as they would be there, in
// their order: the vertical lines, and the horizontal one of the given run (-1: none).
QImage gridStrip(const std::vector<GridRun> &runs, const QRect &area, int run)
{
    QImage image(area.width(), 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(-area.left(), -area.top());
    const QRect row(area.left(), area.top(), area.width(), 1);
    for (size_t i = 0; i < runs.size(); ++i) {
        // The horizontal lines of a run all come before its vertical ones and span the same
        // columns: the one on the row is filled as the first of them.
        bool rowFilled = false;
        for (const QLine &line : *runs[i].lines) {
            const bool horizontal = line.dy() == 0;
            if (horizontal && (int(i) != run || rowFilled))
                continue;
            rowFilled = rowFilled || horizontal;
            const QRect rect = lineRect(line);
            p.fillRect(QRect(rect.left(), area.top(), horizontal ? rect.width() : 1, 1) & row, runs[i].color);
        }
    }
    p.end();
    // All pixels are opaque: as such they are copied, not blended.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where the grid lies on the white page, its rows are copied from strips one pixel high:
// filled one by one, each vertical line costs a call per row of pixels. Every pixel ends as
// the fills would leave it; false where that cannot be sure.
bool fillGridOnWhite(QPainter *painter, const std::vector<GridRun> &runs, const QRect &clip)
{
    if (!copiesPixels(painter))
        return false;
    QRect area;
    for (const GridRun &run : runs) {
        for (const QLine &line : *run.lines)
            area |= lineRect(line);
    }
    area &= clip;
    if (area.isEmpty())
        return true;
    std::vector<int> rows;
    if (!rowRuns(runs, area, rows))
        return false;
    std::vector<QImage> strips;
    for (int run = -1; run < int(runs.size()); ++run)
        strips.push_back(gridStrip(runs, area, run));
    // The plain rows are copied many at a time from a block of them.
    constexpr int BLOCK = 32;
    QImage block(area.width(), BLOCK, QImage::Format_RGB32);
    for (int y = 0; y < BLOCK; ++y)
        std::memcpy(block.scanLine(y), strips[0].constScanLine(0), size_t(strips[0].bytesPerLine()));
    int y = 0;
    while (y < area.height()) {
        const int run = rows[size_t(y)];
        if (run != -1) {
            painter->drawImage(area.left(), area.top() + y, strips[size_t(run + 1)]);
            ++y;
            continue;
        }
        int end = y;
        while (end < area.height() && end - y < BLOCK && rows[size_t(end)] == -1)
            ++end;
        painter->drawImage(QPoint(area.left(), area.top() + y), block, QRect(0, 0, area.width(), end - y));
        y = end;
    }
    return true;
}

QPen dashPen(const QColor &color)
{
    QPen pen(color, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setCosmetic(true);
    pen.setDashPattern({1.0, 2.0});
    return pen;
}

QColor withLightness(const QColor &color, int lightness)
{
    int h = 0;
    int s = 0;
    int l = 0;
    color.getHsl(&h, &s, &l);
    return QColor::fromHsl(h, s, qBound(0, lightness, 255));
}

int lightnessOf(const QColor &color)
{
    int h = 0;
    int s = 0;
    int l = 0;
    color.getHsl(&h, &s, &l);
    return l;
}

// Thin lines between the major ones: lighter, less so the lighter the grid already is.
QColor minorGridColor(const QColor &color)
{
    const QColor c = color.toRgb();
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
        return QColor(Qt::gray);
    const int l = lightnessOf(c);
    if (l >= 231)
        return withLightness(c, l);
    if (l >= 201)
        return withLightness(c, l + 5);
    if (l >= 151)
        return withLightness(c, l + 20);
    return withLightness(c, l + 60);
}

QColor majorGridColor(const QColor &color)
{
    const QColor c = color.toRgb();
    const int l = lightnessOf(c);
    if (l >= 201)
        return withLightness(c, l - 10);
    if (l >= 151)
        return withLightness(c, l - 20);
    if (l >= 51)
        return withLightness(c, l - 40);
    return withLightness(c, l);
}

// The selection mark of one item, a small square around its view pixel, drawn once for the
// screen's pixel ratio: a repaint of a large selection places copies of it.
const int MARK_ORIGIN = 3;

const QImage &selectionMarkImage(qreal ratio)
{
    static QImage mark;
    if (mark.isNull() || mark.devicePixelRatioF() != ratio) {
        const int side = 2 * MARK_ORIGIN + 1;
        mark = QImage(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        painter.setTransform(QTransform::fromTranslate(0.5, 0.5));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::blue);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(MARK_ORIGIN - 2, MARK_ORIGIN - 2), QPoint(MARK_ORIGIN + 1, MARK_ORIGIN + 1)));
    }
    return mark;
}

// Marks and frames are drawn in device pixels, on pixel centres.
class DeviceSetup
{
public:
    explicit DeviceSetup(QPainter *painter) : m_Painter(painter), m_Saved(painter->transform())
    {
        painter->setTransform(QTransform::fromTranslate(0.5, 0.5));
        painter->setRenderHint(QPainter::Antialiasing, true);
    }
    ~DeviceSetup() { m_Painter->setTransform(m_Saved); }

private:
    QPainter *m_Painter;
    QTransform m_Saved;
};

} // namespace

QPoint VeViewEdit::devicePixel(const QPointF &p) const
{
    return snapToViewPixel(p, false);
}

QRect VeViewEdit::pageDeviceClip() const
{
    const QSizeF size = pageSize();
    const QRect r(devicePixel(QPointF(0, 0)), devicePixel(QPointF(size.width(), size.height())));
    return r.normalized().adjusted(1, 1, -1, -1);
}

void VeViewEdit::drawGrid(QPainter *painter, const QRectF &exposed, bool onWhitePage) const
{
    if (!m_Page)
        return;
    const VeGridProps &grid = m_Page->m_Props.grid;
    const QSizeF base = grid.gridBase;
    double dx = grid.gridInterval.width();
    double dy = grid.gridInterval.height();
    int n = qMax(1, grid.docGrid);
    // A step that is not positive would never end the loops below.
    if (!(dx > 0.0) || !(dy > 0.0) || !(base.width() > 0.0) || !(base.height() > 0.0))
        return;
    const QPointF zero = mapFromScene(QPointF(0, 0));
    const auto pixels = [&](double x, double y) {
        return QLineF(zero, QPointF(mapFromScene(QPointF(x, y)))).length();
    };
    while (pixels(dx, 0) < GRID_MIN_PIXELS || pixels(0, dy) < GRID_MIN_PIXELS) {
        if (n <= 1)
            return;
        dx *= 2;
        dy *= 2;
        n /= 2;
    }

    const QTransform saved = painter->transform();
    painter->setTransform(QTransform());
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPen pen = cosmeticPen(grid.gridColor, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);

    const QSizeF size = pageSize();
    const double left = qMax(exposed.left() - 1, -1.0);
    const double top = qMax(exposed.top() - 1, -1.0);
    const double right = qMin(exposed.right() + 1, size.width() + 1);
    const double bottom = qMin(exposed.bottom() + 1, size.height() + 1);

    const auto firstLine = [](double origin, double low, double baseStep, double step) {
        double v = origin;
        // Whole steps at once: a far origin must not keep the loops busy.
        if (v <= low)
            v += std::ceil((low - v) / baseStep) * baseStep;
        while (v <= low)
            v += baseStep;
        if (v > low + step)
            v -= std::ceil((v - low - step) / baseStep) * baseStep;
        while (v > low + step)
            v -= baseStep;
        return v;
    };
    const double x0 = firstLine(grid.gridOrigin.x(), left, base.width(), dx);
    const double y0 = firstLine(grid.gridOrigin.y(), top, base.height(), dy);

    if (grid.gridType == 1 || grid.gridType == 2) {
        const bool crosses = grid.gridType == 2;
        QVector<QPoint> points;
        QVector<QLine> lines;
        if (crosses)
            lines.reserve(150000);
        else
            points.reserve(150000);
        for (double y = y0; y <= bottom; y += dy) {
            for (double x = x0; x <= right; x += dx) {
                const QPoint p = devicePixel(QPointF(x, y));
                if (crosses) {
                    lines.append(QLine(p.x() - 1, p.y(), p.x() + 1, p.y()));
                    lines.append(QLine(p.x(), p.y() - 1, p.x(), p.y() + 1));
                } else {
                    points.append(p);
                }
            }
        }
        if (crosses) {
            painter->setClipRect(pageDeviceClip());
            painter->drawLines(lines);
            painter->setClipping(false);
        } else {
            painter->drawPoints(points.constData(), points.size());
        }
    } else {
        QVector<QLine> minor;
        QVector<QLine> major;
        minor.reserve(1000);
        major.reserve(1000);
        const int pxLeft = devicePixel(QPointF(left, 0)).x();
        const int pxRight = devicePixel(QPointF(right, 0)).x();
        const int pxTop = devicePixel(QPointF(0, top)).y();
        const int pxBottom = devicePixel(QPointF(0, bottom)).y();
        // The counters start at n, so the first line lies on the base grid.
        int counter = n;
        for (double y = y0; y <= bottom; y += dy, ++counter) {
            const int py = devicePixel(QPointF(0, y)).y();
            (counter % n == 0 ? major : minor).append(QLine(pxLeft, py, pxRight, py));
        }
        counter = n;
        for (double x = x0; x <= right; x += dx, ++counter) {
            const int px = devicePixel(QPointF(x, 0)).x();
            (counter % n == 0 ? major : minor).append(QLine(px, pxTop, px, pxBottom));
        }
        const QRect clip = pageDeviceClip();
        painter->setClipRect(clip);
        std::vector<GridRun> runs;
        if (n == 1)
            runs = {{&major, grid.gridColor}};
        else
            runs = {{&minor, minorGridColor(grid.gridColor)}, {&major, majorGridColor(grid.gridColor)}};
        if (!onWhitePage || !fillGridOnWhite(painter, runs, clip)) {
            for (const GridRun &run : runs)
                fillGridLines(painter, *run.lines, run.color);
        }
        painter->setClipping(false);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setTransform(saved);
}

void VeViewEdit::drawOrigin(QPainter *painter, const QPointF &p) const
{
    if (!m_Editable)
        return;
    const DeviceSetup setup(painter);
    const QPoint c = devicePixel(p);
    const int o = Ve::SIZE_ORIGIN - 2;
    const int s = Ve::SIZE_SELRECT;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawRect(QRect(QPoint(c.x() - o, c.y() - o), QPoint(c.x() + o, c.y() + o)));
    painter->setPen(Qt::red);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(c.x() - s, c.y() - s, 2 * s - 1, 2 * s - 1));
    painter->drawLine(c.x(), c.y() - Ve::SIZE_ORIGIN, c.x(), c.y() + Ve::SIZE_ORIGIN);
    painter->drawLine(c.x() - Ve::SIZE_ORIGIN, c.y(), c.x() + Ve::SIZE_ORIGIN, c.y());
}

void VeViewEdit::drawSelRect(QPainter *painter, const QRectF &rect, const QColor &color) const
{
    const QPolygonF polygon({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()});
    drawSelRect(painter, polygon, color, false);
}

void VeViewEdit::drawSelRect(QPainter *painter, const QPolygonF &polygon, const QColor &color, bool opaque) const
{
    if (!m_Editable)
        return;
    const QPolygonF poly = Ve::normalizePolygon(snapToPixel(polygon, true));
    const QRectF bounds = poly.boundingRect();
    if (bounds.width() > 2 && bounds.height() > 2 && poly.size() > 3) {
        painter->setRenderHint(QPainter::Antialiasing, Ve::isRectRotated(poly));
        painter->setBrush(Qt::NoBrush);
        if (opaque) {
            painter->setBackgroundMode(Qt::OpaqueMode);
            painter->setBackground(Qt::white);
        } else {
            painter->setBackgroundMode(Qt::TransparentMode);
        }
        painter->setPen(dashPen(color));
        painter->drawPolyline(poly);
        painter->setBackgroundMode(Qt::TransparentMode);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void VeViewEdit::drawRotateMarks(QPainter *painter, const QPointF &origin, const QPointF &rotatePoint) const
{
    if (!m_Editable)
        return;
    const QTransform saved = painter->transform();
    painter->setTransform(QTransform());
    const QPoint o = devicePixel(origin);
    const QPoint r = devicePixel(rotatePoint);
    painter->setRenderHint(QPainter::Antialiasing, o.x() != r.x() && o.y() != r.y());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(cosmeticPen(Qt::white, Qt::FlatCap, Qt::BevelJoin));
    painter->drawLine(o, r);
    painter->setPen(dashPen(Qt::red));
    painter->drawLine(o, r);

    QRadialGradient gradient(0.75, 0.25, 1.0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 175, 175));
    gradient.setColorAt(1, QColor(255, 0, 0));
    painter->setBrush(gradient);
    painter->setPen(Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int a = Ve::SIZE_ORIGIN + 1;
    painter->drawEllipse(QRect(QPoint(r.x() - a, r.y() - a), QPoint(r.x() + Ve::SIZE_ORIGIN, r.y() + Ve::SIZE_ORIGIN)));
    painter->setTransform(saved);
}

void VeViewEdit::drawItemsSelection(QPainter *painter) const
{
    QVector<QPoint> centres;
    centres.reserve(m_Selection.size());
    for (const VeItem *item : m_Selection)
        centres.append(item->selectionMarkCentre());
    drawSelectionMarks(painter, centres);
}

void VeViewEdit::drawSelectionMarks(QPainter *painter, const QVector<QPoint> &centres) const
{
    const QImage &mark = selectionMarkImage(painter->device()->devicePixelRatioF());
    const QTransform saved = painter->transform();
    painter->setTransform(QTransform());
    const QPoint origin(MARK_ORIGIN, MARK_ORIGIN);
    for (const QPoint &centre : centres)
        painter->drawImage(centre - origin, mark);
    painter->setTransform(saved);
}

void VeViewEdit::drawItemsNodes(QPainter *painter) const
{
    const DeviceSetup setup(painter);
    for (const VeItem *item : m_Selection)
        item->paintNodes(painter);
}

void VeViewEdit::drawItemTransformRect(QPainter *painter, const VeItem *item) const
{
    if (!m_Editable || !item)
        return;
    const bool drawingTool = m_ToolState >= Ve::ToolNode && m_ToolState <= Ve::ToolPicture;
    // Asked for every painted selected item: a search of the list would make a repaint of a
    // large selection quadratic. The list holds the selected items of the open level.
    const bool only = m_Selection.size() == 1 && m_Selection.first() == item;
    const bool selected =
        only || (item->isSelected() && item->parentItem() == static_cast<const QGraphicsItem *>(m_CurGroup));
    if (!(drawingTool && selected) && !only)
        return;
    const QTransform saved = painter->transform();
    painter->setTransform(m_PaintTransform);
    if ((m_ToolState == Ve::ToolSelect && (Ve::transformStates & SHOW_TRANSFORM_RECT)) || drawingTool
        || !item->hasPen())
        drawSelRect(painter, m_SelTransRect, Qt::black, true);
    else
        drawSelRect(painter, QPolygonF(m_SelShapeRect), Qt::black, true);
    painter->setTransform(saved);
}

void VeViewEdit::drawItemsSelectionRect(QPainter *painter, const QColor &color)
{
    if (m_Editable && m_Selection.size() > 1)
        drawSelRect(painter, m_SelShapeRect, color);
}

void VeViewEdit::drawScaleMarks(QPainter *painter) const
{
    const QList<QPolygonF> marks = getScaleRects(Ve::SIZE_SCALERECT, Ve::DELTA_SCALERECT);
    if (marks.isEmpty() || !m_Editable)
        return;
    const DeviceSetup setup(painter);
    painter->setPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(QColor(0, 255, 0));
    const bool round = (Ve::transformStates & SHOW_TRANSFORM_RECT) && Ve::isRectRotated(marks.first());
    const int h = Ve::SIZE_SCALERECT / 2;
    for (const QPolygonF &mark : marks) {
        if (round) {
            const QPointF c = (mark.at(0) + mark.at(2)) / 2 - QPointF(h, h);
            painter->drawEllipse(QRectF(c, QSizeF(2 * h, 2 * h)));
        } else {
            painter->drawPolygon(mark, Qt::OddEvenFill);
        }
    }
}

void VeViewEdit::drawShearMarks(QPainter *painter) const
{
    const QList<QPolygonF> marks = getShearRects(Ve::SIZE_SHEARRECT, Ve::DELTA_SHEARRECT);
    if (marks.isEmpty() || !m_Editable)
        return;
    const DeviceSetup setup(painter);
    painter->setPen(QPen(Qt::darkYellow, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(QColor(255, 255, 0));
    for (const QPolygonF &mark : marks) {
        painter->drawPolygon(mark, Qt::OddEvenFill);
        painter->drawLine(mark.at(0), mark.at(2));
    }
}
