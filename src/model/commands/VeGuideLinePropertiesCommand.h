#ifndef VEGUIDELINEPROPERTIESCOMMAND_H
#define VEGUIDELINEPROPERTIESCOMMAND_H

#include "model/VeGuideLineProps.h"
#include "model/commands/VeObjectPropertiesCommand.h"

class VeGuideLine;

// Exchanges a guide line's record with the copy taken before a move or the dialog.
class VeGuideLinePropertiesCommand : public VeObjectPropertiesCommand
{
public:
    VeGuideLinePropertiesCommand(VeCommand::CmdId id, const VeGuideLine *line, const QString &text);

    int id() const override { return m_Id; }
    VeObject *swap() override;

private:
    int m_Id;
    VeGuideLineProps m_Props;
};

#endif
