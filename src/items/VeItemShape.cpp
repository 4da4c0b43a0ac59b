#include "items/VeItemShape.h"

#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeCrossingCache.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

namespace {

// Below this width (device pixels) a solid pen gets square caps and miter joins: a line of
// one pixel looks crisp only with them.
constexpr double THIN_PEN = 1.1;
// Width that a raster image's pen keeps at least.
constexpr double RASTER_PEN_MIN = 0.4;

bool differs(double a, double b)
{
    return qAbs(a - b) > 1e-12 * qMax(qAbs(a), qAbs(b));
}

void squareThinPen(QPen *pen, double width)
{
    if (pen->style() == Qt::SolidLine && width < THIN_PEN) {
        pen->setCapStyle(Qt::SquareCap);
        pen->setJoinStyle(Qt::MiterJoin);
    }
}

// The pen with its cosmetic width multiplied by the ratio, kept in `copy`.
QPen *densityPen(QPen *pen, qreal ratio, QPen *copy)
{
    if (!pen || !pen->isCosmetic())
        return pen;
    *copy = *pen;
    copy->setWidthF(pen->widthF() * ratio);
    return copy;
}

// Every change of the hint makes the raster engine set up its fill and stroke state again:
// a shape drawn in pieces changes it only where a piece needs the other setting.
void setAntialiased(QPainter *painter, bool on)
{
    if (painter->testRenderHint(QPainter::Antialiasing) != on)
        painter->setRenderHint(QPainter::Antialiasing, on);
}

// Opaque background with the brush when there is one, else transparent.
void setGround(QPainter *painter, const QBrush *ground)
{
    if (ground) {
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(*ground);
    } else {
        painter->setBackgroundMode(Qt::TransparentMode);
    }
}

// The gaps of a dashed line take the background pen's colour.
void setGround(QPainter *painter, const QPen *bkPen)
{
    if (!bkPen) {
        painter->setBackgroundMode(Qt::TransparentMode);
        return;
    }
    const QBrush ground = bkPen->brush();
    setGround(painter, &ground);
}

// The SVG generator writes no image brushes, which hatches and textures are: their fill goes
// into the file as a picture of the filled shape, transparent around it.
bool fillsAsPicture(QPainter *painter, const QBrush *brush)
{
    return brush && brush->style() == Qt::TexturePattern && painter->paintEngine()
           && painter->paintEngine()->type() == QPaintEngine::SVG;
}

// The path in device coordinates, the painter drawing in them.
void fillWithPicture(QPainter *painter, const QPainterPath &device, const QBrush &brush, const QBrush *ground)
{
    const QPaintDevice *target = painter->device();
    const QRect area = device.boundingRect().toAlignedRect() & QRect(0, 0, target->width(), target->height());
    if (area.isEmpty())
        return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter picture(&image);
    // The tiles keep their places on the page.
    picture.translate(-area.topLeft());
    setGround(&picture, ground);
    picture.setPen(Qt::NoPen);
    picture.setBrush(brush);
    picture.drawPath(device);
    picture.end();
    painter->drawImage(area.topLeft(), image);
}

} // namespace

VeItemShape::VeItemShape(int id)
    : VeItem(id)
{
}

VeItemShape::~VeItemShape() = default;

// ---- style ----

VePen VeItemShape::pen() const
{
    return m_Pen ? *m_Pen : VePen();
}

void VeItemShape::setPen(const VePen &pen)
{
    VeCrossingCache::noteChange(this);
    // The margin of the bounding rectangle follows the pen's width.
    if (scene())
        prepareGeometryChange();
    if (pen.style() == VePen::NoLine) {
        if (isPolygon()) {
            m_Pen.reset();
            return;
        }
        // An open outline without line would be invisible.
        if (!m_Pen)
            m_Pen.emplace();
        if (m_Pen->style() == VePen::NoLine)
            m_Pen->setStyle(VePen::SolidLine);
        m_Pen->validate();
        return;
    }
    if (m_Pen) {
        m_Pen->modify(pen);
        return;
    }
    // A mixed selection's change of colour or width gives no outline to an item without one.
    if (pen.style() == VePen::StyleUndef && page())
        return;
    m_Pen = pen;
    m_Pen->validate();
}

