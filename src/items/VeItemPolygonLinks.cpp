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

namespace {

// "key connector", the symbol's key in the file and the index of its point.
QString linkText(const VeLineLink &link)
{
    return QString::number(link.groupId) + QLatin1Char(' ') + QString::number(link.connector);
}

// A text that is not two numbers gives a link that the resolution drops.
VeLineLink linkOf(int end, const QStringRef &text)
{
    VeLineLink link{end, 0, -1};
    const int space = text.indexOf(QLatin1Char(' '));
    bool keyOk = false;
    bool indexOk = false;
    if (space > 0) {
        link.groupId = text.left(space).toInt(&keyOk);
        link.connector = text.mid(space + 1).toInt(&indexOk);
    }
    if (!keyOk || !indexOk)
        link.groupId = 0;
    return link;
}

} // namespace

void VeItemPolygon::saveLinks(VeXmlStreamWriter &writer) const
{
    // One element for both ends, and only links to symbols on the same page: a deleted
    // symbol's links end here.
    bool open = false;
    for (int end = VeLineLink::Start; end <= VeLineLink::Finish; ++end) {
        for (const VeLineLink &link : m_Links) {
            if (link.end != end || !VeLinks::liveGroup(this, link))
                continue;
            if (!open) {
                writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::Links));
                open = true;
            }
            writer.writeStringAttribute(end == VeLineLink::Start ? VeXmlTokens::Start : VeXmlTokens::End,
                                        linkText(link));
        }
    }
}

void VeItemPolygon::loadLinks(VeXmlStreamReader &reader)
{
    VeLineLinks links;
    // Read in place: a drawing has as many of these as lines.
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const VeXmlTokens::Token token = xmlTokens.tokenOf(attribute.qualifiedName());
        if (token == VeXmlTokens::Start || token == VeXmlTokens::End)
            links.append(linkOf(token == VeXmlTokens::Start ? VeLineLink::Start : VeLineLink::Finish, attribute.value()));
    }
    reader.skipCurrentElement();
    // The keys become ids once the whole drawing or selection is read.
    VeLinks::noteReadLinks(id(), links);
}
