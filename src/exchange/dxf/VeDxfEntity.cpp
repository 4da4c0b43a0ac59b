/*
 * Carries a record from its own coordinates into the scene. The constructor builds a matrix only
 * for kinds with an object coordinate system and a direction other than the default; mapToWcs()
 * applies it before the block's mapping. Colours and pens come from the block, and items go into
 * the group it is drawing.
 */
#include "exchange/dxf/VeDxfEntity.h"

#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "exchange/dxf/VeDxfBlock.h"
#include "items/VeItem.h"
#include "model/VePage.h"

#include <dxflib/dl_extrusion.h>

#include <cmath>

QMatrix4x4 get_ocs_wcs(double x, double y, double z)
{
    const QVector3D az{float(x), float(y), float(z)};
    const float limit = 1.0f / 64.0f;
    // Close to the z axis the cross product with z would nearly vanish, so y is used instead. The
    // direction (0, 0, -1) gives the x axis (-1, 0, 0) and keeps y: the drawing is mirrored.
    QVector3D ax = std::abs(az.x()) < limit && std::abs(az.y()) < limit
                       ? QVector3D::crossProduct(QVector3D(0, 1, 0), az)
                       : QVector3D::crossProduct(QVector3D(0, 0, 1), az);
    ax.normalize();
    QVector3D ay = QVector3D::crossProduct(az, ax);
    ay.normalize();
    // The constructor takes rows and flags the matrix as a general one.
    return QMatrix4x4(ax.x(), ay.x(), az.x(), 0, ax.y(), ay.y(), az.y(), 0, ax.z(), ay.z(), az.z(), 0, 0, 0, 0, 1);
}

VeDxfEntity::VertexData::VertexData(const DL_VertexData &vertex, int vertexFlags, const int faceIndices[4])
    : DL_VertexData(vertex)
    , flags(vertexFlags)
{
    std::copy(faceIndices, faceIndices + 4, face);
}

namespace {

// Kinds that live in an object coordinate system of their own.
bool hasOcs(int kind, const VeDxfEntity::Data *data)
{
    switch (kind) {
    case VeDxfEntity::KindArc:
    case VeDxfEntity::KindCircle:
    case VeDxfEntity::KindEllipse:
    case VeDxfEntity::KindInsert:
    case VeDxfEntity::KindText:
    case VeDxfEntity::KindMText:
    case VeDxfEntity::KindTrace:
        return true;
    case VeDxfEntity::KindPolyline: {
        const auto *polyline = dynamic_cast<const VeDxfEntity::DataOf<DL_PolylineData> *>(data);
        // With one of these bits set, the polyline's points are taken as world coordinates and the
        // extrusion is ignored.
        return polyline && (polyline->value.flags & (16 | 64 | 128)) == 0;
    }
    default:
        return false;
    }
}

} // namespace

VeDxfEntity::VeDxfEntity(VeDxfBlock *block, int kind, Data *data, const DL_Attributes &attributes,
                         const DL_Extrusion &extrusion)
    : m_Block(block)
    , m_Kind(kind)
    , m_Data(data)
    , m_Attributes(attributes)
{
    if (!hasOcs(kind, data))
        return;
    const double *d = extrusion.getDirection();
    // The default direction gives the identity, which needs no matrix.
    if (d[0] == 0.0 && d[1] == 0.0 && d[2] == 1.0)
        return;
    m_Ocs.reset(new QMatrix4x4(get_ocs_wcs(d[0], d[1], d[2])));
}

VeDxfEntity::~VeDxfEntity() = default;

QMatrix4x4 VeDxfEntity::ocsMatrix() const
{
    return m_Ocs ? *m_Ocs : QMatrix4x4();
}

QPointF VeDxfEntity::mapToWcs(double x, double y, double z) const
{
    QVector3D v{float(x), float(y), float(z)};
    if (m_Ocs)
        v = m_Ocs->map(v);
    // The scene's y runs downwards. With origin 10, top 100 and both scales 2, the point (15, 90)
    // lands on (10, 20).
    return QPointF((double(v.x()) - m_Block->xOrigin()) * m_Block->xScale(),
                   (m_Block->top() - double(v.y())) * m_Block->yScale());
}

QColor VeDxfEntity::color() const
{
    return m_Block->color(m_Attributes);
}

VePen VeDxfEntity::pen() const
{
    return m_Block->pen(m_Attributes);
}

void VeDxfEntity::setItemPen(VeItem *item) const
{
    item->setPen(pen());
}

void VeDxfEntity::setItemBrush(VeItem *item) const
{
    item->setBrush(VeBrush(color()));
}

bool VeDxfEntity::insert(VeItem *item) const
{
    // After false the item must not be used any more.
    return m_Block->page()->insertItem(item, m_Block->group(), m_Block->zCounter(), nullptr, nullptr);
}

void VeDxfEntity::draw()
{
    switch (m_Kind) {
    case KindLine:
        drawLine();
        break;
    case KindPolyline:
        drawPolyline();
        break;
    case KindSpline:
        drawSpline();
        break;
    case KindArc:
        drawArc();
        break;
    case KindCircle:
        drawCircle();
        break;
    case KindEllipse:
        drawEllipse();
        break;
    case KindInsert:
        drawBlock();
        break;
    case KindText:
        drawText();
        break;
    case KindMText:
        drawMText();
        break;
    case KindHatch:
        drawHatch();
        break;
    case KindTrace:
        drawTrace();
        break;
    case Kind3dFace:
        draw3dFace();
        break;
    case KindWipeout:
        drawWipeout();
        break;
    // Other kinds draw nothing by themselves but are still stepped over below, without which the
    // block's loop would not end.
    default:
        break;
    }
    // The index is read again because a conversion can have moved it to the last record it took:
    // left at 7, it goes on at 8.
    m_Block->setCurrentIndex(m_Block->currentIndex() + 1);
}