VeBrush VeItemShape::brush() const
{
    return m_Brush ? *m_Brush : VeBrush();
}

void VeItemShape::setBrush(const VeBrush &brush)
{
    if (brush.style() == VeBrush::NoBrush || !isPolygon()) {
        m_Brush.reset();
        return;
    }
    if (m_Brush) {
        m_Brush->modify(brush);
        return;
    }
    if (brush.style() == VeBrush::StyleUndef && page())
        return;
    m_Brush = brush;
    m_Brush->validate();
}

bool VeItemShape::isFilled(bool outline) const
{
    return !outline && m_Brush;
}

void VeItemShape::replaceStyle(const VePen *pen, const VeBrush *brush)
{
    VeCrossingCache::noteChange(this);
    if (scene())
        prepareGeometryChange();
    m_Pen = pen ? std::optional<VePen>(*pen) : std::nullopt;
    m_Brush = brush ? std::optional<VeBrush>(*brush) : std::nullopt;
}

void VeItemShape::initClone(const VeItem *source, VeItemGroup *group)
{
    VeItem::initClone(source, group);
    if (source->hasPen())
        setPen(source->pen());
    if (source->hasBrush())
        setBrush(source->brush());
}

void VeItemShape::newInit(const QPointF &pos)
{
    if (!page()) {
        if (isFilled(false)) {
            // The kind fills its own area: it starts without frame and ground.
            m_Pen.reset();
            m_Brush.reset();
        } else {
            setPen(editViewPen());
            setBrush(editViewBrush());
            // An item that would be invisible gets the thinnest standard line.
            if (!m_Pen && !m_Brush) {
                m_Pen.emplace(VePen::SolidLine, Ve::PIXEL_MM * 0.25, QColor(Qt::black), Ve::COLOR_TRANSPARENT,
                              VePen::RoundCap, VePen::RoundJoin, VePen::AntialiasingAlways);
            }
        }
    }
    VeItem::newInit(pos);
}

// ---- hit shape ----

double VeItemShape::catchWidth() const
{
    const double scale = viewScale();
    const double onePixel = scale > 0 ? 1.0 / scale : 1.0;
    if (!m_Pen || sm_Outline)
        return onePixel;
    return qMax(m_Pen->width(), onePixel);
}

QPainterPath VeItemShape::shape() const
{
    QPainterPath path;
    if (!sm_View)
        return path;
    if (viewFlags() & Ve::FlagSnapQuery) {
        path.addRect(boundingRect());
        return path;
    }
    if (isFilled(sm_Outline))
        return itemShapePath(true);
    QPainterPathStroker stroker;
    stroker.setWidth(catchWidth());
    if (m_Pen && !sm_Outline) {
        stroker.setCapStyle(m_Pen->translateCap());
        stroker.setJoinStyle(m_Pen->translateJoin());
    }
    // Stroked in the scene, so that the catch width does not scale with the item.
    const QTransform toScene = sceneTransform();
    return toScene.inverted().map(stroker.createStroke(toScene.map(itemShapePath(false))));
}

// ---- pens and brushes for the paint target ----

