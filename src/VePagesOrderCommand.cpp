/*
 * Undo step for reordering pages, labelled whether or not a macro encloses it.
 */
#include "VePagesOrderCommand.h"

#include "VeDocument.h"

VePagesOrderCommand::VePagesOrderCommand(const VeDocument *document, const QString &text)
    : VeObjectsOrderCommand(document)
{
    setText(text);
}
