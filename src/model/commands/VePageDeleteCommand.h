#ifndef VEPAGEDELETECOMMAND_H
#define VEPAGEDELETECOMMAND_H

#include "model/commands/VePageCreateCommand.h"

// Deletes a page on redo; undo re-creates it under its old id, at its old index. It is the
// last child of the page's delete macro, whose earlier children empty the page.
class VePageDeleteCommand : public VePageCreateCommand
{
public:
    explicit VePageDeleteCommand(const VePage *page);
};

#endif
