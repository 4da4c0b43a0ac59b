/*
 * Holds a page's guide lines as typed access to the generic VeObjects list and reads and writes
 * them with their common visibility. Each line is created with this list as its parent, which is
 * also how it finds its page.
 */
#include "model/VeGuideLines.h"

#include "model/commands/VeGuideLinesVisibleCommand.h"
#include "model/VePage.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCoreApplication>

VeGuideLines::VeGuideLines(QObject *parent, int id)
    : VeObjects(parent, id)
{
}

VeGuideLine *VeGuideLines::at(int index) const
{
    // The unchecked cast relies on this list holding nothing but VeGuideLine objects.
    return static_cast<VeGuideLine *>(VeObjects::at(index));
}

VeGuideLine *VeGuideLines::current() const
{
    return static_cast<VeGuideLine *>(VeObjects::current());
}

VeGuideLine *VeGuideLines::add(int id)
{
    return new VeGuideLine(this, id);
}

VeGuideLine *VeGuideLines::insert(int pos, int id)
{
    return static_cast<VeGuideLine *>(VeObjects::insert(pos, id));
}

VePage *VeGuideLines::page() const
{
    return qobject_cast<VePage *>(parent());
}

void VeGuideLines::save(VeXmlStreamWriter &writer) const
{
    // An empty list leaves no element, so its visibility is not stored either.
    if (count() == 0)
        return;
    writer.writeStartToken(VeXmlTokens::GuideLines);
    writer.writeBoolAttribute(VeXmlTokens::Visible, m_Visible);
    for (int i = 0; i < count(); ++i)
        at(i)->save(writer);
    writer.writeEndToken();
}

void VeGuideLines::load(VeXmlStreamReader &reader)
{
    // Has to be read before readNextToken() leaves the start element.
    m_Visible = reader.readBoolAttribute(VeXmlTokens::Visible, true);
    startNameIndex();
    while (reader.readNextToken()) {
        // The constructor consumes its element; unknown ones must be skipped here to keep the loop
        // in step.
        if (reader.token() == VeXmlTokens::GuideLine)
            addIndexedName((new VeGuideLine(this, reader))->name());
        else
            reader.skipCurrentElement();
    }
    stopNameIndex();
}

VeGuideLinesVisibleCommand *VeGuideLines::visibleCommand()
{
    // The text names the coming change, so call this before m_Visible is switched.
    const QString text = m_Visible ? QCoreApplication::translate("QObject", "Hilfslinien unsichtbar")
                                   : QCoreApplication::translate("QObject", "Hilfslinien sichtbar");
    return new VeGuideLinesVisibleCommand(this, text);
}
