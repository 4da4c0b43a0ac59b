#ifndef VELAYERPROPERTIESCOMMAND_H
#define VELAYERPROPERTIESCOMMAND_H

#include "model/VeLayerProps.h"
#include "model/commands/VeObjectPropertiesCommand.h"

class VeLayer;

// Exchanges a layer's name and switches with the copy taken before the change.
class VeLayerPropertiesCommand : public VeObjectPropertiesCommand
{
public:
    VeLayerPropertiesCommand(VeCommand::CmdId id, const QString &text, const VeLayer *layer);

    int id() const override { return m_Id; }
    bool changed() const override;
    VeObject *swap() override;

private:
    int m_Id;
    VeLayerProps m_Props;
};

#endif
