#ifndef VEPAGECREATECOMMAND_H
#define VEPAGECREATECOMMAND_H

#include "model/VePageProps.h"
#include "model/commands/VeObjectCreateCommand.h"

class VePage;

// Adds a page; undo removes it, redo brings it back under its id with its whole property
// record. The page's collections come back under their old ids with it.
class VePageCreateCommand : public VeObjectCreateCommand
{
public:
    VePageCreateCommand(const QString &text, const VePage *page);

    void initObject(VeObject *page) override;

protected:
    VePageProps m_Props;
};

#endif