void VeItemShape::setPenWidth(QPen *pen)
{
    if (!pen)
        return;
    double width = pen->widthF();
    if (sm_View) {
        width = qMax(VePen::adjustPenWidth(width) * viewScale() * Ve::lineScale, Ve::PIXEL_OFS);
        squareThinPen(pen, width);
    } else if (sm_PaintMode == PaintPrint) {
        width *= sm_ScaleFactor;
        // Printers spread a line; large factors mean fine devices where this shows.
        if (sm_ScaleFactor >= 3)
            width -= 0.5;
        width = qMax(width, 0.0);
    } else {
        width = qMax(VePen::adjustPenWidth(width) * sm_ScaleFactor, RASTER_PEN_MIN);
        squareThinPen(pen, width);
    }
    pen->setWidthF(width);
    // Setting an unchanged flag would still unshare the pen from the painter's.
    if (pen->isCosmetic() != (sm_PaintMode == PaintScreen))
        pen->setCosmetic(sm_PaintMode == PaintScreen);
}

bool VeItemShape::inActiveGroup() const
{
    return sm_ChildOfGroup && !sm_LayerGray;
}

QPen *VeItemShape::foregroundPen() const
{
    if (sm_View && !inActiveGroup())
        return m_Pen ? VePen::inactivePen() : nullptr;
    if (sm_View && sm_Outline)
        return VePen::outlinePen();
    if (!m_Pen)
        return nullptr;
    QPen *pen = m_Pen->foregroundPen();
    setPenWidth(pen);
    return pen;
}

QPen *VeItemShape::backgroundPen() const
{
    if (!m_Pen)
        return nullptr;
    if (sm_View && (!m_Pen->hasBkPen() || sm_Outline || !inActiveGroup()))
        return nullptr;
    QPen *pen = m_Pen->backgroundPen();
    setPenWidth(pen);
    return pen;
}

QBrush *VeItemShape::foregroundBrush(QPainter *painter) const
{
    if (!m_Brush || !isPolygon() || sm_Outline || !inActiveGroup())
        return nullptr;
    QBrush *brush = m_Brush->foregroundBrush(qRound(sm_ScaleFactor));
    // Hatches and textures keep their size in device pixels at every zoom.
    if (brush && painter && sm_PaintMode == PaintScreen
        && (m_Brush->style() == VeBrush::PatternBrush || m_Brush->style() == VeBrush::TextureBrush))
        brush->setTransform(painter->combinedTransform().inverted());
    return brush;
}

QBrush *VeItemShape::backgroundBrush() const
{
    if (!m_Brush || !m_Brush->hasBkBrush() || sm_Outline || !inActiveGroup())
        return nullptr;
    return m_Brush->backgroundBrush();
}

// ---- drawing ----

void VeItemShape::drawPath(QPainter *painter, const QPainterPath &path, bool withPen, bool withBrush) const
{
    drawPath(painter, path, withPen ? foregroundPen() : nullptr, withPen ? backgroundPen() : nullptr,
             withBrush ? foregroundBrush(painter) : nullptr, withBrush ? backgroundBrush() : nullptr);
}

void VeItemShape::drawPath(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                           QBrush *bkBrush) const
{
    // Cosmetic widths count device pixels, which a high-density screen has more of per view
    // pixel; copies, since the cached pens are shared.
    QPen densePen;
    QPen denseBkPen;
    const qreal ratio = Ve::paintedPixelRatio(painter);
    if (sm_PaintMode == PaintScreen && ratio != 1.0) {
        pen = densityPen(pen, ratio, &densePen);
        bkPen = densityPen(bkPen, ratio, &denseBkPen);
    }
    if (sm_PaintMode == PaintPrint)
        drawPrinted(painter, path, pen, bkPen, brush, bkBrush);
    else
        drawOnScreen(painter, path, pen, bkPen, brush, bkBrush);
}

