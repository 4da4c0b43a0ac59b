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

void VeItemPolygon::setReadLinks(const VeLineLinks &links)
{
    if (!m_Links.isEmpty())
        VeLinks::indexLinks(id(), m_Links, VeLineLinks());
    m_Links = links;
    if (!m_Links.isEmpty())
        VeLinks::indexLater(id());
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

// "key point", the symbol's key in the file and the index of its point: two numbers of at
// most nine digits with one space between them; false, and both left as they were, for
// anything else. One pass over the text: a drawing has two per line, and the locale-aware
// conversion would be a good part of reading the links.
bool readLinkText(const QStringRef &text, int &key, int &point)
{
    int values[2] = {0, 0};
    int part = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && part == 0 && digits > 0) {
            part = 1;
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 9) {
            values[part] = values[part] * 10 + (c.unicode() - '0');
            ++digits;
        } else {
            return false;
        }
    }
    if (part == 0 || digits == 0)
        return false;
    key = values[0];
    point = values[1];
    return true;
}

// A text that is not two numbers gives a link that the resolution drops.
VeLineLink linkOf(int end, const QStringRef &text)
{
    VeLineLink link{end, 0, -1};
    readLinkText(text, link.groupId, link.connector);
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
    const QString &startName = xmlTokens.nameOf(VeXmlTokens::Start);
    const QString &endName = xmlTokens.nameOf(VeXmlTokens::End);
    {
        // Read in place, and let go before the element is left: while a copy is held, the
        // parser copies every attribute again for the next element. The two names are
        // compared as they are, without the table's hash: a drawing has as many of these
        // elements as lines.
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringRef name = attribute.qualifiedName();
            if (name == startName)
                links.append(linkOf(VeLineLink::Start, attribute.value()));
            else if (name == endName)
                links.append(linkOf(VeLineLink::Finish, attribute.value()));
        }
    }
    reader.skipCurrentElement();
    // The keys become ids once the whole drawing or selection is read.
    VeLinks::noteReadLinks(id(), links);
}
