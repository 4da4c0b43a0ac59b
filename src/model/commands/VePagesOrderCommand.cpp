/*
 * Passes the document on as the collection whose members are reordered.
 */
#include "model/commands/VePagesOrderCommand.h"

#include "model/VeDocument.h"

VePagesOrderCommand::VePagesOrderCommand(const VeDocument *document, const QString &text)
    : VeObjectsOrderCommand(document)
{
    setText(text);
}
