// The rectangle family's geometry: size, frame, bounds, creation by dragging, the geometry
// panel and the importers' placement. Its handles are VeItemRectNodes.cpp.
#include "items/VeItemRect.h"

#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QLineF>

#include <cmath>

namespace {

// The smallest side of a rectangle, a quarter of a millimetre.
constexpr double MIN_SIDE = Ve::PIXEL_MM * 0.25;

} // namespace

VeItemRect::VeItemRect(int id)
    : VeItemShape(id)
{
}

VeItemRect::VeItemRect(const QSizeF &size)
    : VeItemShape(0)
    , m_Width(std::trunc(qMax(size.width(), MIN_SIDE)))
    , m_Height(std::trunc(qMax(size.height(), MIN_SIDE)))
{
}

void VeItemRect::setSize(const QSizeF &size)
{
    m_Width = size.width();
    m_Height = size.height();
}

bool VeItemRect::makeSquare() const
{
    return false;
}

bool VeItemRect::keepAspectRatio() const
{
    return false;
}

double VeItemRect::minWidth() const
{
    return MIN_SIDE;
}

double VeItemRect::minHeight() const
{
    return MIN_SIDE;
}

void VeItemRect::initClone(const VeItem *source, VeItemGroup *group)
{
    VeItemShape::initClone(source, group);
    if (const auto *rect = dynamic_cast<const VeItemRect *>(source)) {
        m_Width = rect->m_Width;
        m_Height = rect->m_Height;
        m_NodeFlags = rect->m_NodeFlags;
    }
}

bool VeItemRect::isValid() const
{
    return m_Width >= minWidth() && m_Height >= minHeight();
}

QRectF VeItemRect::transformRect() const
{
    return QRectF(0, 0, qMax(m_Width, minWidth()), qMax(m_Height, minHeight()));
}

QRectF VeItemRect::boundingRect() const
{
    QRectF rect = transformRect();
    double margin = 1.0;
    if (m_Pen) {
        margin = m_Pen->width();
    } else {
        // Room for the frame that the view draws around an item without outline.
        const double scale = viewScale();
        if (scale > 0)
            margin = Ve::SIZE_TEXTFRAME / scale;
    }
    adjustBoundingRect(rect, margin);
    return rect;
}

// ---- creation by dragging the bottom-right corner ----

void VeItemRect::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    const bool placed = page() != nullptr;
    VeItemShape::newInit(pos);
    if (!placed) {
        m_Width = 0;
        m_Height = 0;
        setEditViewMoveNodeIdx(4);
    }
}

void VeItemRect::newMoveNode(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    prepareGeometryChange();
    setEditViewNodeItem(this);
    setEditViewSelNodeIdx(4);
    setEditViewRefNode(this, 0);
    setNodeFlags(4, NodeSelected, true);
    // The press point is the item origin; corners are never swapped, so a drag to the left
    // or upward gives a negative extent and the release discards the item.
    const QPointF corner = mapFromScene(pos);
    double width = corner.x();
    double height = corner.y();
    // Without Shift the drag draws a square.
    if (!editViewShift())
        width = height = qMin(width, height);
    m_Width = width;
    m_Height = height;
}

// ---- geometry panel ----

double VeItemRect::rectWidth() const
{
    return QLineF(nodePos(0), nodePos(2)).length();
}

void VeItemRect::setRectWidth(double width)
{
    setNodePos(2, Ve::setLineLength(nodePos(0), nodePos(2), width));
}

double VeItemRect::rectHeight() const
{
    return QLineF(nodePos(0), nodePos(6)).length();
}

void VeItemRect::setRectHeight(double height)
{
    setNodePos(6, Ve::setLineLength(nodePos(0), nodePos(6), height));
}

// ---- placement by the importers ----

QPointF VeItemRect::alignmentPoint(Qt::Alignment alignment) const
{
    const QTransform t = transform();
    auto share = [](int part, int far, int centre) { return part == far ? 1.0 : part == centre ? 0.5 : 0.0; };
    return QPointF(share(int(alignment) & 0x1f, Qt::AlignRight, Qt::AlignHCenter) * m_Width * t.m11(),
                   share(int(alignment) & 0xe0, Qt::AlignBottom, Qt::AlignVCenter) * m_Height * t.m22());
}

void VeItemRect::setAlignment(Qt::Alignment alignment)
{
    setPos(pos() - alignmentPoint(alignment));
}

void VeItemRect::setAngle(double angle, Qt::Alignment alignment)
{
    // Importers write tiny angles for straight items.
    if (qAbs(angle) <= 0.1)
        return;
    const QPointF anchor = alignmentPoint(alignment);
    setTransform(QTransform().translate(anchor.x(), anchor.y()).rotate(angle).translate(-anchor.x(), -anchor.y()));
}

void VeItemRect::scale(double sx, double sy)
{
    setTransform(QTransform::fromScale(sx, sy), true);
}

void VeItemRect::swapGeometry(QPointF &position, QTransform &t, QSizeF &size)
{
    if (scene())
        prepareGeometryChange();
    const QSizeF currentSize(m_Width, m_Height);
    setSize(size);
    size = currentSize;
    const QTransform currentTransform = transform();
    setTransform(t);
    t = currentTransform;
    const QPointF currentPos = pos();
    setPos(position);
    position = currentPos;
}

// ---- persistence ----

void VeItemRect::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemShape::saveProps(writer);
    writer.writeSize(QSizeF(m_Width, m_Height));
}

bool VeItemRect::loadProps(VeXmlStreamReader &reader)
{
    if (reader.token() != VeXmlTokens::Size)
        return VeItemShape::loadProps(reader);
    // Not checked here: a size below the minimum makes an invalid item, which is dropped.
    const QSizeF size = reader.readSize();
    m_Width = size.width();
    m_Height = size.height();
    return true;
}
