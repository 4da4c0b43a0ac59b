#ifndef VEDOCUMENTPROPERTIESCOMMAND_H
#define VEDOCUMENTPROPERTIESCOMMAND_H

#include "docprops/VeDocumentProperties.h"
#include "model/commands/VeObjectsPropertiesCommand.h"

class VeDocument;

// Exchanges the document properties with the copy taken before the dialog changed them.
class VeDocumentPropertiesCommand : public VeObjectsPropertiesCommand
{
public:
    VeDocumentPropertiesCommand(const QString &text, const VeDocument *document);

    int id() const override { return CmdDocumentProperties; }
    bool changed() const override;
    VeObjects *swap() override;

private:
    VeDocumentProperties m_Properties;
};

#endif
