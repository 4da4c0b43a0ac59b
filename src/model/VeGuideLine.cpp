/*
 * Keeps one guide line as a point and an angle, and turns them into a drawable segment, XML
 * attributes or undoable commands. The setters and the reading constructor pass angles through
 * normalizedAngle(), and the tests for vertical and horizontal as well as line() build on that
 * range. The page is reached through the owning VeGuideLines, so a line without such a parent has
 * none.
 */
#include "model/VeGuideLine.h"

#include "core/VeGeometry.h"
#include "model/commands/VeGuideLineCreateCommand.h"
#include "model/commands/VeGuideLineDeleteCommand.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"
#include "model/VeGuideLines.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCoreApplication>
#include <QRectF>
#include <QtMath>

#include <cmath>

namespace {

bool fuzzyEquals(double a, double b)
{
    // qFuzzyCompare() is relative and would call 0 and 1e-14 different, so a zero on the right
    // needs its own test.
    if (qFuzzyIsNull(b))
        return qFuzzyIsNull(a);
    return qFuzzyCompare(a, b);
}

} // namespace

VeGuideLine::VeGuideLine(VeGuideLines *lines, int id)
    : VeObject(lines, id)
{
    // Runs here because virtual calls made in the VeObject constructor would not yet reach this
    // class's defaultName().
    makeUniqueName();
}

VeGuideLine::VeGuideLine(VeGuideLines *lines, VeXmlStreamReader &reader)
    : VeObject(lines, 0)
{
    makeUniqueName();
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::X:
            m_Props.x = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::Y:
            m_Props.y = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::Alpha:
            // Normalized on reading, as isVertical() and line() know only the angles from 0 to
            // 360.
            m_Props.angle = normalizedAngle(reader.readFloatAttribute(i));
            break;
        case VeXmlTokens::Color:
            m_Props.color = reader.readColorAttribute(i);
            break;
        case VeXmlTokens::OnTop:
            m_Props.onTop = reader.readIntAttribute(i) != 0;
            break;
        case VeXmlTokens::Fixed:
            m_Props.fixed = reader.readIntAttribute(i) != 0;
            break;
        default:
            break;
        }
    }
    // The attributes have to be read before this moves past the element; afterwards the caller's
    // loop goes on with the next sibling.
    reader.skipCurrentElement();
}

QString VeGuideLine::defaultName() const
{
    return tr("Hilfslinie");
}

VePage *VeGuideLine::cmdPage(VeCommand::CmdId) const
{
    return page();
}

VeGuideLines *VeGuideLine::guideLines() const
{
    return qobject_cast<VeGuideLines *>(parent());
}

VePage *VeGuideLine::page() const
{
    VeGuideLines *lines = guideLines();
    return lines ? lines->page() : nullptr;
}

void VeGuideLine::setPosition(double x, double y)
{
    m_Props.x = qBound(-POSITION_MAX, x, POSITION_MAX);
    m_Props.y = qBound(-POSITION_MAX, y, POSITION_MAX);
}

void VeGuideLine::setAngle(double angle)
{
    m_Props.angle = normalizedAngle(angle);
}

double VeGuideLine::normalizedAngle(double angle)
{
    // A damaged file must not hang the reader in a loop of subtractions.
    if (!std::isfinite(angle))
        return 0.0;
    // fmod() keeps the sign, so -90 stays -90 and becomes 270 in the next step, while 725 becomes
    // 5.
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    // A tiny negative angle such as -1e-20 gives exactly 360 when 360 is added, and is brought
    // back to 0 here.
    if (angle >= 360.0)
        angle -= 360.0;
    return qRound(angle * 10.0) / 10.0;
}

bool VeGuideLine::isVertical() const
{
    const double a = m_Props.angle;
    // 360 is tested as well, because the final rounding to tenths can produce it.
    return fuzzyEquals(a, 0.0) || fuzzyEquals(a, 180.0) || fuzzyEquals(a, 360.0);
}

bool VeGuideLine::isHorizontal() const
{
    const double a = m_Props.angle;
    return fuzzyEquals(a, 90.0) || fuzzyEquals(a, 270.0);
}

QLineF VeGuideLine::line() const
{
    const double x = m_Props.x;
    const double y = m_Props.y;
    const double a = m_Props.angle;
    const double e = LINE_EXTENT;
    // The right angles are handled apart: the tangent has no usable value near 90 and 270, and
    // these lines keep their coordinate exact.
    if (fuzzyEquals(a, 0.0) || fuzzyEquals(a, 360.0))
        return QLineF(x, -e, x, e);
    if (fuzzyEquals(a, 90.0))
        return QLineF(e, y, -e, y);
    if (fuzzyEquals(a, 180.0))
        return QLineF(x, e, x, -e);
    if (fuzzyEquals(a, 270.0))
        return QLineF(-e, y, e, y);
    // Finds x at the square's upper and lower edge. For 45 degrees through the origin t is 1,
    // giving (e, -e) and (-e, e). Near 90 degrees the tangent is huge and both points lie far
    // outside the square, hence the clipping.
    const double t = std::tan(qDegreesToRadians(a));
    QPointF p1(x + (y + e) * t, -e);
    QPointF p2(x - (e - y) * t, e);
    Ve::clipLine(QRectF(-e, -e, 2 * e, 2 * e), p1, p2);
    return QLineF(p1, p2);
}

// Writes the same six attributes that the reading constructor handles; a new one has to be added
// in both places.
void VeGuideLine::save(VeXmlStreamWriter &writer) const
{
    writer.writeStartItem(VeXmlTokens::GuideLine, QString());
    writer.writeMMAttribute(VeXmlTokens::X, m_Props.x);
    writer.writeMMAttribute(VeXmlTokens::Y, m_Props.y);
    writer.writeFloatAttribute(VeXmlTokens::Alpha, m_Props.angle);
    writer.writeColorAttribute(VeXmlTokens::Color, m_Props.color);
    writer.writeBoolAttribute(VeXmlTokens::OnTop, m_Props.onTop);
    writer.writeBoolAttribute(VeXmlTokens::Fixed, m_Props.fixed);
    writer.writeEndItem();
}

VeGuideLineCreateCommand *VeGuideLine::addCommand() const
{
    // The texts of the commands are looked up in the "QObject" translation context, not in that of
    // this class.
    return new VeGuideLineCreateCommand(this, QCoreApplication::translate("QObject", "Hilfslinie erzeugen"));
}

VeGuideLineDeleteCommand *VeGuideLine::deleteCommand() const
{
    return new VeGuideLineDeleteCommand(this, QCoreApplication::translate("QObject", "Hilfsline löschen"));
}

VeGuideLinePropertiesCommand *VeGuideLine::moveCommand() const
{
    // Moving uses the same command class as a change of properties; only the command id and the
    // text differ.
    return new VeGuideLinePropertiesCommand(VeCommand::CmdGuideLineMove, this,
                                            QCoreApplication::translate("QObject", "Hilfsline verschieben"));
}

VeGuideLinePropertiesCommand *VeGuideLine::propertiesCommand() const
{
    return new VeGuideLinePropertiesCommand(VeCommand::CmdGuideLineProperties, this,
                                            QCoreApplication::translate("QObject", "Eigenschaften von Hilfslinie"));
}
