/*
 * Copies the page's whole property record at construction; initObject() writes that copy into a
 * page and then lets the page initialize itself from it.
 */
#include "model/commands/VePageCreateCommand.h"

#include "model/VePage.h"

VePageCreateCommand::VePageCreateCommand(const QString &text, const VePage *page)
    : VeObjectCreateCommand(page)
    , m_Props(page ? page->m_Props : VePageProps())
{
    if (!parentMacro())
        setText(text);
}

void VePageCreateCommand::initObject(VeObject *object)
{
    if (VePage *page = qobject_cast<VePage *>(object)) {
        page->m_Props = m_Props;
        page->initProperties();
    }
}
