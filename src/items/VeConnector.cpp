/*
 * Keeps a connection point's direction at unit length and converts it to an angle and back for the
 * file. Construction, mapping and reading all end in the constructor, which normalises; save
 * writes the angle, and read turns it back through directionOf.
 */
#include "items/VeConnector.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QLineF>
#include <QtMath>

namespace {

QPointF normalised(const QPointF &direction)
{
    const double length = qSqrt(QPointF::dotProduct(direction, direction));
    // Written as a negation so that NaN takes the fallback too.
    if (!(length > 1e-9) || !qIsFinite(length))
        return QPointF(1.0, 0.0);
    return direction / length;
}

// The axes exactly, so that a symbol's stub directions survive a save and load unchanged.
QPointF directionOf(double angle)
{
    if (!qIsFinite(angle))
        return QPointF(1.0, 0.0);
    // 270 gives 3 turns and (0, -1); -90 gives -1, which the double modulo brings to 3 as well.
    const double turns = angle / 90.0;
    if (turns == qRound(turns)) {
        static const QPointF axes[] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
        return axes[((qRound(turns) % 4) + 4) % 4];
    }
    // fromPolar counts anticlockwise while y points down, hence the minus: 45 gives about (0.71,
    // 0.71).
    return QLineF::fromPolar(1.0, -angle).p2();
}

} // namespace

VeConnector::VeConnector(const QPointF &point, const QPointF &direction, Kind kind)
    : m_Point(point)
    , m_Direction(normalised(direction))
    , m_Kind(kind)
{
}

bool VeConnector::operator==(const VeConnector &other) const
{
    return m_Point == other.m_Point && m_Direction == other.m_Direction && m_Kind == other.m_Kind;
}

double VeConnector::angle() const
{
    const double a = qRadiansToDegrees(qAtan2(m_Direction.y(), m_Direction.x()));
    // The arc tangent is negative for directions pointing up: -90 becomes 270.
    return a < 0.0 ? a + 360.0 : a;
}

VeConnector VeConnector::mapped(const QTransform &transform) const
{
    const QPointF p = transform.map(m_Point);
    // Subtracting the mapped point cancels the translation; the constructor takes out the scale.
    return VeConnector(p, transform.map(m_Point + m_Direction) - p, m_Kind);
}

void VeConnector::save(VeXmlStreamWriter &writer) const
{
    writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::Connector));
    writer.writeMMAttribute(VeXmlTokens::X, m_Point.x());
    writer.writeMMAttribute(VeXmlTokens::Y, m_Point.y());
    // Whole degrees for the axes keep the file readable; a free turn keeps its fraction.
    writer.writeFloatAttribute(VeXmlTokens::Direction, angle());
    // A missing type reads back as Process, the start value in read.
    if (m_Kind != Process)
        writer.writeIntAttribute(VeXmlTokens::Type, m_Kind);
}

VeConnector VeConnector::read(VeXmlStreamReader &reader)
{
    QPointF point;
    double angle = 0.0;
    Kind kind = Process;
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::X:
            point.setX(reader.readMMAttribute(i));
            break;
        case VeXmlTokens::Y:
            point.setY(reader.readMMAttribute(i));
            break;
        case VeXmlTokens::Direction:
            angle = reader.readFloatAttribute(i);
            break;
        case VeXmlTokens::Type:
            // Unknown kinds read as process pipes, the common case.
            kind = reader.readIntAttribute(i) == Signal ? Signal : Process;
            break;
        default:
            break;
        }
    }
    // The attributes have to be read before this call moves the reader on to the element's end.
    reader.skipCurrentElement();
    return VeConnector(point, directionOf(angle), kind);
}
