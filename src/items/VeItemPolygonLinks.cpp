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

// A number of decimal digits; false for anything else. A drawing has two per line: the
// locale-aware conversion would be a good part of reading the links.
bool readIndex(const QStringRef &text, int &value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    int result = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        result = result * 10 + (c.unicode() - '0');
    }
    value = result;
    return true;
}

// A text that is not two numbers gives a link that the resolution drops.
VeLineLink linkOf(int end, const QStringRef &text)
{
    VeLineLink link{end, 0, -1};
    const int space = text.indexOf(QLatin1Char(' '));
    if (space <= 0 || !readIndex(text.left(space), link.groupId) || !readIndex(text.mid(space + 1), link.connector))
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
    VeLinks::ReadLinks links;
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
