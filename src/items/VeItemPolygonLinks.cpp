// The links of a line's ends to the connection points of symbols.
#include "items/VeItemPolygon.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItemGroup.h"
#include "items/VeLinks.h"

void VeItemPolygon::setLinks(const VeLineLinks &links)
{
    VeLinks::indexLinks(id(), m_Links, links);
    m_Links = links;
}

bool VeItemPolygon::isEndLinked(int end) const
{
    for (const VeLineLink &link : m_Links) {
        if (link.end == end && VeLinks::liveGroup(this, link))
            return true;
    }
    return false;
}

void VeItemPolygon::saveLinks(VeXmlStreamWriter &writer) const
{
    // Only links to symbols on the same page: a deleted symbol's links end here.
    bool open = false;
    for (const VeLineLink &link : m_Links) {
        if (!VeLinks::liveGroup(this, link))
            continue;
        if (!open) {
            writer.writeStartToken(VeXmlTokens::Links);
            open = true;
        }
        writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::Link));
        writer.writeIntAttribute(VeXmlTokens::End, link.end);
        writer.writeIntAttribute(VeXmlTokens::Key, link.groupId);
        writer.writeIntAttribute(VeXmlTokens::Connector, link.connector);
    }
    if (open)
        writer.writeEndToken();
}

void VeItemPolygon::loadLinks(VeXmlStreamReader &reader)
{
    VeLineLinks links;
    while (reader.readNextToken()) {
        if (reader.token() == VeXmlTokens::Link) {
            VeLineLink link;
            link.end = reader.readIntAttribute(VeXmlTokens::End, -1);
            link.groupId = reader.readIntAttribute(VeXmlTokens::Key, 0);
            link.connector = reader.readIntAttribute(VeXmlTokens::Connector, -1);
            links.append(link);
        }
        reader.skipCurrentElement();
    }
    // The keys become ids once the whole drawing or selection is read.
    VeLinks::noteReadLinks(id(), links);
}
