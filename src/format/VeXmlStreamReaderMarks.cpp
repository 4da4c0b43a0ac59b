/*
 * Turns the marker and flow attributes of a pen element into setter calls on a VePen, tolerating
 * damaged values. readPenMark picks the setter by the attribute's token and fetches the value with
 * one of two lenient reads, which convert the text themselves and answer a bad one with a warning
 * and the fallback.
 */
#include "format/VeXmlStreamReader.h"

#include "core/VePen.h"
#include "core/VeUnits.h"

#include <QtGlobal>

#include <limits>

namespace {

QString attributeText(const QXmlStreamAttributes &attrs, int index)
{
    // The warnings are also reached when the index is out of range, because value() then gives an
    // empty text that converts to no number; QXmlStreamAttributes::at() must not see such an
    // index.
    return index >= 0 && index < attrs.size() ? attrs.at(index).qualifiedName().toString() : QString();
}

} // namespace

int VeXmlStreamReader::readChoiceAttribute(int index, int last, int fallback)
{
    const QStringRef text = value(index);
    bool ok = false;
    const int choice = text.toInt(&ok, 10);
    // Choices count from 1, so with last = 3 the texts "0", "4" and "x" all give the fallback.
    if (ok && choice >= 1 && choice <= last)
        return choice;
    qWarning("%s: unknown value \"%s\" of \"%s\", read as none", qPrintable(m_fileName),
             qPrintable(text.toString()), qPrintable(attributeText(attributes(), index)));
    return fallback;
}

double VeXmlStreamReader::readLenientAttribute(int index, double factor, double fallback)
{
    const QStringRef text = value(index);
    bool ok = false;
    double number = text.toDouble(&ok);
    // "nan" converts; "inf" is clamped by the setters like any large value.
    if (ok && number == number) {
        number *= factor;
        // Scaling can overflow: 1e308 times 10 is infinite and becomes the largest finite double,
        // keeping its sign.
        if (!qIsFinite(number))
            number = number > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        return number;
    }
    qWarning("%s: value \"%s\" of \"%s\" is no number, read as the default", qPrintable(m_fileName),
             qPrintable(text.toString()), qPrintable(attributeText(attributes(), index)));
    return fallback;
}

void VeXmlStreamReader::readPenMark(int index, VePen &pen)
{
    switch (attributesToken(index)) {
    case VeXmlTokens::StartMarker:
        // The cast relies on the result being within 1 to BarMarker or the fallback; a marker with
        // a higher number would read as NoMarker until this bound is raised.
        pen.setStartMarker(VePen::PenMarker(readChoiceAttribute(index, VePen::BarMarker, VePen::NoMarker)));
        break;
    case VeXmlTokens::EndMarker:
        pen.setEndMarker(VePen::PenMarker(readChoiceAttribute(index, VePen::BarMarker, VePen::NoMarker)));
        break;
    case VeXmlTokens::MarkerSize:
        pen.setMarkerSize(readLenientAttribute(index, 1.0, VePen::MARKER_SIZE_DEFAULT));
        break;
    case VeXmlTokens::Flow:
        pen.setFlow(VePen::PenFlow(readChoiceAttribute(index, VePen::FlowSegments, VePen::NoFlow)));
        break;
    case VeXmlTokens::FlowLength:
        // The text is in millimetres and is scaled to scene units; the fallback is returned
        // unscaled.
        pen.setFlowLength(readLenientAttribute(index, Ve::PIXEL_MM, VePen::FLOW_LENGTH_DEFAULT));
        break;
    default:
        break;
    }
}
