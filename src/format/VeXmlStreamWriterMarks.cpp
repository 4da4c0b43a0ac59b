/*
 * Writes a pen's end markers and flow as attributes of the element being written, each value only
 * where it differs from the pen's no-marker, no-flow or default constant, so that a plain pen adds
 * nothing here.
 */
#include "format/VeXmlStreamWriter.h"

#include "core/VePen.h"

void VeXmlStreamWriter::writePenMarks(const VePen &pen)
{
    if (pen.startMarker() != VePen::NoMarker)
        writeIntAttribute(VeXmlTokens::StartMarker, pen.startMarker());
    if (pen.endMarker() != VePen::NoMarker)
        writeIntAttribute(VeXmlTokens::EndMarker, pen.endMarker());
    if (pen.markerSize() != VePen::MARKER_SIZE_DEFAULT)
        writeFloatAttribute(VeXmlTokens::MarkerSize, pen.markerSize());
    if (pen.flow() != VePen::NoFlow)
        writeIntAttribute(VeXmlTokens::Flow, pen.flow());
    if (pen.flowLength() != VePen::FLOW_LENGTH_DEFAULT)
        writeMMAttribute(VeXmlTokens::FlowLength, pen.flowLength());
}
