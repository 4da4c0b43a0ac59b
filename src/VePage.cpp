/*
 * A page finds its document through its QObject parent, null without one.
 */
#include "VePage.h"

#include "VeDocument.h"

VePage::VePage(VeDocument *document, int id)
    : VeObject(document, id)
{
}

VeDocument *VePage::document() const
{
    return qobject_cast<VeDocument *>(parent());
}
