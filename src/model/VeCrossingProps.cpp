#include "model/VeCrossingProps.h"

#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <algorithm>

bool VeCrossingProps::operator==(const VeCrossingProps &other) const
{
    return style == other.style && size == other.size;
}

void VeCrossingProps::setStyle(int value)
{
    style = value == Jump || value == Gap ? value : NoCrossings;
}

void VeCrossingProps::setSize(double value)
{
    size = value == value ? std::min(std::max(value, CROSSING_SIZE_MIN), CROSSING_SIZE_MAX) : CROSSING_SIZE_DEFAULT;
}

void VeCrossingProps::save(VeXmlStreamWriter &writer) const
{
    if (!isOn())
        return;
    writer.writeInt(VeXmlTokens::Crossings, style);
    if (size != CROSSING_SIZE_DEFAULT)
        writer.writeMM(VeXmlTokens::CrossingSize, size);
}

void VeCrossingProps::load(VeXmlStreamReader &reader)
{
    // The value elements carry their value in their one attribute; a damaged one is read as
    // none or the default with a warning instead of refusing the page.
    if (reader.token() == VeXmlTokens::Crossings)
        setStyle(reader.readChoiceAttribute(0, Gap, NoCrossings));
    else
        setSize(reader.readLenientAttribute(0, Ve::PIXEL_MM, CROSSING_SIZE_DEFAULT));
    reader.skipCurrentElement();
}
