/*
 * Holds a copy of a document's properties and trades it with the live ones on each swap, so the
 * same step serves both directions.
 */
#include "model/commands/VeDocumentPropertiesCommand.h"

#include "model/VeDocument.h"

VeDocumentPropertiesCommand::VeDocumentPropertiesCommand(const QString &text, const VeDocument *document)
    : VeObjectsPropertiesCommand(document)
    , m_Properties(document ? document->m_Properties : VeDocumentProperties())
{
    if (!parentMacro())
        setText(text);
}

bool VeDocumentPropertiesCommand::changed() const
{
    const VeDocument *document = qobject_cast<VeDocument *>(fromObjectId());
    // A document that is no longer found counts as unchanged.
    return document && !(document->m_Properties == m_Properties);
}

VeObjects *VeDocumentPropertiesCommand::swap()
{
    VeDocument *document = qobject_cast<VeDocument *>(VeObjectsPropertiesCommand::swap());
    // Afterwards the document has the stored copy and the command has what the document held.
    if (document)
        document->m_Properties = swapProp(m_Properties, document->m_Properties);
    return document;
}
