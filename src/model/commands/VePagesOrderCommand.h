#ifndef VEPAGESORDERCOMMAND_H
#define VEPAGESORDERCOMMAND_H

#include "model/commands/VeObjectsOrderCommand.h"

class VeDocument;

// Changes the order of a document's pages.
class VePagesOrderCommand : public VeObjectsOrderCommand
{
public:
    VePagesOrderCommand(const VeDocument *document, const QString &text);

    int id() const override { return CmdPagesOrder; }
};

#endif