void VeItemShape::drawPrinted(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                              QBrush *bkBrush) const
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The pen widths are device units already: draw the path mapped to the device with an
    // identity transform. The window and viewport mapping stays, the world transform undoes it.
    const QTransform world = painter->worldTransform();
    const QTransform combined = painter->combinedTransform();
    bool invertible = false;
    const QTransform deviceWorld = (world.inverted() * combined).inverted(&invertible);
    if (!invertible)
        return;
    const QPainterPath device = combined.map(path);
    painter->setWorldTransform(deviceWorld);
    if (fillsAsPicture(painter, brush)) {
        fillWithPicture(painter, device, *brush, bkBrush);
        brush = nullptr;
        bkBrush = nullptr;
        if (!pen) {
            painter->setWorldTransform(world);
            return;
        }
    }
    const bool gradient = brush && brush->gradient();
    if (bkPen || bkBrush || gradient) {
        if (brush) {
            painter->setPen(Qt::NoPen);
            setGround(painter, bkBrush);
            painter->setBrush(*brush);
            if (gradient) {
                // A gradient spans the item's own frame.
                painter->setWorldTransform(world);
                VeDrawnPieces::drawOutline(painter, path);
                painter->setWorldTransform(deviceWorld);
            } else {
                painter->drawPath(device);
            }
        }
        if (pen) {
            painter->setBrush(Qt::NoBrush);
            setGround(painter, bkPen);
            painter->setPen(*pen);
            painter->drawPath(device);
        }
    } else {
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->setBrush(brush ? *brush : QBrush(Qt::NoBrush));
        painter->setPen(pen ? *pen : QPen(Qt::NoPen));
        painter->drawPath(device);
    }
    painter->setWorldTransform(world);
}

void VeItemShape::drawOnScreen(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                               QBrush *bkBrush) const
{
    int antialiasing = m_Pen ? m_Pen->antialiasing() : VePen().antialiasing();
    // Lines thinner than a device pixel vanish in places without antialiasing.
    if (pen && pen->widthF() < 1.0)
        antialiasing = VePen::AntialiasingAlways;
    const bool never = antialiasing == VePen::AntialiasingNever;
    // Looked up once, and only where the path is snapped or split.
    VeDrawnPieces *kept = nullptr;
    const auto drawn = [&]() -> VeDrawnPieces & {
        if (!kept)
            kept = &drawnPieces(path);
        return *kept;
    };
    const auto drawSnapped = [&](bool centre) {
        if (viewFlags() & Ve::FlagHinting)
            drawSnappedPath(painter, drawn(), path, centre);
        else
            VeDrawnPieces::drawOutline(painter, path);
    };
    if (antialiasing != VePen::AntialiasingAuto && !bkPen && !bkBrush) {
        if (never)
            setAntialiased(painter, false);
        painter->setBackgroundMode(Qt::TransparentMode);
        if (pen)
            painter->setPen(*pen);
        else
            painter->setPen(Qt::NoPen);
        if (brush)
            painter->setBrush(*brush);
        else
            painter->setBrush(Qt::NoBrush);
        drawSnapped(!never);
        if (never)
            setAntialiased(painter, true);
        return;
    }
    if (brush) {
        painter->setPen(Qt::NoPen);
        setGround(painter, bkBrush);
        painter->setBrush(*brush);
        drawSnapped(true);
    }
    if (pen) {
        if (never)
            setAntialiased(painter, false);
        painter->setBrush(Qt::NoBrush);
        setGround(painter, bkPen);
        painter->setPen(*pen);
        if (antialiasing == VePen::AntialiasingAuto)
            drawAutoAntialiased(painter, drawn(), path, *pen);
        else
            drawSnapped(true);
        setAntialiased(painter, true);
    }
}

VeDrawnPieces &VeItemShape::drawnPieces(const QPainterPath &path) const
{
    if (!m_Drawn)
        m_Drawn = std::make_unique<VeDrawnPieces>();
    m_Drawn->use(path, sceneTransform(), viewPixelGrid());
    return *m_Drawn;
}

void VeItemShape::drawSnappedPath(QPainter *painter, VeDrawnPieces &drawn, const QPainterPath &path,
                                  bool centre) const
{
    if (!drawn.hasSnapped[centre]) {
        drawn.snapped[centre] = drawn.keep(mapToPixel(path, centre));
        drawn.hasSnapped[centre] = true;
    }
    drawn.drawPiece(painter, drawn.snapped[centre]);
}

