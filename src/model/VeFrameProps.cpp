/*
 * Keeps the settings of a drawing's frame: its borders, widths, sectors, colours and logo
 * position. A new object starts with defaults, and loading overwrites just the values that the XML
 * element carries, so the defaults fill the gaps. Saving writes the same set of attributes that
 * loading understands. A further stored setting therefore needs a place in save, load and the
 * comparison alike.
 */
#include "model/VeFrameProps.h"

#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QtMath>

// Lengths given in millimetres are multiplied by PIXEL_MM, so a sector of 50 mm is held as 50 *
// PIXEL_MM. The name of the line colour follows the language at the moment of construction and
// stays as it is if the language changes later.
VeFrameProps::VeFrameProps()
    : borderLeft(Ve::PIXEL_MM * 7.5)
    , borderTop(Ve::PIXEL_MM * 7.5)
    , borderRight(Ve::PIXEL_MM * 7.5)
    , borderBottom(Ve::PIXEL_MM * 7.5)
    , frameWidth(Ve::PIXEL_MM * 2.5)
    , sectorSize(Ve::PIXEL_MM * 50)
    , lineColor(Qt::gray)
    , lineWidth(Ve::LINE_WIDTH_MIN)
    , backgroundColor(Qt::transparent)
    , lineColorName(Ve::language == QLatin1String("de") ? QStringLiteral("Grau") : QStringLiteral("Grey"))
    , backgroundColorName(QStringLiteral("Transparent"))
{
}

// The colour names take no part, so two objects with equal colours but names in different
// languages are equal. Lengths are compared with a relative tolerance, which absorbs rounding; a
// length of zero therefore equals nothing but zero.
bool VeFrameProps::operator==(const VeFrameProps &other) const
{
    return type == other.type && sectorLines == other.sectorLines && lineColor == other.lineColor
        && backgroundColor == other.backgroundColor && logoPos == other.logoPos
        && qFuzzyCompare(borderLeft, other.borderLeft) && qFuzzyCompare(borderTop, other.borderTop)
        && qFuzzyCompare(borderRight, other.borderRight) && qFuzzyCompare(borderBottom, other.borderBottom)
        && qFuzzyCompare(frameWidth, other.frameWidth) && qFuzzyCompare(sectorSize, other.sectorSize)
        && qFuzzyCompare(lineWidth, other.lineWidth);
}

void VeFrameProps::save(VeXmlStreamWriter &writer) const
{
    writer.writeStartItem(VeXmlTokens::Frame, QString());
    // Stored as a bare number, like the logo position below: giving an existing number another
    // meaning would change drawings already saved.
    writer.writeIntAttribute(VeXmlTokens::Type, type);
    writer.writeMMAttribute(VeXmlTokens::BorderLeft, borderLeft);
    writer.writeMMAttribute(VeXmlTokens::BorderTop, borderTop);
    writer.writeMMAttribute(VeXmlTokens::BorderRight, borderRight);
    writer.writeMMAttribute(VeXmlTokens::BorderBottom, borderBottom);
    writer.writeMMAttribute(VeXmlTokens::FrameWidth, frameWidth);
    writer.writeMMAttribute(VeXmlTokens::SectorSize, sectorSize);
    writer.writeBoolAttribute(VeXmlTokens::SectorLines, sectorLines);
    writer.writeColorAttribute(VeXmlTokens::LineColor, lineColor);
    writer.writeMMAttribute(VeXmlTokens::LineWidth, lineWidth);
    writer.writeColorAttribute(VeXmlTokens::BackgroundColor, backgroundColor);
    writer.writeIntAttribute(VeXmlTokens::LogoPos, logoPos);
    writer.writeEndItem();
}

// The reader must stand on the start of the element, where its attributes can be reached by index.
// Their order does not matter, since each is assigned by its token.
void VeFrameProps::load(VeXmlStreamReader &reader)
{
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::Type:
            type = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::BorderLeft:
            borderLeft = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::BorderTop:
            borderTop = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::BorderRight:
            borderRight = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::BorderBottom:
            borderBottom = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::FrameWidth:
            frameWidth = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::SectorSize:
            sectorSize = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::SectorLines:
            sectorLines = reader.readBoolAttribute(i);
            break;
        case VeXmlTokens::LineColor:
            lineColor = reader.readColorAttribute(i);
            break;
        case VeXmlTokens::LineWidth:
            lineWidth = reader.readMMAttribute(i);
            break;
        case VeXmlTokens::BackgroundColor:
            backgroundColor = reader.readColorAttribute(i);
            break;
        case VeXmlTokens::LogoPos:
            logoPos = reader.readIntAttribute(i);
            break;
        // An attribute not known here is ignored and does not stop the loading.
        default:
            break;
        }
    }
    // Moves on to the end of the element, past any children, so that the caller continues behind
    // it. This has to follow the loop, because the attributes belong to the start tag.
    reader.skipCurrentElement();
}