void VeItemShape::drawAutoAntialiased(QPainter *painter, VeDrawnPieces &drawn, const QPainterPath &path,
                                      const QPen &pen) const
{
    if (!drawn.hasPieces) {
        splitPieces(path, drawn);
        drawn.hasPieces = true;
    }
    // The joints' pens are derived again only when the pen differs from the last item's:
    // deriving copies the pen's data.
    static QPen flatFrom;
    static QPen flat;
    static QPen dotFrom;
    static QPen dot;
    for (const VeDrawnPieces::Piece &piece : drawn.pieces) {
        setAntialiased(painter, piece.smooth);
        if (piece.smooth && piece.joint) {
            if (flatFrom != pen) {
                flatFrom = pen;
                flat = pen;
                flat.setCapStyle(Qt::FlatCap);
            }
            painter->setPen(flat);
        } else {
            painter->setPen(pen);
        }
        drawn.drawPiece(painter, piece);
        if (!piece.joint)
            continue;
        // A round dot hides the seam between an aliased and an antialiased piece.
        if (dotFrom != pen) {
            dotFrom = pen;
            dot = pen;
            dot.setCapStyle(Qt::RoundCap);
            dot.setWidthF(pen.widthF() - 0.3);
        }
        setAntialiased(painter, true);
        painter->setPen(dot);
        painter->drawPoint(drawn.end(piece));
    }
    setAntialiased(painter, true);
}

void VeItemShape::splitPieces(const QPainterPath &path, VeDrawnPieces &drawn) const
{
    const int count = path.elementCount();
    QPainterPath piece;
    bool smooth = false; // the antialiasing of the piece being collected
    QPointF previous;
    QPointF previousScene;
    const QTransform toScene = sceneTransform();
    auto finish = [&](bool joint) {
        if (!piece.isEmpty())
            drawn.addPiece(piece, smooth, joint);
    };
    auto restart = [&](const QPointF &start) {
        piece = QPainterPath();
        piece.moveTo(start);
    };

    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, e.y);
        if (e.isMoveTo()) {
            finish(false);
            piece = QPainterPath();
            smooth = false;
            previous = point;
            previousScene = toScene.map(point);
        } else if (e.isLineTo()) {
            const QPointF &a = previousScene;
            const QPointF b = toScene.map(point);
            const bool slanted = differs(a.x(), b.x()) && differs(a.y(), b.y());
            if (slanted != smooth && !piece.isEmpty()) {
                finish(true);
                restart(mapToPixel(previous, slanted));
            } else if (piece.isEmpty()) {
                restart(mapToPixel(previous, slanted));
            }
            piece.lineTo(mapToPixel(point, slanted));
            smooth = slanted;
            previous = point;
            previousScene = b;
        } else if (e.isCurveTo() && i + 2 < count) {
            const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            if (!smooth && !piece.isEmpty()) {
                finish(false);
                piece = QPainterPath();
            }
            if (piece.isEmpty())
                restart(mapToPixel(previous, true));
            piece.cubicTo(mapToPixel(point, true), mapToPixel(c2, true), mapToPixel(end, true));
            smooth = true;
            previous = end;
            previousScene = toScene.map(end);
            i += 2;
        }
    }
    finish(false);
}

// ---- persistence ----

void VeItemShape::saveProps(VeXmlStreamWriter &writer) const
{
    VeItem::saveProps(writer);
    if (m_Pen)
        writer.writePen(*m_Pen);
    if (m_Brush && isPolygon())
        writer.writeBrush(*m_Brush);
}

bool VeItemShape::loadProps(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::Pen:
        m_Pen = reader.readPen();
        return true;
    case VeXmlTokens::Brush:
        // Kept also on an open outline, which never paints it.
        m_Brush = reader.readBrush();
        return true;
    default:
        return VeItem::loadProps(reader);
    }
}
